/*
 * Answers lookups by fish type and gun id from fixed tables. Both count from 1 while the arrays
 * count from 0, so each lookup checks its range before subtracting 1. The jackpot fish has no row,
 * and its value, health and time come from constants instead.
 */
#include "fish_a/offline/OfflineConfig.h"

namespace Vurev {

namespace {
struct FishRow {
    int64_t value;
    float health, timeMove;
};
// Row order is the key: the first row is type 1 and the last type 12, so inserting a row in the
// middle would renumber the types after it.
constexpr std::array<FishRow, 12> kFish{{{2, 35, 9},
                                         {2, 125, 10},
                                         {3, 205, 10},
                                         {5, 300, 11},
                                         {7, 410, 24},
                                         {9, 470, 12},
                                         {10, 800, 14},
                                         {12, 1100, 24},
                                         {15, 1450, 18},
                                         {18, 3800, 24},
                                         {20, 4700, 26},
                                         {25, 5900, 26}}};
constexpr std::array<int64_t, 7> kGunRatio{1, 2, 3, 5, 10, 15, 20};
constexpr std::array<float, 7> kGunDamage{45, 84, 128, 234, 354, 462, 980};

// Returns null outside 1 to 12, which the callers turn into 0.
const FishRow* Row(int32_t fishType) {
    return fishType >= 1 && fishType <= 12 ? &kFish[static_cast<size_t>(fishType - 1)] : nullptr;
}
}  // namespace

int32_t OfflineConfig::GetNumberFishInGroup(int32_t fishType) {
    if (fishType == 1) return NUMBER_FISH_1_IN_GROUP;
    if (fishType == 2) return NUMBER_FISH_2_IN_GROUP;
    return NUMBER_FISH_DEFAULT_IN_GROUP;
}

int64_t OfflineConfig::GetFishValueByType(int32_t fishType) {
    if (fishType == FISH_TYPE_Jackpot) return FISH_GOLD_Jackpot;
    const FishRow* row = Row(fishType);
    return row ? row->value : 0;
}

float OfflineConfig::GetHeathFishByType(int32_t fishType) {
    if (fishType == FISH_TYPE_Jackpot) return HEALTH_FISH_Jackpot;
    const FishRow* row = Row(fishType);
    return row ? row->health : 0;
}

float OfflineConfig::GetTimeMoveByType(int32_t fishType) {
    if (fishType == FISH_TYPE_Jackpot) return FISH_Jackpot_SPEED;
    const FishRow* row = Row(fishType);
    return row ? row->timeMove : 0;
}

// The upper end is exclusive: type 3 draws roads 1 to 98, type 6 200 to 249 and type 9 300 to 349.
// The jackpot type 1001 falls into the last branch and shares the big fish's roads.
void OfflineConfig::GetPathRangeByType(int32_t fishType, int32_t& min, int32_t& maxExclusive) {
    if (fishType <= 4) {
        min = 1, maxExclusive = MAX_PATH_SMALL_FISH;
    } else if (fishType <= 8) {
        min = MIN_PATH_MEDIUM_FISH, maxExclusive = MAX_PATH_MEDIUM_FISH;
    } else {
        min = MIN_PATH_BIG_FISH, maxExclusive = MAX_PATH_BIG_FISH;
    }
}

// Gun 4 reads entry 3 and gives 5. Gun 8 gives 0, which makes its price 0 as well.
int64_t OfflineConfig::GetRatioByGunId(int32_t gunId) {
    return gunId >= 1 && gunId <= 7 ? kGunRatio[static_cast<size_t>(gunId - 1)] : 0;
}

float OfflineConfig::ConvertDamageByGunId(int32_t gunId) {
    return gunId >= 1 && gunId <= 7 ? kGunDamage[static_cast<size_t>(gunId - 1)] : 0;
}

}  // namespace Vurev
