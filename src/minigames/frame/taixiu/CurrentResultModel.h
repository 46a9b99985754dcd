#pragma once
// CurrentResultModel: the dice of a session (push "currentResult"); a winning side of 0 means the
// session has no result yet.

#include <cstdint>

#include "platform/json/Json.h"

struct CurrentResultModel {
    int32_t dice1 = 0;
    int32_t dice2 = 0;
    int32_t dice3 = 0;
    int32_t locationIdWin = 0;  // 1 Xiu, 2 Tai, 0 none yet
    int64_t gameSessionID = 0;

    PORTAL_JSON_FIELDS(dice1, dice2, dice3, locationIdWin, gameSessionID)
};
