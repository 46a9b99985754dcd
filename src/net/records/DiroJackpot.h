#pragma once
// DiroJackpot: one Predict room's jackpot, an element of the room-jackpot list the table accepts.

#include <cstdint>

#include "platform/json/Json.h"

struct DiroJackpot {
    int32_t roomID = 0;
    int64_t jackpotFund = 0;

    PORTAL_JSON_FIELDS(roomID, jackpotFund)
};
