#pragma once
// SlotJackpotModel: one jackpot fund of a game room, in the currency that was asked for.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct SlotJackpotModel {
    int32_t GameID = 0;
    std::string GameName;
    int32_t RoomID = 0;
    int64_t JackpotFund = 0;

    PORTAL_JSON_FIELDS(GameID, GameName, RoomID, JackpotFund)
};
