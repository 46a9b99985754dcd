#pragma once
// ClientAccountModel: the player's own account in the login answer.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace Vantora {

struct ClientAccountModel {
    std::string playerId;
    std::string username;
    std::string nickName;
    int64_t outGameBalance = 0;       // the portal balance
    int64_t playerInGameBalance = 0;  // the in-game (Gem) balance
    int32_t currentLevel = 0;         // VIP level
    int32_t avatarId = 0;
    PORTAL_JSON_FIELDS(playerId, username, nickName, outGameBalance, playerInGameBalance, currentLevel, avatarId)
};

}  // namespace Vantora
