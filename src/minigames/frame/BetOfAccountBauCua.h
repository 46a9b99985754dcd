#pragma once
// BetOfAccountBauCua: the player's own stake on one Bau Cua gate (push "betOfAccountCF", a list
// with the balance after it). BetValue is the whole stake on the gate; while isNewBet is true it
// includes chips not yet confirmed.

#include <cstdint>

#include "platform/json/Json.h"

struct BetOfAccountBauCua {
    int32_t BetType = 0;     // 1 gold, 2 coin
    int32_t LocationID = 0;  // gate 1 to 6
    int64_t BetValue = 0;
    int64_t AccountID = 0;
    int64_t GameSessionID = 0;
    bool isNewBet = false;

    PORTAL_JSON_FIELDS(BetType, LocationID, BetValue, AccountID, GameSessionID, isNewBet)
};
