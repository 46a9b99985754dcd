#pragma once
// CurrencyModel: one balance row of the player per currency (the answer of the all-balances
// fetch). The currency chooser reads CurrencyID and GoldBalance; the rest is carried as sent.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct CurrencyModel {
    int32_t MoneyType = 0;
    int64_t CoinBalance = 0;
    int32_t MerchantID = 0;
    Platform::Json::DateTime UpdateTime;
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    std::optional<std::string> UserName;
    int64_t GoldBalance = 0;
    int64_t StockBalance = 0;
    int32_t ResponseStatus = 0;

    PORTAL_JSON_FIELDS(MoneyType, CoinBalance, MerchantID, UpdateTime, CurrencyID, AccountID, UserName, GoldBalance,
                       StockBalance, ResponseStatus)
};
