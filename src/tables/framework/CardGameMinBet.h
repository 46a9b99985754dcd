#pragma once
// CardGameMinBet: a room's minimum bet that takes part in the card games' jackpot, with its money
// type (0 coin, 1 premium).

#include <cstdint>

#include "platform/json/Json.h"

struct CardGameMinBet {
    int32_t BetValue = 0;
    int32_t MoneyType = 0;

    CardGameMinBet() = default;
    CardGameMinBet(int32_t betValue, int32_t moneyType) : BetValue(betValue), MoneyType(moneyType) {}

    PORTAL_JSON_FIELDS(BetValue, MoneyType)
};
