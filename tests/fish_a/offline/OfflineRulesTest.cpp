// The offline table's fixed rules: the chance of a kill, the win and the price of a shot.
#include <gtest/gtest.h>

#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineInGameControl.h"
#include "fish_a/offline/OfflineLogic.h"

namespace {

using Vurev::OfflineConfig;
using Vurev::OfflineLogic;

// Pins the table's arithmetic through static functions, so no table is built and the draw is
// passed in as a number. A fish type gives a value and a gun gives a price and a ratio; kill
// chance and win follow from these. Types from 1000 up are passed with a flag of their own.
TEST(OfflineRulesTest, KillThresholdByValue) {
    const struct {
        int32_t type;
        int32_t draw;
        // A draw kills when it is below the threshold: 500 for type 1, 333 for type 3, 40 for type
        // 12.
        bool kills;
    } cases[] = {{1, 499, true}, {1, 500, false}, {3, 332, true}, {3, 333, false}, {12, 39, true},
                 {12, 40, false}, {1001, 49, true}, {1001, 50, false}, {1001, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " draw " + std::to_string(c.draw));
        EXPECT_EQ(OfflineLogic::IsKill(OfflineConfig::GetFishValueByType(c.type), c.type >= 1000, c.draw), c.kills);
    }
    // A type outside the table has no value and is never killed.
    EXPECT_FALSE(OfflineLogic::IsKill(OfflineConfig::GetFishValueByType(99), false, 0));
}

TEST(OfflineRulesTest, WinAndPriceByGun) {
    const struct {
        int32_t gun, type;
        // Gun 7 on type 12 wins 25 times its price of 10000. Gun 8 is free and wins only on type
        // 1001 here.
        int64_t price, win;
    } cases[] = {{7, 12, 10000, 250000}, {1, 1, 500, 1000}, {8, 12, 0, 0}, {0, 5, 0, 0},
                 {7, 1001, 10000, 2500000}, {8, 1001, 0, 2500000}};
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun) + " type " + std::to_string(c.type));
        EXPECT_EQ(OfflineConfig::GetMoneyByGunId(c.gun), c.price);
        EXPECT_EQ(OfflineLogic::Win(OfflineConfig::GetFishValueByType(c.type), OfflineConfig::GetRatioByGunId(c.gun),
                                    c.type >= 1000),
                  c.win);
    }
}

TEST(OfflineRulesTest, GunButtonsCycleOneToSeven) {
    const struct {
        int32_t from;
        bool up;
        // Numbers outside 1 to 7 rejoin the cycle: up from 8 gives 1, down from 0 gives 7.
        int32_t to;
    } cases[] = {{7, true, 1}, {1, false, 7}, {3, true, 4}, {3, false, 2}, {8, true, 1}, {0, false, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(Vurev::OfflineInGameControl::NextGun(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
}

}  // namespace
