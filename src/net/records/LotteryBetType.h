#pragma once
// LotteryBetType: one bet type of an area: stake limits, payout multiplier (exact decimal), how many
// numbers make one bet and their digit count.

#include <cstdint>
#include <string>

#include "platform/json/Decimal.h"
#include "platform/json/Json.h"

struct LotteryBetType {
    int32_t BetType = 0;
    std::string BetName;
    int32_t AreaID = 0;
    int64_t MinBetValue = 0;
    int64_t MaxBetValue = 0;
    Platform::Json::Decimal Multiple;
    int32_t Elements = 0;
    int32_t Length = 0;
    std::string Description;

    PORTAL_JSON_FIELDS(BetType, BetName, AreaID, MinBetValue, MaxBetValue, Multiple, Elements, Length, Description)
};
