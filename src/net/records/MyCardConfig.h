#pragma once
// MyCardConfig: one MyCard amount: the price in MyCard Points (the amount sent) and the Zul credited.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct MyCardConfig {
    int32_t AmountPartners = 0;
    int32_t AmountInput = 0;

    PORTAL_JSON_FIELDS(AmountPartners, AmountInput)
};
