#pragma once
// ProductIapModel: one store package of the server's product list: the store's product id, the
// price shown in dollars and the amount of Zul it credits.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct ProductIapModel {
    std::string ProductName;
    std::string Description;
    std::string ProductID;
    float Price = 0;
    int64_t PrizeValue = 0;
    bool IsEnable = false;

    PORTAL_JSON_FIELDS(ProductName, Description, ProductID, Price, PrizeValue, IsEnable)
};
