#pragma once
// BuyItemModel: the summary of a card purchase order, shown before the one-time password.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct BuyItemModel {
    std::string UserName;
    std::string productName;
    int32_t Quantity = 0;
    int64_t GoldValue = 0;
    int64_t TotalMoney = 0;
    int64_t CardValue = 0;

    PORTAL_JSON_FIELDS(UserName, productName, Quantity, GoldValue, TotalMoney, CardValue)
};
