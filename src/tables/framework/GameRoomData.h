#pragma once
// GameRoomData: a game room by currency, id and bet value.

#include <cstdint>

#include "platform/json/Json.h"

struct GameRoomData {
    int32_t CurrencyID = 0;
    int32_t RoomID = 0;
    int64_t BetValue = 0;

    PORTAL_JSON_FIELDS(CurrencyID, RoomID, BetValue)
};
