#pragma once
// OfflineFishSupply: what the practice table's fish are made of: how many of each type a turn
// brings, each type's road, time scale and health, and the fish texts, written exactly as the
// game server writes them (whole numbers, the entry date in the wire form) whatever the locale.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Random.h"

namespace Vantora {

class OfflineFishSupply {
public:
    // Fish per turn by type, types 1 to 17; a full turn is their sum.
    static constexpr std::array<int32_t, 17> ARRAY_FISH_SPAWN{5, 3, 5, 4, 3, 4, 3, 2, 3, 2, 2, 2, 3, 2, 2, 1, 1};
    static constexpr int32_t NUMBER_FISH_PER_TURN = 47;
    static constexpr int32_t kSpecialHealth = 30;

    // The configuration's slot of a fish type: 1..17 -> 0..16, 101 -> 17, 102 -> 18, else 0.
    static int GetIndexFishByType(int32_t type);
    // A road id drawn for the type: 1..98 for types 1 to 9, 200..249 for 10 to 13, 300..349 for
    // 14 to 17, the electric and the jackpot fish, 1001..1004 for the double fish.
    static int32_t GetPathIdByType(int32_t type, Platform::RandomSource& random);
    // Seconds a time scale lasts: 12..18 up to type 10, 20..22 for 11 to 13, 26 above.
    static int32_t GetTimeMoveByType(int32_t type, Platform::RandomSource& random);
    // The fish multiplier of the type's slot (0 when the configuration lacks it); 30 above 101.
    static int32_t GetHeathFishByType(int32_t type, const std::vector<int32_t>& multipliers);
    // The entry date `seconds` after `now` (server clock seconds since 0001-01-01 00:00).
    static std::string GetTimeServerBonus(int32_t seconds, double now);
    // The types of a turn of `count` fish: the turn table in type order, cut at `count`.
    static std::vector<int32_t> TurnTypes(int32_t count);

    struct FishText {
        int32_t id = 0, type = 0;
        std::string entry;
        int32_t road = 0, timeMove = 0, radius = 0, health = 0;
    };
    // "id,type,entry,road,time,radius,health"; a special fish has a blank before the health.
    static std::string Write(const FishText& fish, bool special);
    // A fish of `type` entering `delay` seconds after `now`, drawn as the supply draws it.
    static FishText Draw(int32_t id, int32_t type, int32_t delay, double now, Platform::RandomSource& random,
                         const std::vector<int32_t>& multipliers);
};

}  // namespace Vantora
