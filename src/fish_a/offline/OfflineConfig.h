#pragma once
// OfflineConfig: the fixed numbers of the offline table: seat numbers and positions, the fish
// table (count per wave, group size, value, health, time scale, road range) and the gun table
// (multiplier, shot price, damage).

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Math.h"

namespace Vurev {

struct OfflineConfig {
    static constexpr int32_t SITTING_ID_OFFLINE = 2;
    static constexpr int32_t SITTING_ID_OFFLINE_AI = 3;
    static constexpr Platform::Vector3 OFFLINE_PLAYER_POSITION{0, -305, 0};
    static constexpr Platform::Vector3 OFFLINE_AI_POSITION{0, 335, 0};
    static inline const std::string OFFLINE_PEER_ID = "0:1";
    static inline const std::string OFFLINE_PEER_ID_AI = "1:1";

    static constexpr int32_t FISH_TYPE_Jackpot = 1001;
    static constexpr int64_t FISH_GOLD_Jackpot = 5000;
    static constexpr float HEALTH_FISH_Jackpot = 10000;
    static constexpr float FISH_Jackpot_SPEED = 35;
    static constexpr int64_t JACKPOT_WIN = 2500000;

    static constexpr int32_t MAX_PATH_SMALL_FISH = 99;
    static constexpr int32_t MIN_PATH_MEDIUM_FISH = 200, MAX_PATH_MEDIUM_FISH = 250;
    static constexpr int32_t MIN_PATH_BIG_FISH = 300, MAX_PATH_BIG_FISH = 350;
    static constexpr int32_t NUMBER_FISH_1_IN_GROUP = 6, NUMBER_FISH_2_IN_GROUP = 5, NUMBER_FISH_DEFAULT_IN_GROUP = 1;

    static constexpr int32_t NUMBER_MONEY_ROOM = 500;
    static constexpr int32_t BULLET_LIFE_TIME_OFFLINE = 4;
    static constexpr int32_t GUN_ID_8_OFF = 8;

    // Fish per wave by type (entry t - 1 for type t).
    static constexpr std::array<int32_t, 12> ARRAY_FISH_SPAWN{13, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

    // Fish table by type; 0 (or 1 for the group size) for a type that is not in it.
    static int32_t GetNumberFishInGroup(int32_t fishType);
    static int64_t GetFishValueByType(int32_t fishType);
    static float GetHeathFishByType(int32_t fishType);
    static float GetTimeMoveByType(int32_t fishType);
    // The range [min, maxExclusive) road ids of the type are drawn from.
    static void GetPathRangeByType(int32_t fishType, int32_t& min, int32_t& maxExclusive);

    // Gun table: 0 for any gun outside 1 to 7 (the free gun 8 included).
    static int64_t GetRatioByGunId(int32_t gunId);
    static int64_t GetMoneyByGunId(int32_t gunId) { return GetRatioByGunId(gunId) * NUMBER_MONEY_ROOM; }
    static float ConvertDamageByGunId(int32_t gunId);
};

}  // namespace Vurev
