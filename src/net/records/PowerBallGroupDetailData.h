#pragma once
// PowerBallGroupDetailData: a PowerBall group (read by no operation). It has both "_GroupID"
// (member GroupID_) and "GroupID".

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct PowerBallGroupDetailData {
    int64_t GameSessionID_ = 0;
    int64_t GroupID_ = 0;
    int32_t Count_ = 0;
    int64_t GroupID = 0;
    std::string Data;
    Platform::Json::DateTime DateAward_;
    int64_t GroupNo_ = 0;

    PORTAL_JSON_KEYED(("_GameSessionID", GameSessionID_), ("_GroupID", GroupID_), ("_Count", Count_),
                      ("GroupID", GroupID), ("Data", Data), ("_DateAward", DateAward_), ("_GroupNo", GroupNo_))
};
