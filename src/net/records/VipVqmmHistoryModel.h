#pragma once
// VipVqmmHistoryModel: one past spin of the VIP lucky wheel.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct VipVqmmHistoryModel {
    int64_t SpinId = 0;
    int32_t PositionIN = 0;
    int32_t PositionOUT = 0;
    int64_t PrizeValue = 0;
    Platform::Json::DateTime CreatedTime;

    PORTAL_JSON_FIELDS(SpinId, PositionIN, PositionOUT, PrizeValue, CreatedTime)
};
