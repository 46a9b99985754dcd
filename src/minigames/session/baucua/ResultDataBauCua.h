#pragma once
// ResultDataBauCua: the dice of one session inside an entry of the player's Bau Cua history.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct ResultDataBauCua {
    int32_t RoomID = 0;
    std::string DiceData;  // the three faces as gate numbers, e.g. "2,2,5"
    int32_t LocationID = 0;
    int32_t Extend = 0;
    int64_t GameSessionID = 0;

    PORTAL_JSON_FIELDS(RoomID, DiceData, LocationID, Extend, GameSessionID)
};
