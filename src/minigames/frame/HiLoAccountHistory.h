#pragma once
// HiLoAccountHistory: one turn of the player's own Hi-Lo history, as the history panel reads it.

#include <cstdint>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct HiLoAccountHistory {
    int64_t TurnID = 0;
    Platform::Json::DateTime CreatedTime;
    int64_t BetValue = 0;
    int32_t CardID = 0;      // 0 to 51
    int32_t LocationID = 0;  // 0 low, otherwise high
    int32_t Step = 0;        // 1 is the opening card of a turn
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(TurnID, CreatedTime, BetValue, CardID, LocationID, Step, PrizeValue)
};
