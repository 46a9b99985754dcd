#pragma once
// BetInfoBauCua: one gate's stake of the last session, sent again by "ReBetCF".

#include <cstdint>

#include "platform/json/Json.h"

struct BetInfoBauCua {
    int32_t LocationID = 0;  // gate 1 to 6
    int64_t TotalBetValue = 0;

    PORTAL_JSON_FIELDS(LocationID, TotalBetValue)
};
