#pragma once
// RoomConfig: one room of a table game's room picker: its bet level (the minimum bet) and whether
// it is shown locked. A room a document gives without "IsLock" is locked.

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"

struct RoomConfig {
    int32_t Value = 0;
    bool IsLock = true;

    PORTAL_JSON_FIELDS(Value, IsLock)

    using Map = Platform::Json::OrderedMap<int32_t, std::vector<RoomConfig>>;
    // The built-in room lists by game id: twelve levels each, open where the game allows.
    static Map GetListGameRoomVip();
    static Map GetListGameRoomNormal();
};
