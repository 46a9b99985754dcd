#pragma once
// CurrentRoomsModel: what all players have staked in one currency in the running session, side 1
// (Xiu) and side 2 (Tai) (push "currentRoomsInfo", a list of which the table shows the first).

#include <cstdint>

#include "platform/json/Json.h"

struct CurrentRoomsModel {
    int32_t BetType = 0;  // 1 gold, 2 coin
    int32_t TotalAccount1 = 0;
    int64_t TotalBetValue1 = 0;
    int32_t TotalAccount2 = 0;
    int64_t TotalBetValue2 = 0;

    PORTAL_JSON_FIELDS(BetType, TotalAccount1, TotalBetValue1, TotalAccount2, TotalBetValue2)
};
