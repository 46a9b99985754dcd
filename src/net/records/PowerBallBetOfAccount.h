#pragma once
// PowerBallBetOfAccount: one page of PowerBall bets (DataPowerBall: one bet).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct DataPowerBall {
    int64_t GameSessionID = 0;
    int64_t GroupID = 0;
    int32_t Quantity = 0;
    int32_t BetType = 0;
    bool IsAwarded = false;
    int64_t PrizeValue = 0;
    std::string BetData;
    int64_t BetValue = 0;
    Platform::Json::DateTime CreatedTime;
    int64_t GroupNo = 0;

    PORTAL_JSON_FIELDS(GameSessionID, GroupID, Quantity, BetType, IsAwarded, PrizeValue, BetData, BetValue, CreatedTime,
                       GroupNo)
};

struct PowerBallBetOfAccount {
    std::vector<DataPowerBall> lstData;
    int32_t CURPAGE = 0;
    int32_t PAGE_SIZE = 0;
    int32_t TOTAL_PAGE = 0;

    PORTAL_JSON_FIELDS(lstData, CURPAGE, PAGE_SIZE, TOTAL_PAGE)
};
