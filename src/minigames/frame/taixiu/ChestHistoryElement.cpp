/*
 * Fills one row of the chest history from a chest record and reports the height it takes. Show
 * runs the whole fill as one step that can stop early, then shows or hides the row by its outcome.
 * The static helpers for time, picture and prize use no row state, which lets the ranking line
 * share them.
 */
#include "minigames/frame/taixiu/ChestHistoryElement.h"

#include <cstdio>

#include "minigames/frame/Cells.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "minigames/frame/taixiu/BetOfAccount.h"
#include "minigames/frame/taixiu/ItemElement.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

using Platform::Handle;

namespace {

using Cells::SetText;

}  // namespace

std::string ChestHistoryElement::ConvertMinuteToDatetime(int seconds) { return ItemElement::ConvertMinuteToDatetime(seconds); }

std::string ChestHistoryElement::FormatTime(const Platform::Json::DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %02d/%02d/%04d", t.Hour(), t.Minute(), t.Day(), t.Month(), t.Year());
    return text;
}

// Testing for type below 1 first keeps a negative number from turning into a huge unsigned index.
// The result points into the caller's list, so it is valid only while that list is unchanged.
const Platform::SpritePtr* ChestHistoryElement::ChestPicture(const std::vector<Platform::SpritePtr>& sprites, int32_t type) {
    if (type < 1 || static_cast<size_t>(type) > sprites.size()) return nullptr;
    return &sprites[static_cast<size_t>(type - 1)];
}

std::optional<std::string> ChestHistoryElement::PrizeText(int32_t specialGift, int64_t prizeValue,
                                                          const std::vector<std::string>& gifts) {
    // Gift 0 means a plain amount; gift 2 reads gifts[1], and a negative number or one past the
    // list gives no text.
    if (specialGift == 0) return Utils::NumberGroup(prizeValue) + " Z";
    if (specialGift < 1 || static_cast<size_t>(specialGift) > gifts.size()) return std::nullopt;
    return gifts[static_cast<size_t>(specialGift - 1)];
}

bool ChestHistoryElement::Show(const EventChestModel& data, float& height) {
    height = 0;
    auto fill = [&]() -> bool {
        SetText(TxtId, std::to_string(data.ChestID));
        SetText(TxtTime, FormatTime(data.AwardTime));
        const Platform::SpritePtr* picture = ChestPicture(ChestSprites, data.PrizeID);
        if (!picture) return false;
        if (auto* image = ImgChessType.Get()) image->SetSprite(*picture);

        std::vector<BetOfAccount> bets;
        // Absent or null bets are a valid chest with empty session and stake cells; only bets that
        // are present but unreadable fail the row.
        if (!data.BetsData.IsAbsent() && !data.BetsData.IsNull()) {
            auto read = Platform::Json::Read<std::vector<BetOfAccount>>(data.BetsData);
            if (!read) return false;
            bets = std::move(*read);
        }
        std::string sessions, stakes;
        for (const BetOfAccount& bet : bets) {
            // Both columns get their line break together, so line k of the sessions and line k of
            // the stakes belong to the same bet.
            if (!sessions.empty()) sessions += '\n', stakes += '\n';
            sessions += "#" + std::to_string(bet.GameSessionID);
            stakes += Utils::NumberGroup(bet.BetValue);
        }
        SetText(TxtSession, sessions);
        SetText(TxtTotalBet, stakes);
        // Measured only after the session text is set, since the preferred height follows the
        // text.
        const float rowHeight = TxtSession ? TxtSession->PreferredHeight() : 0;
        Platform::Transform* rect = GetTransform();
        rect->SetSizeDelta({rect->SizeDelta().x, rowHeight});

        const auto prize = PrizeText(data.SpecialGift, data.PrizeValue, SpecialGift);
        if (!prize) return false;
        SetText(TxtPrize, *prize);
        const bool prized = data.PrizeValue > 0 || data.SpecialGift >= 1;
        // IsNew 1 with a prize shows the award time, "ev43" and the prize with a duration under
        // it; IsNew 0 without one shows the expiry time, "ev45" and an empty prize. For other
        // values the award time and plain prize written above stand.
        if (data.IsNew == 1 || data.IsNew == 0) {
            SetText(TxtTime, FormatTime(prized ? data.AwardTime : data.ExpireTime));
            const char* status = data.IsNew == 1 ? (prized ? "ev43" : "ev42") : (prized ? "ev44" : "ev45");
            SetText(TxtStatus, VerrinLocalization::GetTranslationText(status));
            if (!prized) SetText(TxtPrize, "");
            else if (data.IsNew == 1) SetText(TxtPrize, *prize + "\n(" + ConvertMinuteToDatetime(data.AwardTimeCount) + ")");
        }
        height = rowHeight;
        return true;
    };
    const bool shown = fill();
    if (!shown) height = 0;
    GetGameObject()->SetActive(shown);
    return shown;
}

void ChestHistoryElement::OnCloned(const Platform::CloneMap& map) {
    // The picture and gift lists need no remapping, as they hold no handles to objects of the row.
    for (auto* h : {&TxtId, &TxtSession, &TxtTotalBet, &TxtTime, &TxtStatus, &TxtPrize}) map.Remap(*h);
    map.Remap(ImgChessType);
}
