// The offline waves: what one wave holds, the bounds of its draws and how the next wave counts on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "OfflineFixture.h"

namespace {

using OfflineTesting::OfflineFixture;
using Vurev::OfflineFishProperty;

class OfflineWaveTest : public OfflineFixture {};

std::vector<float> DelaysOf(const std::vector<OfflineFishProperty>& list, int32_t type) {
    std::vector<float> out;
    for (const auto& p : list)
        if (p.fishTypeID == type) out.push_back(p.timeDelay);
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(OfflineWaveTest, SeededWaveHoldsEightyFishWithTheirDelays) {
    const std::vector<OfflineFishProperty> now = logic->CreateListFish(1);
    const std::vector<OfflineFishProperty>& later = logic->listCreateFishBonus;
    std::vector<OfflineFishProperty> all = now;
    all.insert(all.end(), later.begin(), later.end());
    ASSERT_EQ(all.size(), 80u);
    std::set<int32_t> ids;
    for (const auto& p : all) ids.insert(p.fishId);
    EXPECT_EQ(ids.size(), 80u);
    EXPECT_EQ(*ids.begin(), 2);
    EXPECT_EQ(*ids.rbegin(), 81);
    for (const auto& p : now) EXPECT_EQ(p.timeDelay, 0) << p.fishId;
    // One single fish of types 1 and 2 at once, their groups 6 s after the wave, one a second.
    EXPECT_EQ(DelaysOf(now, 1).size(), 1u);
    EXPECT_EQ(DelaysOf(now, 2).size(), 1u);
    EXPECT_EQ(DelaysOf(later, 1), (std::vector<float>{6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11}));
    EXPECT_EQ(DelaysOf(later, 2), (std::vector<float>{6, 6, 7, 7, 8, 8, 9, 9, 10, 10}));
    const std::vector<float> jackpot = DelaysOf(later, 1001);
    ASSERT_EQ(jackpot.size(), 1u);
    EXPECT_GE(jackpot[0], 15);
    EXPECT_LT(jackpot[0], 40);
    int singles = 0;
    for (int32_t type = 3; type <= 12; ++type)
        for (float d : DelaysOf(all, type)) {
            ++singles;
            EXPECT_GE(d, 0);
            EXPECT_LT(d, 50);
        }
    EXPECT_EQ(singles, 55);
    for (const auto& p : all) {
        EXPECT_EQ(p.pathArray, (std::vector<int32_t>{1}));  // every road falls back to road 301
        EXPECT_EQ(p.healthFish, Vurev::OfflineConfig::GetHeathFishByType(p.fishTypeID));
        EXPECT_EQ(p.timeMove, Vurev::OfflineConfig::GetTimeMoveByType(p.fishTypeID));
    }
}

TEST_F(OfflineWaveTest, DrawsUseTheBoundsOfEachKind) {
    std::map<std::pair<int, int>, int> calls;
    logic->random = [&](int min, int max) {
        ++calls[{min, max}];
        return min;
    };
    logic->CreateListFish(1);
    // Roads: 2 single and 4 group roads of types 1-2, 19 more singles of types 3-4 share 1..98;
    // 26 medium, 10 big and the jackpot.
    EXPECT_EQ(calls[std::make_pair(1, 99)], 2 + 4 + 19);
    EXPECT_EQ(calls[std::make_pair(200, 250)], 26);
    EXPECT_EQ(calls[std::make_pair(300, 350)], 10 + 1);
    EXPECT_EQ(calls[std::make_pair(-5, 5)], 80);  // the radius of every fish
    EXPECT_EQ(calls[std::make_pair(0, 50)], 55);
    EXPECT_EQ(calls[std::make_pair(15, 40)], 1);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(OfflineWaveTest, NextWaveSkipsOneIdAndDropsTheWaitingRecords) {
    logic->CreateListFish(1);
    logic->listCreateFishBonus.push_back(FishRecord(9999, 3));
    logic->CreateNewTurnFish();
    int32_t lowest = 1 << 30;
    for (const auto& p : logic->listCreateFishBonus) {
        lowest = std::min(lowest, p.fishId);
        EXPECT_NE(p.fishId, 9999);
    }
    for (const auto& p : control->listCreateFish) lowest = std::min(lowest, p.fishId);
    EXPECT_EQ(lowest, 83);
    EXPECT_EQ(logic->id, 162);
}

}  // namespace
