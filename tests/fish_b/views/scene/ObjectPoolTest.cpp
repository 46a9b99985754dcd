// The pools and the game's front to them: advance copies, handing out and giving back, clears
// scheduled and cancelled, copies the pools do not know.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "fish_b/views/scene/ObjectPool.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "platform/engine/core/Transform.h"

namespace FishBViews {
namespace {

using Vantora::ObjectPool;
using Vantora::ObjectPoolManager;
using P = Vantora::PrefabManager;

// Runs the object pools through the manager that the game calls, on top of the full scene. SetUp
// registers the templates first, since the pools are filled with copies of them.
// CreateObjectPoolInGame then fills the pools, the Get calls move copies to a parent of the
// caller's choice, and the Remove calls bring them back. Tests that skip the filling step see the
// untracked path. Most checks compare the number of idle copies before and after such a move.
class Pools : public SceneFixture {
protected:
    void SetUp() override {
        BuildScene();
        for (int n = 0; n < 20; ++n) Template(R + "InGame/Objects/Fish/Fish" + std::to_string(n), "Fish" + std::to_string(n));
        Template(R + "InGame/Objects/Player/Bullet", "Bullet");
        for (const char* e : {"Coin", "StartJackpotGame", "EffectKillJackpot", "LightingBall", "LightingLine",
                              "EffectBoomNormal", "BoomEffect17", "ItemLuckuEnergy", "Score", "Snare"})
            Template(R + "InGame/Objects/Effect/" + e, e);
        field = GameObject::Create("Field");
        Step();
    }
    // Idle copies are children of the pool's own object and handed-out ones sit below another
    // parent, so the child count is the number of idle copies.
    size_t Idle() const { return ObjectPool::Instance()->GetGameObject()->ChildCount(); }
    ObjectPoolManager& pools = ObjectPoolManager::Inst();
    GameObject* field = nullptr;
};

TEST_F(Pools, ARoomMakes142CopiesOnceAndASecondRoomAddsNone) {
    pools.CreateObjectPoolInGame();
    EXPECT_EQ(Idle(), 142u);
    // A selection of the pools: these counts add up to 92 of the 142 copies.
    const std::pair<GameObject*, int> counts[] = {{P::FishPrefab(0), 10}, {P::FishPrefab(2), 5}, {P::FishPrefab(9), 4},
                                                 {P::FishPrefab(11), 2}, {P::FishPrefab(19), 1}, {P::BulletObject(), 30},
                                                 {P::CoinPrefab(), 15}, {P::SnarePrefab(), 15}, {P::BoomEffect17Prefab(), 1},
                                                 {P::LightingBallPrefab(), 5}, {P::LightingLinePrefab(), 4}};
    for (auto [prefab, n] : counts) EXPECT_EQ(ObjectPool::CountPooled(prefab), n) << prefab->Name();
    for (GameObject* copy : ObjectPool::Instance()->GetGameObject()->Children()) EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(P::FishPrefab(0)->ActiveSelf());  // the template keeps its flag
    // Filling again must find the pools in place, otherwise the total would double to 284.
    pools.CreateObjectPoolInGame();
    EXPECT_EQ(Idle(), 142u);
}

TEST_F(Pools, AFishAppearsOutOfSightActiveUnderItsParent) {
    pools.CreateObjectPoolInGame();
    // Type 5 uses template Fish4, by the rule of one lower.
    GameObject* fish = pools.GetFishObjectByType(5, field);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->Parent(), field);
    EXPECT_TRUE(fish->ActiveSelf());
    // A new fish is placed far away so that it is not seen at the origin before its owner
    // positions it.
    EXPECT_EQ(fish->GetTransform()->LocalPosition(), (Platform::Vector3{-9999, -9999, -9999}));
    // Finding the text at position 0 is a prefix test, so a copy may carry more after the
    // template's name.
    EXPECT_EQ(fish->Name().rfind("Fish4", 0), 0u) << fish->Name();
    EXPECT_TRUE(ObjectPool::IsSpawned(fish));
}

TEST_F(Pools, TheJackpotFishBringsItsStartEffectAndSound) {
    pools.CreateObjectPoolInGame();
    GameObject* bullets = GameObject::Create("Bullets");
    // The jackpot getter gives Fish19 even for type 3, which the ordinary mapping would turn into
    // Fish2. The start effect goes below the second parent, not beside the fish.
    GameObject* fish = pools.GetFishJackpotByType(3, field, bullets);
    EXPECT_EQ(fish->Name().rfind("Fish19", 0), 0u) << fish->Name();
    ASSERT_EQ(bullets->ChildCount(), 1u);
    EXPECT_EQ(bullets->GetChild(0)->Name().rfind("StartJackpotGame", 0), 0u);
    EXPECT_EQ(audio->jackpotSoundEffect->Clip()->name, "Coming_Jackpot");
}

TEST_F(Pools, GivingBackTwicePoolsOnceThenDestroysAndTheDeadEntryIsSkipped) {
    pools.CreateObjectPoolInGame();
    GameObject* coin = pools.GetCoinObject(field);
    EXPECT_EQ(ObjectPool::CountPooled(P::CoinPrefab()), 14);
    pools.RemoveEffect(coin);
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(ObjectPool::CountPooled(P::CoinPrefab()), 15);
    pools.RemoveEffect(coin);  // not handed out: destroyed, its idle entry left behind
    EXPECT_TRUE(coin->IsDestroying());
    Step();
    std::vector<GameObject*> out;
    // The pool still lists 15 entries but one is dead. Fifteen requests must step over it and
    // still return 15 live coins.
    for (int i = 0; i < 15; ++i) out.push_back(pools.GetCoinObject(field));
    for (GameObject* c : out) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->ActiveSelf());
    }
    EXPECT_EQ(ObjectPool::CountPooled(P::CoinPrefab()), 0);  // the last one was made anew
}

