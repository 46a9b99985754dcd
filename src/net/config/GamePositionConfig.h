#pragma once
// GamePositionConfig: the place of a game tile in a lobby tab; the lobby sorts each tab's list by
// Position (CompareTo) and lays the tiles out in ascending order.

#include <cstdint>
#include <vector>

#include "net/config/GameIds.h"
#include "platform/json/Json.h"

struct GamePositionConfig {
    int32_t GameId = 0;
    int32_t Position = 0;

    GamePositionConfig() = default;
    GamePositionConfig(int32_t gameId, int32_t position) : GameId(gameId), Position(position) {}

    PORTAL_JSON_FIELDS(GameId, Position)

    // Negative, 0 or positive as Position is below, equal to or above other's.
    int32_t CompareTo(const GamePositionConfig& other) const {
        return Position < other.Position ? -1 : (Position > other.Position ? 1 : 0);
    }

    using Map = Platform::Json::OrderedMap<EGameType, std::vector<GamePositionConfig>>;
    // The built-in tile order of the five tabs.
    static Map GetConfig();
};
