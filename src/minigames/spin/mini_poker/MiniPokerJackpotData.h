#pragma once
// MiniPokerJackpotData: a pushed Mini Poker jackpot fund ("jackpotMiniPoker").

#include <cstdint>

#include "platform/json/Record.h"

struct MiniPokerJackpotData {
    int32_t BetType = 0;  // 1 gold, 2 coin
    int32_t CurrencyID = 0;
    int32_t RoomID = 0;
    int64_t JackpotFund = 0;

    PORTAL_JSON_FIELDS(BetType, CurrencyID, RoomID, JackpotFund)
};
