#pragma once
// LotteryLocation: one draw location of a date, with its betting window, draw time, area (1 the
// northern draw's, 2 and 3 the others) and session status.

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
    int32_t AreaID = 0;
    int32_t GameStatus = 0;

    PORTAL_JSON_FIELDS(Date, LocationID, LocationName, StartTimeBetting, EndTimeBetting, ResultTime, AreaID,
                       GameStatus)
};
