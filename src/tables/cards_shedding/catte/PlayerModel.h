#pragma once
// One player at a Catte table, named by the player key; RegistedLeavingRoom is the server's own
// spelling. Position is the server's seat number; Hand is absent for a player without cards.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "tables/cards_shedding/catte/HandModel.h"

namespace Catte {

struct PlayerModel {
    std::string AccountId;
    std::string Nickname;
    int64_t CurrentRoom = 0;
    bool RegistedLeavingRoom = false;
    std::string AvatarId;
    bool Bet = false;
    int32_t GameWithoutAction = 0;
    bool Confirmed = false;
    int32_t Position = 0;
    int64_t Balance = 0;
    bool TurnOver = false;
    std::optional<HandModel> Hand;
    PORTAL_JSON_FIELDS(AccountId, Nickname, CurrentRoom, RegistedLeavingRoom, AvatarId, Bet, GameWithoutAction, Confirmed,
                       Position, Balance, TurnOver, Hand)
};

}  // namespace Catte
