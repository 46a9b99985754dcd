#pragma once
// JackpotInfo: the card games' jackpot state: the fund and the configuration per game type.

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"
#include "tables/framework/JackpotConfig.h"

struct JackpotInfo {
    int64_t JackpotFund = 0;
    std::vector<JackpotConfig> Config;

    PORTAL_JSON_FIELDS(JackpotFund, Config)
};
