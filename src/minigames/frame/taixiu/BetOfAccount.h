#pragma once
// BetOfAccount: the player's own stake on one side in a session (push "betOfAccount", with the
// balance after the bet; also the bets that come with a chest of the chest event). BetValue is
// the whole stake on that side, not an increment.

#include <cstdint>

#include "platform/json/Json.h"

struct BetOfAccount {
    int32_t BetType = 0;     // 1 gold, 2 coin
    int32_t LocationID = 0;  // 1 Xiu, 2 Tai
    int64_t BetValue = 0;
    int32_t AccountID = 0;
    int32_t GameSessionID = 0;
    int32_t ResponseStatus = 0;

    int64_t SessionId() const { return GameSessionID; }

    PORTAL_JSON_FIELDS(BetType, LocationID, BetValue, AccountID, GameSessionID, ResponseStatus)
};
