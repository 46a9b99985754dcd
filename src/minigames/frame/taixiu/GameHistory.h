#pragma once
// GameHistory: one finished Tai Xiu session (push "gameHistory", and the cells of the statistics
// boards, where a session number of 0 ends the filled cells).

#include <cstdint>

#include "platform/json/Json.h"

struct GameHistory {
    int64_t GameSessionID = 0;
    int32_t DiceSum = 0;
    int32_t Dice1 = 0;
    int32_t Dice2 = 0;
    int32_t Dice3 = 0;
    int32_t LocationIDWin = 0;  // 1 Xiu, 2 Tai

    PORTAL_JSON_FIELDS(GameSessionID, DiceSum, Dice1, Dice2, Dice3, LocationIDWin)
};
