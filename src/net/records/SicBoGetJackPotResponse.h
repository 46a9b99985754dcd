#pragma once
// SicBoGetJackPotResponse: one Sicbo jackpot fund.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct SicBoGetJackPotResponse {
    int32_t jackpotID = 0;
    std::string jackpotName;
    int64_t jackpotFund = 0;

    PORTAL_JSON_FIELDS(jackpotID, jackpotName, jackpotFund)
};
