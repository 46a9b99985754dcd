#pragma once
// LotteryResult: the results of one location on one date: the prizes with their drawn numbers and
// the head/tail table.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct ResultLottery {
    int32_t Type = 0;
    std::vector<std::string> ResultData;

    PORTAL_JSON_FIELDS(Type, ResultData)
};

struct LotteryResultStatistics {
    std::string Num;
    std::string Before;
    std::string After;

    PORTAL_JSON_FIELDS(Num, Before, After)
};

struct LotteryResult {
    std::vector<ResultLottery> Result;
    std::vector<LotteryResultStatistics> Statistics;
    int32_t LocationID = 0;
    Platform::Json::DateTime Date;

    PORTAL_JSON_FIELDS(Result, Statistics, LocationID, Date)
};
