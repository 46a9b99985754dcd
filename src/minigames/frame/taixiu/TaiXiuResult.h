#pragma once
// TaiXiuResult: one player's bet in a session's bet list (GameResultModel).

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct TaiXiuResult {
    std::string Nickname;
    uint8_t LocationID = 0;  // 1 Xiu; any other value is listed under Tai
    int64_t BetValue = 0;
    int64_t RefundValue = 0;
    Platform::Json::DateTime CreatedTime;

    bool IsXiu() const { return LocationID == 1; }

    PORTAL_JSON_FIELDS(Nickname, LocationID, BetValue, RefundValue, CreatedTime)
};
