#pragma once
// TranferGoldToCoinModel: the balances after exchanging Zul into Xu (CoinAmout, spelled so on the
// wire, is the Xu credited).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TranferGoldToCoinModel {
    int64_t CoinAmout = 0;
    int64_t GoldBalance = 0;
    int64_t CoinBalance = 0;

    PORTAL_JSON_FIELDS(CoinAmout, GoldBalance, CoinBalance)
};
