#pragma once
// LWHistoryModel: one spin of the player's Lucky Wild history.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct LWHistoryModel {
    int64_t SpinID = 0;
    int32_t RoomID = 0;
    int64_t BetValue = 0;
    std::string SlotData;
    std::string WildData;
    int32_t WildMultiplier = 0;
    int64_t PrizeValue = 0;
    int32_t IsJackpot = 0;
    int64_t JackPotFund = 0;
    Platform::Json::DateTime CreatedTime;

    PORTAL_JSON_FIELDS(SpinID, RoomID, BetValue, SlotData, WildData, WildMultiplier, PrizeValue, IsJackpot, JackPotFund,
                       CreatedTime)
};
