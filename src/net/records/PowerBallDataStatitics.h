#pragma once
// PowerBallDataStatitics: the PowerBall statistics of a date; lstData is one bet record here, not
// a list. Keys with a leading underscore: see PowerBallCurrentData.

#include <cstdint>
#include <string>

#include "net/records/PowerBallBetOfAccount.h"
#include "platform/json/Json.h"

struct PowerBallDataStatitics {
    std::string ResultData_;
    int32_t Extend_ = 0;
    DataPowerBall lstData;

    PORTAL_JSON_KEYED(("_ResultData", ResultData_), ("_Extend", Extend_), ("lstData", lstData))
};
