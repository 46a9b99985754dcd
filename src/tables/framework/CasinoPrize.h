#pragma once
// Casino::Prize: one payout line of a casino round (Position is the gate paid, in the game's own
// gate numbering).

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Casino {

struct Prize {
    std::string AccountId;
    std::string Nickname;
    int64_t TotalBet = 0;
    int64_t TotalPrize = 0;
    int32_t Position = 0;
    bool IsPair = false;

    PORTAL_JSON_FIELDS(AccountId, Nickname, TotalBet, TotalPrize, Position, IsPair)
};

}  // namespace Casino
