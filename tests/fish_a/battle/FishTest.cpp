// The fish on the manual clock: placement by server time, the road's wrap, the special fish's
// end, running off at its own clock's pace, the hit flash and the return to the pool.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "platform/engine/ui/Graphic.h"

namespace {

using FishTesting::BattleFixture;
using Vurev::FISH_STATE;

class FishTest : public BattleFixture {};

TEST_F(FishTest, PlacedByServerTimeAndWrappingItsRoad) {
    Open({FishText(1, 3, -2500, 301)});
    Vurev::Fish* fish = Live(1);
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->GetGameObject()->Name(), "Fish3(Clone)");
    EXPECT_NEAR(X(fish), -300, 6);  // 2.5 s of 10 s from -600 to 600
    RunFor(10);
    EXPECT_NEAR(X(fish), -300, 6);  // 12.5 s: the same place again
    EXPECT_EQ(fish->fishState, FISH_STATE::NORMAL);
}

TEST_F(FishTest, AServerClockSetBackHoldsTheFishAtItsStart) {
    Open({FishText(1, 3, -100, 301)});
    Vurev::Fish* fish = Live(1);
    ASSERT_TRUE(fish);
    Sync(-5000);  // a resync puts the server clock before the fish's creation
    Step();
    EXPECT_NEAR(X(fish), -600, 0.01);
}

TEST_F(FishTest, ASpecialFishDiesAtItsRoadsEndWithoutAKiller) {
    Open({FishText(2, 5, -9950, 303)});
    Vurev::Fish* fish = Live(2);
    ASSERT_TRUE(fish);
    EXPECT_TRUE(fish->isSpecialTurn);
    RunFor(0.1);
    EXPECT_FALSE(Live(2));
    EXPECT_EQ(fish->fishState, FISH_STATE::ANIMATION_DIE);
    EXPECT_EQ(fish->userId, Vurev::Fish::kNoKiller);
    RunFor(1.05);
    EXPECT_EQ(fish->fishState, FISH_STATE::DIE);
    EXPECT_EQ(fish->GetTransform()->LocalPosition(), (Platform::Vector3{-9999, -9999, -9999}));
    EXPECT_EQ(fish->rewardType, Vurev::FISH_REWARD_TYPE::NONE);
    EXPECT_EQ(Idle(4), 5);  // the pool of type 5 is whole again
}

TEST_F(FishTest, RunningOffSpeedsUpItsOwnClockAndEndsWithItsPath) {
    const struct {
        int type;
        size_t tmpl;
        double factor;
    } cases[] = {{5, 4, 5}, {16, 15, 5}, {1000, 12, 15}};
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Open({FishText(++id, c.type, -2000, 304)});
        Vurev::Fish* fish = Live(id);
        ASSERT_TRUE(fish);
        const int idle = Idle(c.tmpl);
        logic->RemoveFishRedundancy(id);
        EXPECT_FALSE(Live(id));
        EXPECT_EQ(fish->fishState, FISH_STATE::REDUNDANCY);
        const float from = X(fish);
        RunFor(0.2, 1.0 / 600);
        EXPECT_NEAR(X(fish) - from, 120 * 0.2 * c.factor, 4 + c.factor / 5);
        // Path 1 ends at its 10th second: back to the pool without a death, not onto path 2.
        const double left = (10 - 2 - 0.2 * c.factor) / c.factor;
        RunFor(left - 0.05, 1.0 / 600);
        EXPECT_EQ(fish->fishState, FISH_STATE::REDUNDANCY);
        RunFor(0.1, 1.0 / 600);
        EXPECT_EQ(fish->fishState, FISH_STATE::DIE);
        EXPECT_EQ(Idle(c.tmpl), idle + 1);
        screens->ShowScreen(Vurev::SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NONE);
    }
}

TEST_F(FishTest, EachHitFlashEndsOnItsOwnClock) {
    Open({FishText(1, 3, 0, 301)});
    Vurev::Fish* fish = Live(1);
    ASSERT_TRUE(fish && !fish->fishImage.empty());
    auto color = [&] { return fish->fishImage[0]->GetColor(); };
    const Platform::Color white{1, 1, 1, 1};
    fish->ChangeFishImageCollision();
    RunFor(0.2);
    fish->ChangeFishImageCollision();
    EXPECT_EQ(color(), fish->fishCollisionColor);
    RunFor(0.15);
    EXPECT_EQ(color(), white);  // the first hit's wait ended
    fish->fishImage[0]->SetColor(fish->fishCollisionColor);
    RunFor(0.2);
    EXPECT_EQ(color(), white);  // and then the second's
}

TEST_F(FishTest, CreateTimesReadOnlyTheExactTimeText) {
    const struct {
        const char* text;
        bool reads;
        double ms;
    } cases[] = {
        {"01/02/0001 00:00:00.1000", true, 31.0 * 86400000 + 100},
        {"01/01/0001 00:00:01.0005", true, 1000.5},
        {"1/02/0001 00:00:00.1000", false, 0},
        {"01/02/0001 00:00:00.100", false, 0},
        {"01/02/0001 00:00:00", false, 0},
        {"01/02/0001T00:00:00.1000", false, 0},
    };
    for (const auto& c : cases) {
        Vurev::FishProperty p;
        p.createTime = c.text;
        EXPECT_EQ(p.SetCreateTime(), c.reads) << c.text;
        if (c.reads) {
            EXPECT_DOUBLE_EQ(p.startTimeCreated, c.ms) << c.text;
        }
    }
}

TEST_F(FishTest, BadFishTextsAreDroppedAndTheTableGoesOn) {
    // No template for types 0 and 77, no time on a road at time scale 0, then texts that do not
    // read, which end the list.
    Open({FishText(9, 0, 0, 301), FishText(10, 77, 0, 301), FishText(11, 3, 0, 301, 0, 0), "7,3",
          "8,3," + Vurev::FishTime::Format(T0()) + ",301,x,0"});
    EXPECT_EQ(logic->listFish.size(), 0u);
    control->CreateFish({FishText(12, 3, 0, 301)});
    Step();
    EXPECT_TRUE(Live(12));
}

}  // namespace
