#pragma once
// PowerBallCurrentData: the current PowerBall session. The keys carry a leading underscore, which
// C++ keeps for its own names, so the members carry it at the end.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct PowerBallCurrentData {
    int64_t GameSessionID_ = 0;
    int32_t GameStatus_ = 0;
    int64_t RemainWaiting_ = 0;
    int64_t RemainBetting_ = 0;
    int64_t NextGameSessionID_ = 0;
    Platform::Json::DateTime RacingTime_;
    Platform::Json::DateTime DateAward_;

    PORTAL_JSON_KEYED(("_GameSessionID", GameSessionID_), ("_GameStatus", GameStatus_),
                      ("_RemainWaiting", RemainWaiting_), ("_RemainBetting", RemainBetting_),
                      ("_NextGameSessionID", NextGameSessionID_), ("_RacingTime", RacingTime_),
                      ("_DateAward", DateAward_))
};
