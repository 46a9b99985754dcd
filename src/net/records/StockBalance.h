#pragma once
// StockBalance: the answer of moving Zul into or out of the safe: the amount moved and the
// spendable (Balance) and reserved (Stock) Zul after the move.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct StockBalance {
    int32_t CurrencyID = 0;
    int64_t AccountID = 0;
    std::optional<std::string> UserName;
    int64_t Amount = 0;
    std::optional<std::string> ClientIP;
    int64_t Balance = 0;
    int64_t Stock = 0;
    int32_t ResponseStatus = 0;

    PORTAL_JSON_FIELDS(CurrencyID, AccountID, UserName, Amount, ClientIP, Balance, Stock, ResponseStatus)
};
