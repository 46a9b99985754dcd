#pragma once
// PhucSinhHistoryData: one spin of the player's Phuc Sinh history.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct PhucSinhHistoryData {
    int64_t SpinID = 0;
    std::string SlotData;
    std::string LineData;
    std::string PrizeData;
    int32_t TotalBetValue = 0;
    int32_t RoomID = 0;
    int32_t BetValue = 0;
    bool IsJackpot = false;
    int64_t TotalPrizeValue = 0;
    Platform::Json::DateTime CreatedTime;

    PORTAL_JSON_FIELDS(SpinID, SlotData, LineData, PrizeData, TotalBetValue, RoomID, BetValue, IsJackpot,
                       TotalPrizeValue, CreatedTime)
};
