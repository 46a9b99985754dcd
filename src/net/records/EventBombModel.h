#pragma once
// EventBombModel: the lobby's timed event. An answer counts only when bombID and remainWait
// (seconds until the event starts) are both above 0.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct EventBombModel {
    int64_t bombID = 0;
    int32_t bombType = 0;
    int32_t bombStatus = 0;
    int64_t remainWait = 0;
    int64_t remainBombing = 0;
    int32_t isFinished = 0;

    PORTAL_JSON_FIELDS(bombID, bombType, bombStatus, remainWait, remainBombing, isFinished)
};
