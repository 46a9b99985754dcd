/*
 * Fills one line of the chest ranking with the same time, picture and prize rules as the chest
 * history row. The cells are written in turn, and the line is hidden if the picture or prize has
 * no entry.
 */
#include "minigames/frame/taixiu/ChestRankingElement.h"

#include "core/Utils.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/taixiu/ChestHistoryElement.h"
#include "platform/engine/core/GameObject.h"

using Cells::SetText;

bool ChestRankingElement::Show(const TopEventChestModel& data) {
    auto fill = [&]() -> bool {
        SetText(TxtTime, ChestHistoryElement::FormatTime(data.AwardTime));
        SetText(TxtNickname, Utils::EscapeRichText(data.Nickname));
        const Platform::SpritePtr* picture = ChestHistoryElement::ChestPicture(ChestSprites, data.PrizeID);
        if (!picture) return false;
        if (auto* image = ImgChessType.Get()) image->SetSprite(*picture);
        const auto prize = ChestHistoryElement::PrizeText(data.SpecialGift, data.PrizeValue, SpecialGift);
        if (!prize) return false;
        SetText(TxtPrize, *prize);
        return true;
    };
    // Cells written before a failure keep their text, but the hidden line does not show them.
    const bool shown = fill();
    GetGameObject()->SetActive(shown);
    return shown;
}
