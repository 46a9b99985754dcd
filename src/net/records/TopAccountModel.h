#pragma once
// TopAccountModel: one row of the Oan Tu Ti daily and arena rankings.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TopAccountModel {
    int64_t Position = 0;
    int32_t AccountID = 0;
    std::string Nickname;
    int64_t Profit = 0;
    int32_t WinCount = 0;
    int32_t LoseCount = 0;

    PORTAL_JSON_FIELDS(Position, AccountID, Nickname, Profit, WinCount, LoseCount)
};
