#pragma once
// GateInfoBauCua: everybody's stakes on one Bau Cua gate of a room.

#include <cstdint>

#include "platform/json/Json.h"

struct GateInfoBauCua {
    uint8_t LocationID = 0;  // gate 1 to 6
    uint8_t RoomID = 0;
    int32_t TotalAccounts = 0;
    int64_t TotalBetValue = 0;
    uint8_t BetType = 0;

    PORTAL_JSON_FIELDS(LocationID, RoomID, TotalAccounts, TotalBetValue, BetType)
};
