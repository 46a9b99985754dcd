#pragma once
// SicboHistoryAccountResponse: the dice of one Sicbo session.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct SicboHistoryAccountResponse {
    int64_t gameSessionID = 0;
    int32_t dice1 = 0;
    int32_t dice2 = 0;
    int32_t dice3 = 0;
    int32_t sumDice = 0;

    PORTAL_JSON_FIELDS(gameSessionID, dice1, dice2, dice3, sumDice)
};
