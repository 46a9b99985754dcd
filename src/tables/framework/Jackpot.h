#pragma once
// Jackpot: a card-game jackpot holder: the account, its login name and the amount.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"

struct Jackpot {
    int64_t AccountId = 0;
    std::optional<std::string> Username;
    int64_t JackpotValue = 0;

    PORTAL_JSON_FIELDS(AccountId, Username, JackpotValue)
};
