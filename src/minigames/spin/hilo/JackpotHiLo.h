#pragma once
// JackpotHiLo: the Hi-Lo jackpot fund the hub pushes ("jackpotHiLo").

#include <cstdint>

#include "platform/json/Json.h"

struct JackpotHiLo {
    int64_t JackpotFund = 0;
    int32_t BetType = 0;
    int32_t CurrencyID = 0;
    int32_t RoomID = 0;

    PORTAL_JSON_FIELDS(JackpotFund, BetType, CurrencyID, RoomID)
};
