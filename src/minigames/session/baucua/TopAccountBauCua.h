#pragma once
// TopAccountBauCua: one of the biggest Bau Cua prizes (REST).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TopAccountBauCua {
    int32_t BetType = 0;
    int64_t AccountID = 0;
    std::string Nickname;
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(BetType, AccountID, Nickname, PrizeValue)
};
