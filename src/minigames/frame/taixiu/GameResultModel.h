#pragma once
// GameResultModel: every bet of one session, in the server's order (the answer of the session
// bet details).

#include <cstdint>
#include <vector>

#include "minigames/frame/taixiu/TaiXiuResult.h"
#include "platform/json/Json.h"

struct GameResultModel {
    int64_t GameSessionID = 0;
    std::vector<TaiXiuResult> ResultPrize;

    PORTAL_JSON_FIELDS(GameSessionID, ResultPrize)
};
