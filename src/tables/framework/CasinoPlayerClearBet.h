#pragma once
// CasinoPlayerClearBet: the echo of a player's cleared or rejected bets, with the balance after
// they were returned.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct CasinoPlayerClearBet {
    std::string Id;
    int64_t Balance = 0;

    PORTAL_JSON_FIELDS(Id, Balance)
};
