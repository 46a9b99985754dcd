#pragma once
// LotteryLocation: one draw location of a date, with its betting window and draw time.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct LotteryLocation {
    Platform::Json::DateTime Date;
    int32_t LocationID = 0;
    std::string LocationName;
    Platform::Json::DateTime StartTimeBetting;
    Platform::Json::DateTime EndTimeBetting;
    Platform::Json::DateTime ResultTime;

    PORTAL_JSON_FIELDS(Date, LocationID, LocationName, StartTimeBetting, EndTimeBetting, ResultTime)
};
