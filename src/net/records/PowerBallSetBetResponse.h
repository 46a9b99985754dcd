#pragma once
// PowerBallSetBetResponse: the answer of a PowerBall bet. Keys with a leading underscore: see
// PowerBallCurrentData.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct PowerBallSetBetResponse {
    int64_t ResponseStatus_ = 0;
    int64_t Balance_ = 0;
    std::string BetData_;

    PORTAL_JSON_KEYED(("_ResponseStatus", ResponseStatus_), ("_Balance", Balance_), ("_BetData", BetData_))
};
