#pragma once
// CurrentResultBauCua: the three dice of a Bau Cua session (push "currentResultCF"). The faces are
// gate numbers separated by ","; the server scopes the push to the player's room.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct CurrentResultBauCua {
    uint8_t RoomID = 0;
    std::string DiceData;    // e.g. "2,2,5"
    int32_t LocationID = 0;  // the gate carrying the session's bonus multiplier
    int32_t Extend = 0;      // that multiplier; 0 or less: none
    int64_t GameSessionID = 0;

    PORTAL_JSON_FIELDS(RoomID, DiceData, LocationID, Extend, GameSessionID)
};
