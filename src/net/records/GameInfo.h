#pragma once
// GameInfo: one game of the game-blocking list; Enable is false while the game is blocked.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct GameInfo {
    int32_t GameID = 0;
    int32_t Type = 0;
    std::string Name;
    bool Enable = false;

    PORTAL_JSON_FIELDS(GameID, Type, Name, Enable)
};
