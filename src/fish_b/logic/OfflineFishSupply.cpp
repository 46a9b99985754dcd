/*
 * Draws the properties of offline fish by type and writes them as comma-separated texts. TurnTypes
 * lists what a turn holds, Draw fills a FishText for one type through the helpers above it, and
 * Write turns that into the text. Nothing is kept between calls; the randomness comes from the
 * source the caller passes in.
 */
#include "fish_b/logic/OfflineFishSupply.h"

#include <algorithm>

#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/WireText.h"

namespace Vantora {

int OfflineFishSupply::GetIndexFishByType(int32_t type) {
    if (type >= 1 && type <= 17) return type - 1;
    if (type == CONFIG::ELECTRIC_FISH_TYPE) return 17;
    if (type == CONFIG::DOUBLE_FISH) return 18;
    return 0;
}

int32_t OfflineFishSupply::GetPathIdByType(int32_t type, Platform::RandomSource& random) {
    // Range leaves out its upper bound, so 99 here gives road 98 at most.
    if (type >= 1 && type <= 9) return random.Range(1, 99);
    if (type >= 10 && type <= 13) return random.Range(200, 250);
    if (type == CONFIG::DOUBLE_FISH) return random.Range(1001, 1005);
    if ((type >= 14 && type <= 17) || type == CONFIG::ELECTRIC_FISH_TYPE || type == CONFIG::JACKPOT_TYPE)
        return random.Range(300, 350);
    return PathStore::kFallbackRoad;
}

int32_t OfflineFishSupply::GetTimeMoveByType(int32_t type, Platform::RandomSource& random) {
    if (type >= 1 && type <= 10) return random.Range(12, 19);
    if (type >= 11 && type <= 13) return random.Range(20, 23);
    return 26;
}

int32_t OfflineFishSupply::GetHeathFishByType(int32_t type, const std::vector<int32_t>& multipliers) {
    // Tested before the slot lookup, so the double fish gets the fixed health although it has slot
    // 18; the electric fish itself still reads slot 17.
    if (type > CONFIG::ELECTRIC_FISH_TYPE) return kSpecialHealth;
    const auto slot = static_cast<size_t>(GetIndexFishByType(type));
    return slot < multipliers.size() ? multipliers[slot] : 0;
}

std::string OfflineFishSupply::GetTimeServerBonus(int32_t seconds, double now) {
    // The sum is made in double and turned into milliseconds: 5 seconds after 100.5 gives 105500.
    return WireText::FormatDate((seconds + now) * 1000.0);
}

std::vector<int32_t> OfflineFishSupply::TurnTypes(int32_t count) {
    std::vector<int32_t> types;
    for (int32_t type = 1; type <= 17 && static_cast<int32_t>(types.size()) < count; ++type) {
        // The last type taken is cut to the room left: a count of 10 gives five of type 1, three
        // of type 2 and two of type 3. A count of zero or less gives an empty list, and one above
        // 47 still gives 47.
        const int32_t take = std::min(ARRAY_FISH_SPAWN[type - 1], count - static_cast<int32_t>(types.size()));
        types.insert(types.end(), take, type);
    }
    return types;
}

std::string OfflineFishSupply::Write(const FishText& f, bool special) {
    return std::to_string(f.id) + "," + std::to_string(f.type) + "," + f.entry + "," + std::to_string(f.road) + "," +
           std::to_string(f.timeMove) + "," + std::to_string(f.radius) + (special ? ", " : ",") +
           std::to_string(f.health);
}

OfflineFishSupply::FishText OfflineFishSupply::Draw(int32_t id, int32_t type, int32_t delay, double now,
                                                    Platform::RandomSource& random,
                                                    const std::vector<int32_t>& multipliers) {
    // Road, time and radius are drawn in this order, so reordering them changes the fish a seeded
    // source produces. The radius runs from -5 to 4.
    FishText f;
    f.id = id;
    f.type = type;
    f.entry = GetTimeServerBonus(delay, now);
    f.road = GetPathIdByType(type, random);
    f.timeMove = GetTimeMoveByType(type, random);
    f.health = GetHeathFishByType(type, multipliers);
    f.radius = random.Range(-5, 5);
    return f;
}

}  // namespace Vantora
