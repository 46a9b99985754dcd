#pragma once
// AccountModelCardGame: a player's account as the card servers send it ("updateAccount" and the
// account inside each card game's player record). AccountID is the account key.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct AccountModelCardGame {
    std::string AccountID;
    std::string Username;
    std::string Nickname;
    std::string Avatar;
    int64_t GoldBalance = 0;
    int64_t CoinBalance = 0;
    int32_t CurrencyID = 0;

    PORTAL_JSON_FIELDS(AccountID, Username, Nickname, Avatar, GoldBalance, CoinBalance, CurrencyID)
};
