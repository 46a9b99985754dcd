#pragma once
// JackpotHistory: one past card-game jackpot win: room, winner, game type, room value, the amount
// won with the fund at the time, the winning cards and when it happened.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct JackpotHistory {
    int64_t GameRoomID = 0;
    int32_t AccountID = 0;
    std::optional<std::string> Nickname;
    int32_t GameTypeID = 0;
    std::optional<std::string> GameTypeName;
    int32_t ParValue = 0;
    int64_t PrizeValue = 0;
    int64_t JackpotFund = 0;
    std::optional<std::string> CardData;
    Platform::Json::DateTime CreatedTime;

    PORTAL_JSON_FIELDS(GameRoomID, AccountID, Nickname, GameTypeID, GameTypeName, ParValue, PrizeValue, JackpotFund,
                       CardData, CreatedTime)
};