TEST_F(Pools, AClearRunsOnTheNextFrameUnlessTheNextRoomCancelsIt) {
    pools.CreateObjectPoolInGame();
    GameObject* fish = pools.GetFishObjectByType(1, field);
    // Takes back fish as well as effects, so all 142 copies are idle again before the clear is
    // scheduled.
    pools.RemoveAllEffect();
    EXPECT_FALSE(ObjectPool::IsSpawned(fish));
    pools.ClearAllPool(0);
    EXPECT_EQ(Idle(), 142u);  // never inside the call
    pools.CreateObjectPoolInGame();  // the next room, same frame
    // Two steps leave room for a clear that was not cancelled to run and empty the pools.
    Step();
    Step();
    EXPECT_EQ(Idle(), 142u);

    // This copy is out while its pool is cleared, so it has no pool to return to later.
    GameObject* kept = pools.GetFishObjectByType(1, field);
    pools.ClearAllPool(0);
    Step();
    Step();
    EXPECT_FALSE(ObjectPool::HasPool(P::FishPrefab(0)));
    EXPECT_EQ(Idle(), 0u);
    EXPECT_TRUE(kept->ActiveSelf());  // handed out before the clear: left as it is
    pools.RemoveFish(kept);           // and destroyed when given back
    EXPECT_TRUE(kept->IsDestroying());
}

TEST_F(Pools, WithoutAPoolCopiesAreUntrackedAndDestroyedWhenGivenBack) {
    // The pools were never filled in this test, so the request falls back to a plain copy that
    // nobody tracks.
    GameObject* score = pools.GetScoreObject(field);
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(ObjectPool::IsSpawned(score));
    pools.RemoveEffect(score);
    EXPECT_TRUE(score->IsDestroying());
}

TEST_F(Pools, ACopyDestroyedByItsUserIsForgotten) {
    pools.CreateObjectPoolInGame();
    GameObject* net = pools.GetSnareObject(field);
    // The user destroys the copy instead of giving it back. The pool must drop it from its
    // handed-out list, and the idle count stays at 15 - 1 = 14.
    Platform::Destroy(net);
    Step();
    pools.RemoveAllByType(P::SnarePrefab());  // nothing left to give back
    EXPECT_EQ(ObjectPool::CountPooled(P::SnarePrefab()), 14);
}

}  // namespace
}  // namespace FishBViews
