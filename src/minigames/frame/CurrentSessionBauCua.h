#pragma once
// CurrentSessionBauCua: the clock of the running Bau Cua session (push "currentSessionCF").

#include <cstdint>

#include "platform/json/Json.h"

struct CurrentSessionBauCua {
    int64_t GameSessionID = 0;
    uint8_t GameStatus = 0;     // 1 betting open, 2 result phase
    int32_t RemainWaiting = 0;  // seconds of the result phase left (status 2)
    int32_t RemainBetting = 0;  // seconds of betting left (status 1); a new session starts at 60
    int64_t NextGameSessionID = 0;

    PORTAL_JSON_FIELDS(GameSessionID, GameStatus, RemainWaiting, RemainBetting, NextGameSessionID)
};
