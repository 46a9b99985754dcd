#pragma once
// MiniPokerTopWinnerModel: one row of the Mini Poker top winners.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct MiniPokerTopWinnerModel {
    int32_t PortalID = 0;
    int64_t SpinID = 0;
    Platform::Json::DateTime CreatedTime;
    int32_t AccountID = 0;
    std::string NickName;
    int32_t RoomID = 0;
    int64_t BetValue = 0;
    int32_t CardTypeID = 0;
    int64_t PrizeValue = 0;
    std::string CardResult;

    PORTAL_JSON_FIELDS(PortalID, SpinID, CreatedTime, AccountID, NickName, RoomID, BetValue, CardTypeID, PrizeValue,
                       CardResult)
};
