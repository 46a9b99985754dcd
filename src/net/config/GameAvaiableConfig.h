#pragma once
// GameAvaiableConfig: whether the lobby may offer a game or mini game. The lobby keeps a tile only
// when the first entry with its id is available; a tile without an entry is removed.

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"

struct GameAvaiableConfig {
    int32_t GameId = 0;
    bool IsAvaiable = false;

    GameAvaiableConfig() = default;
    GameAvaiableConfig(int32_t gameId, bool isAvaiable) : GameId(gameId), IsAvaiable(isAvaiable) {}

    PORTAL_JSON_FIELDS(GameId, IsAvaiable)

    // The built-in game list: 42 entries.
    static std::vector<GameAvaiableConfig> GetAvaiableGame();
};
