#pragma once
// LWRankModel: one row of the Lucky Wild top winners.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct LWRankModel {
    int64_t PortalID = 0;
    int64_t SpinID = 0;
    std::string Nickname;
    int32_t RoomID = 0;
    std::string SlotData;
    std::string WildData;
    int32_t WildMultiplier = 0;
    int64_t PrizeValue = 0;
    Platform::Json::DateTime CreatedTime;

    PORTAL_JSON_FIELDS(PortalID, SpinID, Nickname, RoomID, SlotData, WildData, WildMultiplier, PrizeValue, CreatedTime)
};
