#pragma once
// StockAccount: the player's reserve ("safe") account: spendable Zul and Zul held in the safe.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct StockAccount {
    int32_t CurrencyID = 0;
    int64_t AccountID = 0;
    std::optional<std::string> UserName;
    int64_t GoldBalance = 0;
    int64_t StockBalance = 0;
    int32_t ResponseStatus = 0;

    PORTAL_JSON_FIELDS(CurrencyID, AccountID, UserName, GoldBalance, StockBalance, ResponseStatus)
};
