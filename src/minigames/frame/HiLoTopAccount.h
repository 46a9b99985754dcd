#pragma once
// HiLoTopAccount: one line of the Hi-Lo top winners, as the top-winner panel reads it.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct HiLoTopAccount {
    std::string Nickname;
    int32_t RoomID = 0;  // stake level 1 to 5
    int32_t Type = 0;    // 1 or 0: the kind of win
    int64_t PrizeValue = 0;
    Platform::Json::DateTime CreatedTime;

    PORTAL_JSON_FIELDS(Nickname, RoomID, Type, PrizeValue, CreatedTime)
};
