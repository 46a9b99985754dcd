#pragma once
// Product: one card value of a network; ProductID is what the price and order requests send,
// Promotion the percentage of the face value the player receives (100: the face value).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct Product {
    int32_t TelcoID = 0;
    int32_t ProductID = 0;
    std::string ProductName;
    float Promotion = 0;
    int32_t Amount = 0;
    std::string ProductCode;
    int32_t ProductPartnerValue = 0;

    PORTAL_JSON_FIELDS(TelcoID, ProductID, ProductName, Promotion, Amount, ProductCode, ProductPartnerValue)
};
