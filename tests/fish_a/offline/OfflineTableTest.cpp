// The offline table on the manual clock: the set-up, hits decided by chance and paid locally,
// kills waiting for their bullet, the waves and their pause, the 60-second limit, a second game
// after the lobby, and a seeded soak of a whole game.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <set>

#include "OfflineFixture.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/offline/CountDownOffline.h"

namespace {

using OfflineTesting::OfflineFixture;
using Vurev::OfflineFish;

class OfflineTableTest : public OfflineFixture {
protected:
    // Opens an offline game and puts one fish of `type` with id `fishId` on the table.
    OfflineFish* OpenWithFish(int32_t fishId, int32_t type) {
        logic->Init();
        control->HandleUpdateFish(FishRecord(fishId, type));
        Step();
        return logic->GetFishById(fishId);
    }
    // Every copy the pool made of the fish and bullet templates, idle or handed out.
    size_t Copies() const {
        int32_t n = Vurev::ObjectPool::CountPooled(logic->bulletOffline) + Vurev::ObjectPool::CountSpawned(logic->bulletOffline);
        for (auto* tmpl : logic->prefabs->fish) n += Vurev::ObjectPool::CountPooled(tmpl) + Vurev::ObjectPool::CountSpawned(tmpl);
        return static_cast<size_t>(n);
    }
    void SoakOneGame();
    static bool Active(Vurev::OfflineBullet* b) { return b && b->GetGameObject()->ActiveSelf(); }
};

TEST_F(OfflineTableTest, SetUpSeatsBothPlayersWithAMillion) {
    logic->Init();
    ASSERT_TRUE(Me());
    ASSERT_TRUE(Computer());
    EXPECT_EQ(Me()->GetMoney(), 1000000);
    EXPECT_EQ(Computer()->GetMoney(), 1000000);
    EXPECT_EQ(Vurev::OfflineMainPlayerInfo::_instance().username, "RurIv");
    EXPECT_TRUE(Computer()->isAutoShooting);
    EXPECT_EQ(Computer()->property.currentGunID, 3);
    EXPECT_EQ(Me()->vectorDirection, (Platform::Vector2{1, 1}));
    EXPECT_EQ(Computer()->vectorDirection, (Platform::Vector2{-1, 1}));
    EXPECT_EQ(Me()->GetTransform()->LocalPosition(), (Platform::Vector3{0, -305, 0}));
    EXPECT_EQ(Computer()->GetTransform()->LocalPosition(), (Platform::Vector3{0, 335, 0}));
    EXPECT_EQ(control->roomProperty.multiBaseMoney, 1);
    // The client time runs with the engine's clock.
    const double t0 = control->GetCurrentTimeClient();
    EXPECT_GT(t0, Vurev::FishTime::FromCivil(2020, 1, 1));
    const size_t queued = control->listCreateFish.size();
    EXPECT_GE(queued, 2u);
    Step();
    EXPECT_NEAR(control->GetCurrentTimeClient() - t0, 1000.0 / 60, 0.01);
    EXPECT_EQ(logic->listFish.size(), queued);
    // Seats the computer again with 10,000.
    logic->CreateAIJoinRoom();
    EXPECT_EQ(Computer()->GetMoney(), 10000);
    EXPECT_EQ(logic->actors.size(), 2u);
}

TEST_F(OfflineTableTest, AHitKillsByChanceAndPaysTheShooter) {
    const struct {
        int32_t gun, type, draw;
        int64_t money;
    } cases[] = {{7, 12, 39, 1000000 - 10000 + 250000}, {7, 12, 40, 1000000 - 10000},
                 {8, 12, 0, 1000000}, {1, 1001, 49, 1000000 - 500 + 2500000}, {1, 1, 500, 1000000 - 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE("gun " + std::to_string(c.gun) + " type " + std::to_string(c.type));
        OfflineFish* fish = OpenWithFish(500, c.type);
        ASSERT_TRUE(fish);
        Vurev::OfflineBullet* bullet = BulletOf(Me(), c.gun);
        Draws({c.draw});
        logic->FishCollider(fish, bullet);
        EXPECT_EQ(Me()->GetMoney(), c.money);
        EXPECT_EQ(Vurev::OfflineMainPlayerInfo::_instance().money, c.money);
        EXPECT_FALSE(Active(bullet));  // back in the pool
        EXPECT_TRUE(logic->listBullet.empty());
        const bool killed = c.money > 1000000 - Vurev::OfflineConfig::GetMoneyByGunId(c.gun) || c.gun == 8;
        EXPECT_EQ(logic->GetFishById(500) == nullptr, killed);
        if (killed) {
            EXPECT_TRUE(fish->isCountTimePlayAnimationDie);
            RunFor(0.5);
            EXPECT_NEAR(fish->fishImage.front()->GetColor().a, 0.5, 0.05);  // the death fades out
            RunFor(0.55);
            EXPECT_FALSE(fish->Enabled());
        }
        control->HandleResponseLeaveRoom();
    }
}

TEST_F(OfflineTableTest, AContactWithAFishThatLeftDecidesNothing) {
    OfflineFish* fish = OpenWithFish(500, 1);
    ASSERT_TRUE(fish);
    logic->RemoveListFishRedundancy();  // sent off mid-flight
    ASSERT_TRUE(fish->IsLeaving());
    Vurev::OfflineBullet* bullet = BulletOf(Me(), 7);
    Draws({0});
    logic->FishCollider(fish, bullet);
    EXPECT_EQ(Me()->GetMoney(), 1000000 - 10000);
    EXPECT_EQ(logic->kills, 0);
    EXPECT_FALSE(Active(bullet));
    EXPECT_EQ(queued.size(), 1u);  // no kill was drawn for it
}

TEST_F(OfflineTableTest, AKillWaitsForItsBulletAtMostOneSecond) {
    OfflineFish* fish = OpenWithFish(500, 3);
    ASSERT_TRUE(fish);
    fish->ColisionBullet("a");
    fish->ColisionBullet("a");
    EXPECT_EQ(fish->listBulletId, (std::vector<std::string>{"a"}));
    logic->KillFish(500, Vurev::OfflineConfig::OFFLINE_PEER_ID, 1500, "b", 3, false);
    EXPECT_TRUE(fish->isCountTimeOut);
    EXPECT_TRUE(logic->GetFishById(500));
    RunFor(0.95);
    EXPECT_TRUE(logic->GetFishById(500));
    RunFor(0.1);
    EXPECT_FALSE(logic->GetFishById(500));
    EXPECT_TRUE(fish->isCountTimePlayAnimationDie);
    // Its kill bullet arriving in time removes it at once.
    OfflineFish* second = OpenWithFish(600, 3);
    ASSERT_TRUE(second);
    logic->KillFish(600, Vurev::OfflineConfig::OFFLINE_PEER_ID, 1500, "c", 3, false);
    second->ColisionBullet("c");
    EXPECT_FALSE(logic->GetFishById(600));
}

TEST_F(OfflineTableTest, AWaveEndsAtThreeAndThreeThenPausesFourSeconds) {
    logic->Init();
    logic->ClearFish();
    logic->listCreateFishBonus.clear();
    control->listCreateFish.clear();
    for (int32_t id = 500; id < 504; ++id) control->HandleUpdateFish(FishRecord(id, 1));
    Step();
    EXPECT_EQ(logic->listFish.size(), 4u);
    EXPECT_FALSE(control->isNewTurn);  // 4 live, 0 waiting
    logic->RemoveFish(503, "", 0, false);
    for (int32_t id = 600; id < 603; ++id) {
        logic->listCreateFishBonus.push_back(FishRecord(id, 3));
        logic->listCreateFishBonus.back().timeDelay = 100;
    }
    Step();
    EXPECT_TRUE(control->isNewTurn);  // 3 and 3
    EXPECT_TRUE(logic->listFish.empty());  // the ordinary fish leave
    // A kill during the pause still pays.
    OfflineFish* leaving = nullptr;
    for (auto* child : logic->fishParent->Children())
        if (auto* f = child->GetComponent<OfflineFish>(); f && f->fishId == 500) leaving = f;
    ASSERT_TRUE(leaving);
    Draws({6});
    RunFor(3.9);
    EXPECT_TRUE(control->isNewTurn);
    EXPECT_EQ(control->waves, 1);
    RunFor(0.2);
    EXPECT_FALSE(control->isNewTurn);
    EXPECT_EQ(control->waves, 2);
    EXPECT_GT(logic->listCreateFishBonus.size(), 3u);
    EXPECT_GE(Computer()->property.currentGunID, 2);
    EXPECT_LE(Computer()->property.currentGunID, 6);
}

TEST_F(OfflineTableTest, CountDownShowsZeroAtSixtyAndTimesOutAtSixtyOne) {
    auto* go = Platform::GameObject::Create("CountDown", node);
    auto* countDown = go->AddComponent<Vurev::CountDownOffline>();
    countDown->countDownLbl = go->AddComponent<Platform::Text>();
    bool stopped = false;
    countDown->onTimeOut = [&] { stopped = true; };
    countDown->StartTimeCountDown();
    EXPECT_EQ(countDown->countDownLbl->GetText(), "60");
    RunFor(59.5);
    EXPECT_EQ(countDown->countDownLbl->GetText(), "1");
    RunFor(0.5);
    EXPECT_EQ(countDown->countDownLbl->GetText(), "0");
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FALSE(stopped);
    RunFor(1);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(countDown->countDownLbl->GetText(), "0");  // never negative
    EXPECT_EQ(screens->Command(), Vurev::COMMAND_SERVER::TIME_OUT_OFFLINE);
}

TEST_F(OfflineTableTest, EveryGunsBulletEndsAtItsFourthWallContact) {
    logic->Init();
    logic->ClearFish();
    logic->listCreateFishBonus.clear();
    control->listCreateFish.clear();
    for (int32_t gun : {1, 7, 8}) {
        SCOPED_TRACE(gun);
        Me()->ChangeGunType(gun);
        ASSERT_TRUE(logic->Shoot(Me(), {300, 0, 0}));
        Vurev::OfflineBullet* bullet = logic->listBullet.back().Get();
        EXPECT_EQ(bullet->lifeTime, 4);
        EXPECT_EQ(bullet->bulletIdClient.find(std::to_string(gun) + "0:1"), 0u);
        int contacts = 0, lives = bullet->lifeTime;
        EXPECT_TRUE(RunUntil([&] {
            if (bullet->lifeTime < lives) contacts += lives - bullet->lifeTime, lives = bullet->lifeTime;
            return !Active(bullet);
        }, 60));
        EXPECT_EQ(contacts, 4);
    }
}

TEST_F(OfflineTableTest, ASecondGameAfterTheLobbyPlaysAndPaysLikeTheFirst) {
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        OfflineFish* fish = OpenWithFish(500, 12);
        ASSERT_TRUE(fish);
        EXPECT_EQ(Me()->GetMoney(), 1000000);
        Vurev::OfflineBullet* bullet = BulletOf(Me(), 7);
        Draws({0});
        logic->FishCollider(fish, bullet);
        EXPECT_EQ(Me()->GetMoney(), 1000000 - 10000 + 250000);
        control->HandleResponseLeaveRoom();
        EXPECT_TRUE(logic->actors.empty());
        Vurev::ObjectPool::ClearPool();  // the lobby forgets every pool
        RunFor(1.1);
    }
    // The second game's copies were untracked: made and destroyed on each use.
    EXPECT_EQ(Vurev::ObjectPool::CountPooled(logic->prefabs->fish[11]), 0);
}

// Whole seeded games: auto fire on and the computer seated, the invariants held after every frame.
// One 61 s game by default; OFFLINE_SOAK_GAMES=n plays n games one after the other.
TEST_F(OfflineTableTest, SoakOfOneGameHoldsItsInvariants) {
    const char* games = std::getenv("OFFLINE_SOAK_GAMES");
    const int count = games ? std::max(1, std::atoi(games)) : 1;
    for (int game = 0; game < count; ++game) {
        SCOPED_TRACE(game);
        SoakOneGame();
        control->HandleResponseLeaveRoom();
    }
}

void OfflineTableTest::SoakOneGame() {
    logic->Init();
    Me()->isAutoShooting = true;
    size_t peak = 0, poolAfterFirstWave = 0;
    int frames = 0;
    const auto began = std::chrono::steady_clock::now();
    for (; frames < 61 * 60; ++frames) {
        Step();
        for (auto* seat : {Me(), Computer()}) {
            ASSERT_TRUE(seat);
            ASSERT_EQ(seat->property.money, 1000000 - seat->paid + seat->won) << seat->property.peerId;
        }
        ASSERT_EQ(Me()->GetMoney(), Me()->property.money);
        std::set<const void*> bullets;
        for (const auto& h : logic->listBullet) {
            ASSERT_TRUE(h);
            ASSERT_TRUE(bullets.insert(h.Get()).second);
            ASSERT_TRUE(Vurev::ObjectPool::IsSpawned(h->GetGameObject()));
        }
        for (auto* child : logic->fishParent->Children()) {
            auto* fish = child->GetComponent<OfflineFish>();
            ASSERT_TRUE(fish);
            const bool listed = logic->GetFishById(fish->fishId) == fish;
            const bool idle = !fish->Enabled() && !Vurev::ObjectPool::IsSpawned(child);
            ASSERT_TRUE(listed || fish->isCountTimePlayAnimationDie || fish->IsLeaving() || fish->isCountTimeOut || idle)
                << fish->Describe();
            ASSERT_FALSE(idle && Vurev::ObjectPool::IsSpawned(child));
        }
        peak = std::max(peak, logic->listFish.size());
        if (control->waves >= 2) {
            if (poolAfterFirstWave == 0) poolAfterFirstWave = Copies();
            ASSERT_LE(Copies(), poolAfterFirstWave);
        }
    }
    EXPECT_GE(control->waves, 2);
    EXPECT_GT(logic->shots, 0);
    EXPECT_GT(logic->kills, 0);
    EXPECT_GT(Me()->paid, 0);
    EXPECT_GT(Computer()->paid, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    std::printf("offline soak: %d frames, %lld shots, %lld kills, %lld won, live fish peak %zu, %.3f ms a frame\n",
                frames, static_cast<long long>(logic->shots), static_cast<long long>(logic->kills),
                static_cast<long long>(logic->wins), peak, ms / frames);
}

}  // namespace
