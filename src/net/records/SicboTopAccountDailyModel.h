#pragma once
// SicboTopAccountDailyModel: one row of the Sicbo daily winners.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct SicboTopAccountDailyModel {
    std::string nickname;
    int64_t totalAmount = 0;

    PORTAL_JSON_FIELDS(nickname, totalAmount)
};
