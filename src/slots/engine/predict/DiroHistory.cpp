/*
 * Requests a page of the player's bet history and writes it into the rows. LoadPage sends the
 * request with a ticket, and ShowPage fills the rows if that ticket is still the newest when the
 * answer comes. The static converters turn gate ids, bet types and times into text.
 */
#include "slots/engine/predict/DiroHistory.h"

#include <cstdio>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "net/records/SlotHistoryModel.h"

namespace {
std::string Phrase(const char* key) { return VerrinLocalization::GetTranslationText(key); }
}  // namespace

std::string DiroHistory::ConvertGate(int32_t locationID) {
    static constexpr const char* single[] = {"ca175", "ca176", "ca177", "ca178", "ca179"};
    if (locationID >= 1 && locationID <= 5) return Phrase(single[locationID - 1]);
    if (locationID >= 6 && locationID <= 11) {
        static constexpr const char* colours[] = {"ca177", "ca178", "ca179"};
        // Ids 6 to 11 pair a colour with one of two directions. Id 7 gives i = 1, so "ca178" then
        // "ca175"; id 11 gives i = 5, so "ca179" then "ca176".
        const int32_t i = locationID - 6;
        return Phrase(colours[i % 3]) + " " + Phrase(i < 3 ? "ca175" : "ca176");
    }
    return "";
}

std::string DiroHistory::ConvertBetType(int32_t betType) {
    switch (betType) {
        case 0: return Phrase("ca180");
        case 1: return Phrase("ca181");
        case 2: return Phrase("ca182");
        case 3: return "50/50";
        case 4: return Phrase("ca183");
        default: return "";
    }
}

std::string DiroHistory::FormatTime(const Platform::Json::DateTime& t) {
    // Hours 0 and 12 both become 12, and 15 becomes 3, printed as 03; the text has no morning or
    // afternoon mark.
    const int hour = t.Hour() % 12 == 0 ? 12 : t.Hour() % 12;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d %02d/%02d/%04d", hour, t.Minute(), t.Day(), t.Month(), t.Year());
    return text;
}

void DiroHistory::LoadPage(int32_t page) {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    const uint64_t ticket = NextTicket();
    // The answer may come after the panel is gone, so the callback holds a handle and checks it
    // instead of using a bare pointer.
    Platform::Handle<DiroHistory> self(this);
    // A failed request changes nothing: the rows keep what they show.
    connector->AccountHistory_GetAPI(
        gm->CurrencyId, page,
        [self, ticket](const std::optional<std::vector<SlotHistoryModel>>& list) {
            if (auto* panel = self.Get(); panel && panel->Latest(ticket)) panel->ShowPage(list);
        },
        [](const std::string&) {});
}

void DiroHistory::ShowPage(const std::optional<std::vector<SlotHistoryModel>>& list) {
    // All rows are hidden first, so a page of 4 entries leaves no old rows below them.
    HideRows();
    if (!list) return;
    for (size_t i = 0; i < list->size() && i < lsline.size(); ++i) {
        DiroLineHistory* row = lsline[i].Get();
        // Rows and entries share the index, so an unset row also skips its entry.
        if (!row) continue;
        const SlotHistoryModel& step = (*list)[i];
        if (row->txtSesstion) row->txtSesstion->SetText(std::to_string(step.SpinID));
        if (row->txtTime) row->txtTime->SetText(FormatTime(step.CreateTime));
        if (row->txtStep) row->txtStep->SetText(std::to_string(step.Step));
        if (row->txtGate) row->txtGate->SetText(ConvertGate(step.LocationID));
        if (auto* result = row->txtResult.Get()) {
            result->SetText(std::to_string(step.Number));
            static const Platform::Color byRest[] = {{0, 1, 0, 1}, {1, 0, 0, 1}, {1, 0.62352943f, 0.03529412f, 1}};
            // Adding 3 keeps the index in 0 to 2 for negative numbers too: 7 gives 1, and -1 gives
            // 2.
            result->SetColor(byRest[((step.Number % 3) + 3) % 3]);
        }
        if (row->txtReward) row->txtReward->SetText(Utils::NumberGroup(step.PaylinePrizeValue));
        if (row->txtDetail) row->txtDetail->SetText(ConvertBetType(step.BetType));
        row->GetGameObject()->SetActive(true);
    }
}
