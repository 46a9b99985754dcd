#pragma once
// LotteryBetOfAccount: one of the player's lottery bets.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct LotteryBetOfAccount {
    int64_t GameSessionID = 0;
    int32_t LocationID = 0;
    std::string LocationName;
    int32_t AreaID = 0;
    int32_t BetType = 0;
    int64_t BetValue = 0;
    std::string BetData;
    int64_t PrizeValue = 0;
    int32_t IsAwarded = 0;
    Platform::Json::DateTime CreatedTime;
    Platform::Json::DateTime DateAward;

    PORTAL_JSON_FIELDS(GameSessionID, LocationID, LocationName, AreaID, BetType, BetValue, BetData, PrizeValue,
                       IsAwarded, CreatedTime, DateAward)
};
