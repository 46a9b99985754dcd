#pragma once
// LotteryCurrentData: the current draw of one location. Status: 0 waiting for a new session,
// 1 betting open, 2 waiting for the result; the two counts are seconds left in the phase.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct LotteryCurrentData {
    int64_t LocationID = 0;
    int64_t GameSessionID = 0;
    int32_t Status = 0;
    int32_t RemainWaiting = 0;
    int32_t RemainBetting = 0;
    Platform::Json::DateTime DateAward;

    PORTAL_JSON_FIELDS(LocationID, GameSessionID, Status, RemainWaiting, RemainBetting, DateAward)
};
