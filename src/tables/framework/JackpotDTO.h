#pragma once
// JackpotDTO: the jackpot of a Roulette or Sicbo room. Rate is in tenths of a percent.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct JackpotDTO {
    int32_t GameID = 0;
    int32_t Currency = 0;
    int64_t ParValue = 0;
    int64_t JackpotFund = 0;
    int32_t Rate = 0;
    int64_t JackpotValue = 0;

    // The rate as shown: tenths of a percent in decimal, "1.5%" for 15, "2%" for 20.
    std::string RateText() const;

    PORTAL_JSON_FIELDS(GameID, Currency, ParValue, JackpotFund, Rate, JackpotValue)
};
