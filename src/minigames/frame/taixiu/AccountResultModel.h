#pragma once
// AccountResultModel: the player's payout of a session in one currency (push "resultOfAccount").

#include <cstdint>

#include "platform/json/Json.h"

struct AccountResultModel {
    int32_t accountId = 0;
    int32_t gameSessionId = 0;
    int32_t BetType = 0;  // 1 gold, 2 coin
    int64_t betValue = 0;
    int64_t refundValue = 0;
    int64_t prizeValue = 0;

    int64_t SessionId() const { return gameSessionId; }

    PORTAL_JSON_FIELDS(accountId, gameSessionId, BetType, betValue, refundValue, prizeValue)
};
