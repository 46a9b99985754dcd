#pragma once
// DiroStatisticModel: one page of Predict big wins and jackpots (type 1 jackpot, 2 big win).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct DiroStatistic {
    int64_t turnID = 0;
    int64_t accountID = 0;
    std::string nickname;
    int32_t type = 0;
    int64_t totalBetValue = 0;
    int64_t totalPrizeValue = 0;
    Platform::Json::DateTime createdTime;

    PORTAL_JSON_FIELDS(turnID, accountID, nickname, type, totalBetValue, totalPrizeValue, createdTime)
};

struct DiroStatisticModel {
    std::vector<DiroStatistic> list;
    int32_t totalCount = 0;

    PORTAL_JSON_FIELDS(list, totalCount)
};
