#pragma once
// ChestHistoryElement: one chest of the player's chest history: its id, chest picture, the
// sessions and stakes of its bets (one line each), the time, the status and the prize. The row is
// as tall as its session lines. A row that cannot be filled (a chest type or gift number with no
// entry in the row's lists, bets that cannot be read) is hidden and takes no height.

#include <optional>
#include <string>
#include <vector>

#include "net/records/EventChestModel.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ChestHistoryElement : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtId, TxtSession, TxtTotalBet, TxtTime, TxtStatus, TxtPrize;
    Platform::Handle<Platform::Image> ImgChessType;
    std::vector<Platform::SpritePtr> ChestSprites;  // chest type k at k - 1
    std::vector<std::string> SpecialGift;            // special gift n at n - 1

    // Fills the row and gives its height; false (row hidden, height 0) when it cannot be filled.
    bool Show(const EventChestModel& data, float& height);

    static std::string ConvertMinuteToDatetime(int seconds);
    // "HH:mm dd/MM/yyyy".
    static std::string FormatTime(const Platform::Json::DateTime& time);
    // The picture of chest type `type` (1-based) from a row's list; none for a type without one.
    static const Platform::SpritePtr* ChestPicture(const std::vector<Platform::SpritePtr>& sprites, int32_t type);
    // The prize text of a chest: the gift's text, or the amount and " Z"; none for a gift number
    // without a text.
    static std::optional<std::string> PrizeText(int32_t specialGift, int64_t prizeValue, const std::vector<std::string>& gifts);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "ChestHistoryElement"; }
};
