#pragma once
// TaiXiuAccountHistory: one session of the player's own Tai Xiu history. The amounts are read as
// 64-bit numbers: a stake or prize above the 32-bit range must not make the whole list unreadable.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct TaiXiuAccountHistory {
    int64_t GameSessionID = 0;
    Platform::Json::DateTime StartTime;
    std::string LocationName;  // "1" Xiu, "2" Tai
    std::string Result;
    int64_t TotalBetValue = 0;
    int64_t RefundValue = 0;
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(GameSessionID, StartTime, LocationName, Result, TotalBetValue, RefundValue, PrizeValue)
};
