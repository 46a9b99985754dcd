#pragma once
// VipVqmmRankModel: one row of the VIP lucky wheel's ranking.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct VipVqmmRankModel {
    std::string Nickname;
    int64_t PrizeValue = 0;
    Platform::Json::DateTime CreatedTime;

    PORTAL_JSON_FIELDS(Nickname, PrizeValue, CreatedTime)
};
