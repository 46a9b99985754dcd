#pragma once
// TicketBalanceModel: the player's free-spin tickets for one game room.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct TicketBalanceModel {
    int32_t CurrencyID = 0;
    int32_t AccountID = 0;
    int32_t GameID = 0;
    int32_t RoomID = 0;
    int32_t Balance = 0;

    PORTAL_JSON_FIELDS(CurrencyID, AccountID, GameID, RoomID, Balance)
};
