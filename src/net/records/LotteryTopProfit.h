#pragma once
// LotteryTopProfit: one row of the lottery ranking.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct LotteryTopProfit {
    int64_t AccountID = 0;
    std::string Nickname;
    int32_t Type = 0;
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(AccountID, Nickname, Type, PrizeValue)
};
