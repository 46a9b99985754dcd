#pragma once
// CurrentSessionModel: the phase of the running Tai Xiu session (push "currentSession"). The
// session number travels as a 32-bit int here; compare it with the 64-bit numbers of the other
// records through SessionId().

#include <cstdint>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct CurrentSessionModel {
    int32_t GameSessionID = 0;
    int32_t GameStatus = 0;     // 1 betting, 2 waiting
    int32_t RemainWaiting = 0;  // seconds; meaningful while waiting
    int32_t RemainBetting = 0;  // seconds; meaningful while betting
    Platform::Json::DateTime RacingTime;
    int64_t NextGameSessionID = 0;

    int64_t SessionId() const { return GameSessionID; }

    PORTAL_JSON_FIELDS(GameSessionID, GameStatus, RemainWaiting, RemainBetting, RacingTime, NextGameSessionID)
};
