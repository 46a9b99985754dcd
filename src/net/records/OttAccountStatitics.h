#pragma once
// OttAccountStatitics: a player's Oan Tu Ti statistics for one money kind. Results, the latest
// choices, is the game's own play-result list, kept unread for the Oan Tu Ti screens.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"
#include "platform/json/Raw.h"

struct OttAccountStatitics {
    int32_t TotalMatch = 0;
    int32_t TotalWin = 0;
    int32_t TotalOne = 0;
    int32_t TotalTwo = 0;
    int32_t TotalThree = 0;
    int32_t TotalCoinYellow = 0;
    int32_t TotalCoinWhite = 0;
    int32_t TotalCoinWin = 0;
    Platform::Json::Raw Results;

    PORTAL_JSON_FIELDS(TotalMatch, TotalWin, TotalOne, TotalTwo, TotalThree, TotalCoinYellow, TotalCoinWhite,
                       TotalCoinWin, Results)
};
