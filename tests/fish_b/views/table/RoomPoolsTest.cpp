// The room's pools on the live table: a room joined through the real handler has its fish,
// bullet and effect pools made, the table takes its copies from them, and after the first wave of
// play no further copy is made and every copy goes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TableRoomFixture.h"
#include "fish_b/views/scene/ObjectPool.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/scene/PrefabManager.h"

namespace FishBTable {
namespace {

using Vantora::ObjectPool;
using Vantora::ObjectPoolManager;
using Vantora::PrefabManager;

// Every pooled template, once (both big explosions are one asset).
std::set<GameObject*> Templates() {
    std::set<GameObject*> out;
    for (int n = 0; n < 20; ++n) out.insert(PrefabManager::FishPrefab(n));
    for (GameObject* t : {PrefabManager::BulletObject(), PrefabManager::CoinPrefab(), PrefabManager::StartJackpotPrefab(),
                          PrefabManager::KillJackpotPrefab(), PrefabManager::LightingBallPrefab(),
                          PrefabManager::LightingLinePrefab(), PrefabManager::BoomNormalEffectPrefab(),
                          PrefabManager::BoomEffect15Prefab(), PrefabManager::BoomEffect17Prefab(),
                          PrefabManager::ItemLuckyEnergyPrefab(), PrefabManager::ScorePrefab(),
                          PrefabManager::SnarePrefab()})
        out.insert(t);
    out.erase(nullptr);
    return out;
}

class RoomPoolsTest : public TableRoomFixture {
protected:
    RoomPoolsTest() : TableRoomFixture({Vantora::Testing::Player("other", 3, 8000)}) {}

    // Every copy the pools know: waiting plus handed out.
    static int Copies() {
        int n = 0;
        for (GameObject* t : Templates()) n += ObjectPool::CountPooled(t) + ObjectPool::CountSpawned(t);
        return n;
    }
    static int Out() {
        int n = 0;
        for (GameObject* t : Templates()) n += ObjectPool::CountSpawned(t);
        return n;
    }
    // One wave: fish of small and big types shot at, hit and killed by the server, a chain's
    // lightning, then time for every effect to end.
    void Wave(int32_t firstId) {
        const int32_t types[] = {3, 5, 15, 17};
        for (int k = 0; k < 4; ++k) AddFish(firstId + k, 100.f + 60.f * k, types[k]);
        for (int k = 0; k < 4; ++k) Fire(1, -500);
        for (int i = 0; i < 100 && Hits().size() < hitsBefore_ + 1; ++i) Step(0.02);
        hitsBefore_ = Hits().size();
        for (int k = 0; k < 4; ++k) logic->HandleKillFish(firstId + k, "me", 6000, 300);
        Vantora::RoomViews::Effects()->ShowLightning(firstId, {{0, 0}, {50, 50}, {100, 0}}, 1);
        peakOut_ = std::max(peakOut_, Out());
        RunFor(1.0, 0.05);
        Vantora::RoomViews::Effects()->ClearLightning(firstId);
        logic->bulletCollection.RemoveALlBullet();
        RunFor(3.0, 0.05);
    }

    size_t hitsBefore_ = 0;
    int peakOut_ = 0;
};

TEST_F(RoomPoolsTest, AJoinedRoomHasItsPoolsMadeWithTheirSizes) {
    for (GameObject* t : Templates()) EXPECT_TRUE(ObjectPool::HasPool(t)) << t->Name();
    struct Case {
        GameObject* prefab;
        int32_t size;
    };
    for (auto [prefab, size] : {Case{PrefabManager::FishPrefab(0), ObjectPoolManager::FISH_AMOUNT[0]},
                                Case{PrefabManager::BulletObject(), ObjectPoolManager::BULLET_AMOUNT},
                                Case{PrefabManager::SnarePrefab(), ObjectPoolManager::SNARE_AMOUNT},
                                Case{PrefabManager::CoinPrefab(), 15},
                                Case{PrefabManager::LightingBallPrefab(), ObjectPoolManager::LIGHTING_BALL_AMOUNT}})
        EXPECT_EQ(ObjectPool::CountPooled(prefab) + ObjectPool::CountSpawned(prefab), size) << prefab->Name();
    // A room made again leaves the pools as they are.
    const int before = Copies();
    Vantora::InGameLogicManager::Instance().InGameHandleResponse(Vantora::Testing::Join(
        {Vantora::Testing::Player("me", 2, 5000)}, Vantora::Testing::Player("me", 2, 5000)));
    EXPECT_EQ(Copies(), before);
}

TEST_F(RoomPoolsTest, PoolsStopGrowingAfterTheFirstWaveAndEveryCopyGoesBack) {
    Wave(100);
    ASSERT_FALSE(Hits().empty());
    EXPECT_GE(peakOut_, 4 + 4 + 5) << "the wave took its fish, bullets and coins from the pools";
    const int afterFirst = Copies();
    for (int32_t wave : {200, 300, 400}) {
        Wave(wave);
        EXPECT_EQ(Copies(), afterFirst) << wave;
    }
    logic->ClearInGame();
    RunFor(3.0, 0.05);
    EXPECT_EQ(Out(), 0);
    EXPECT_EQ(Copies(), afterFirst);
}

}  // namespace
}  // namespace FishBTable
