#pragma once
// PhucSinhTopWinData: one row of the Phuc Sinh top winners.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct PhucSinhTopWinData {
    int64_t PortalID = 0;
    int64_t SpinID = 0;
    int64_t AccountID = 0;
    std::string Nickname;
    int32_t RoomID = 0;
    int64_t PrizeValue = 0;
    std::string LineData;
    std::string SlotData;
    std::string PrizeData;
    Platform::Json::DateTime CreatedTime;
    bool IsX2 = false;

    PORTAL_JSON_FIELDS(PortalID, SpinID, AccountID, Nickname, RoomID, PrizeValue, LineData, SlotData, PrizeData,
                       CreatedTime, IsX2)
};
