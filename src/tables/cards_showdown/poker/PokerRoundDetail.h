#pragma once
// PokerRoundDetail: one finished action ("notifyFinishActions"), and TimerPoker, the timer that
// comes with "joinGame" (unread by the table).

#include <cstdint>

#include "tables/cards_showdown/poker/PokerEnums.h"

namespace Poker {

struct PokerRoundDetail {
    PokerActions Action{};
    int64_t Amount = 0;
    int64_t BetInRound = 0;  // the player's total in the betting round after it
    PORTAL_JSON_FIELDS(Action, Amount, BetInRound)
};

struct TimerPoker {
    int32_t TotalTime = 0;
    int32_t Time = 0;
    PORTAL_JSON_FIELDS(TotalTime, Time)
};

}  // namespace Poker
