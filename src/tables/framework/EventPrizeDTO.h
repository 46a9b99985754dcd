#pragma once
// EventPrizeDTO: one payout of a table's prize event in a Dragon Tiger or Blackjack round.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct EventPrizeDTO {
    std::string AccountId;  // account key of the winner
    int64_t PrizeValue = 0;

    PORTAL_JSON_FIELDS(AccountId, PrizeValue)
};
