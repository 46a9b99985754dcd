#pragma once
// PriceList: one row of the price list of a money type and network.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct PriceList {
    int32_t Amount = 0;
    std::string TelcoName;
    float promotion = 0;
    float Multiplier = 0;
    uint8_t MoneyType = 0;
    double TotalMoney = 0;

    PORTAL_JSON_FIELDS(Amount, TelcoName, promotion, Multiplier, MoneyType, TotalMoney)
};
