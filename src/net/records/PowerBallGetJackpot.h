#pragma once
// PowerBallGetJackpot: the PowerBall jackpot.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct PowerBallGetJackpot {
    int64_t JackpotValue = 0;

    PORTAL_JSON_FIELDS(JackpotValue)
};
