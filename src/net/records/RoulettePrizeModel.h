#pragma once
// RoulettePrizeModel: one winning location of a Roulette spin.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct RoulettePrizeModel {
    int32_t locationID = 0;
    int64_t betValue = 0;
    int32_t multiple = 0;
    int32_t prizeID = 0;
    int32_t prizeType = 0;

    PORTAL_JSON_FIELDS(locationID, betValue, multiple, prizeID, prizeType)
};
