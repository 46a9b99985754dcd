#pragma once
// PriceBuyCard: the price quote of a card purchase; Money is the total price of the quantity.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct PriceBuyCard {
    int64_t CardValue = 0;
    int64_t GoldValue = 0;
    int64_t Money = 0;

    PORTAL_JSON_FIELDS(CardValue, GoldValue, Money)
};
