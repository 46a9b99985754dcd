#pragma once
// RouletteRankModel: one row of the Roulette ranking.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct RouletteRankModel {
    int64_t totalAmount = 0;
    std::string nickname;

    PORTAL_JSON_FIELDS(totalAmount, nickname)
};
