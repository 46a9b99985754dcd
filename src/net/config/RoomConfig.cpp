#include "net/config/RoomConfig.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int32_t kVipLevels[] = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 500000};
constexpr int32_t kNormalLevels[] = {1000,   2000,   5000,    10000,   20000,   50000,
                                     100000, 200000, 500000, 1000000, 2000000, 5000000};

// Twelve locked rooms at the given levels, then the open values unlocked.
std::vector<RoomConfig> Rooms(const int32_t (&levels)[12], std::initializer_list<int32_t> open) {
    std::vector<RoomConfig> rooms(12);
    for (size_t i = 0; i < rooms.size(); ++i) rooms[i].Value = levels[i];
    for (auto& room : rooms)
        if (std::find(open.begin(), open.end(), room.Value) != open.end()) room.IsLock = false;
    return rooms;
}

void AddGames(RoomConfig::Map& map, std::initializer_list<int32_t> games, const int32_t (&levels)[12],
              std::initializer_list<int32_t> open) {
    for (int32_t game : games) map[game] = Rooms(levels, open);
}

}  // namespace

RoomConfig::Map RoomConfig::GetListGameRoomVip() {
    Map map;
    AddGames(map, {1}, kVipLevels, {100, 500, 1000, 5000, 10000, 50000});
    AddGames(map, {37, 7, 15, 33, 35, 13, 9, 25, 17, 3, 39, 5, 45, 43, 53, 47, 49, 55, 51, 57}, kVipLevels,
             {100, 500, 1000, 5000, 10000});
    return map;
}

RoomConfig::Map RoomConfig::GetListGameRoomNormal() {
    Map map;
    AddGames(map, {1, 37}, kNormalLevels, {1000, 5000, 10000, 50000, 100000});
    AddGames(map, {7, 15, 33, 35, 13, 9, 25, 17, 3, 39, 5, 43, 45, 53, 47, 49, 55, 51, 57}, kNormalLevels,
             {1000, 5000, 10000, 50000});
    return map;
}
