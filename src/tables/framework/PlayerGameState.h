#pragma once
// PlayerGameState: the base of every casino seat record. AccountId is the player's account key
// ("<account id>:<portal id>"), compared with the local player's key to find the own seat.

#include <cstdint>
#include <string>

#include "platform/json/DateTime.h"
#include "platform/json/Json.h"

struct PlayerGameState {
    std::string AccountId;
    std::string Nickname;
    std::string AvatarId;
    int64_t CurrentRoom = 0;
    bool RegLeave = false;
    bool Bet = false;
    bool Confirmed = false;
    int32_t Position = 0;
    Platform::Json::DateTime LastAction;
    int64_t Balance = 0;

    PORTAL_JSON_FIELDS(AccountId, Nickname, AvatarId, CurrentRoom, RegLeave, Bet, Confirmed, Position, LastAction,
                       Balance)
};
