#pragma once
// MiniPokerAccountHistory: one spin of the player's Mini Poker history.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct MiniPokerAccountHistory {
    int64_t SpinID = 0;
    Platform::Json::DateTime CreatedTime;
    int32_t RoomID = 0;
    int64_t BetValue = 0;
    int32_t CardTypeID = 0;
    int64_t PrizeValue = 0;
    std::string CardResult;

    PORTAL_JSON_FIELDS(SpinID, CreatedTime, RoomID, BetValue, CardTypeID, PrizeValue, CardResult)
};
