#pragma once
// RouletteGameStatisticModel: the slot of one past Roulette spin.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct RouletteGameStatisticModel {
    Platform::Json::DateTime createdDate;
    int32_t slotID = 0;
    int64_t spinID = 0;

    PORTAL_JSON_FIELDS(createdDate, slotID, spinID)
};
