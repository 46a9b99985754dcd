#pragma once
// JackpotPrizeDetailDTO: one jackpot win of a Roulette or Sicbo room.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct JackpotPrizeDetailDTO {
    int32_t GameID = 0;
    int32_t Currency = 0;
    int64_t ParValue = 0;
    std::string AccountID;
    std::string Nickname;
    int64_t PrizeValue = 0;
    Platform::Json::DateTime CreatedTime;

    PORTAL_JSON_FIELDS(GameID, Currency, ParValue, AccountID, Nickname, PrizeValue, CreatedTime)
};
