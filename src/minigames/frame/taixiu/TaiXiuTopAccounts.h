#pragma once
// TaiXiuTopAccounts: one line of the daily Tai Xiu winners.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TaiXiuTopAccounts {
    int64_t GameSessionID = 0;
    int32_t AccountID = 0;
    std::string Nickname;
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(GameSessionID, AccountID, Nickname, PrizeValue)
};
