#pragma once
// ResultOfAccountBauCua: the player's outcome on one gate of the session just played (push
// "resultOfAccountCF"); only a PrizeValue above 0 counts.

#include <cstdint>

#include "platform/json/Json.h"

struct ResultOfAccountBauCua {
    int32_t BetType = 0;  // 1 gold, 2 coin
    int32_t RoomID = 0;
    int32_t LocationID = 0;
    int64_t BetValue = 0;
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(BetType, RoomID, LocationID, BetValue, PrizeValue)
};
