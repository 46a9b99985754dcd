#pragma once
// SlotLogRows: the rows of a first-family slot theme's statistics panel (a spin of the player's
// own history, a notable win of any player), the time they show ("HH:mm dd/MM/yyyy"), how a
// history row is drawn and the kind of a history record. The themes differ only in the kind of
// `GameType` 5 and in their statistics tabs.

#include <cstdint>
#include <string>

#include "net/records/SlotHistoryModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class SlotHistoryRow : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtSessionID, TxtTime, TxtBetValue, TxtTotalBetValue, TxtTotalPrizeValue,
        TxtDescription;

    // Makes the row's six texts under its object.
    void Build();
    void Reset();
    // Session, time, bet per line and total bet, prize, and `kind` as the description.
    void Draw(const SlotHistoryModel& record, const std::string& kind);
};

class SlotStatisticRow : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTime, TxtAccountNick, TxtBetValue, TxtTotalPrizeValue, TxtDescription;

    void Build();
    void Reset();
};

namespace SlotLog {

// Rows a page of history or statistics holds (the request's page size).
inline constexpr int32_t PageSize = 10;

std::string FormatTime(const Platform::Json::DateTime& time);
// 1 "PayLine", 2 "Free Spin", 3 "Bonus Game", 4 "X2 Game", 5 `fifth`, 6 the big-win phrase;
// anything else empty.
std::string GameTypeText(int32_t type, const std::string& fifth);

}  // namespace SlotLog
