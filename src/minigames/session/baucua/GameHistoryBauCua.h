#pragma once
// GameHistoryBauCua: one recent Bau Cua result of the "gameHistoryCF" push: the dice and the
// session's bonus multiplier (`Extend` on gate `LocationID`).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct GameHistoryBauCua {
    uint8_t RoomID = 0;
    std::string DiceData;
    uint8_t LocationID = 0;
    uint8_t Extend = 0;
    int64_t GameSessionID = 0;

    PORTAL_JSON_FIELDS(RoomID, DiceData, LocationID, Extend, GameSessionID)
};
