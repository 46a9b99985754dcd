#pragma once
// CardTimer: the turn timer of the card games that push one: the whole turn's seconds, the
// seconds left, whose turn it is (empty when none) and the game's action codes allowed now.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct CardTimer {
    int32_t TotalTime = 0;
    int32_t Time = 0;
    std::string AccountId;
    std::vector<int32_t> AllowedActions;

    CardTimer() = default;
    CardTimer(int32_t totalTime, int32_t time) : TotalTime(totalTime), Time(time) {}

    PORTAL_JSON_FIELDS(TotalTime, Time, AccountId, AllowedActions)
};
