// The table model carrying out the server's decisions: the special-turn switch, the hit request
// table, the kills that are not animated here, jackpots, not-found fish and the clears.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "fish_a/battle/JackpotScript.h"
#include "fish_a/core/util/AudioManager.h"
#include "platform/engine/audio/AudioSource.h"

namespace {

using FishTesting::BattleFixture;
using Vurev::FISH_REWARD_TYPE;
using Vurev::FISH_STATE;
using Vurev::GAME_STATE;
using Vurev::REQUEST_CODE;

class GameLogicTest : public BattleFixture {
protected:
    size_t Banners(const std::string& name) const {
        size_t n = 0;
        for (auto* child : logic->jackpotPack->Children()) n += child->Name() == name && child->ActiveSelf();
        return n;
    }
    // A type-3 fish on `road` (303 swims the special path), created now.
    static Vurev::FishProperty FishOn(int id, int road) {
        Vurev::FishProperty p;
        p.fishId = id, p.fishTypeID = 3, p.timeMove = 1, p.startTimeCreated = T0();
        p.pathArray = Vurev::PathStore::GetInstance().GetPathNormal(road);
        return p;
    }
    Vurev::Bullet* Shoot(int32_t sittingId, int32_t gun = 2, const std::string& id = "b-1") {
        auto* bullet = Vurev::ObjectPool::Spawn(logic->prefabs->bullet, logic->fishParent.Get())->GetComponent<Vurev::Bullet>();
        bullet->userId = sittingId;
        bullet->gunId = gun;
        bullet->bulletIdClient = id;
        logic->listBullet.emplace_back(bullet);
        return bullet;
    }
};

TEST_F(GameLogicTest, TheFirstPathIdSwitchesTheStateBeforeTheDuplicateTest) {
    Open();
    EXPECT_EQ(logic->gameState, GAME_STATE::NORMAL);
    const struct {
        int id, road;
        GAME_STATE state;
        size_t live, banners;
    } steps[] = {
        {1, 305, GAME_STATE::NORMAL, 1, 0},   // path 1000 stays normal
        {2, 303, GAME_STATE::SPECIAL, 2, 1},  // path 1001: the special turn and its banner
        {3, 303, GAME_STATE::SPECIAL, 3, 1},  // more special fish: the banner once
        {4, 301, GAME_STATE::NORMAL, 4, 1},
        {2, 303, GAME_STATE::SPECIAL, 4, 2},  // a live id: the state switches, no fish is made
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.id);
        logic->CreateFish(FishOn(s.id, s.road), 0);
        EXPECT_EQ(logic->gameState, s.state);
        EXPECT_EQ(logic->listFish.size(), s.live);
        EXPECT_EQ(Banners("StartFreeGame(Clone)"), s.banners);
    }
    const std::string seat1 = logic->actors->GetActorBySittingId(1)->Describe();
    EXPECT_NE(seat1.find(" gun 8"), std::string::npos) << seat1;  // every seat got the special gun
}

// The jackpot-fish and free-game announcements of the online table stay 2 s each and go back to
// the pool, and a later one comes out of the pool and leaves again.
TEST_F(GameLogicTest, TheAnnouncementsLeaveAfterTheirTwoSeconds) {
    const auto shown = [&](size_t n) {
        EXPECT_EQ(Banners("StartJackpotGame(Clone)"), n);
        EXPECT_EQ(Banners("StartFreeGame(Clone)"), n);
    };
    Open({FishText(1, 1000, 0, 301)});
    logic->CreateFish(FishOn(2, 303), 0);
    shown(1);
    RunFor(1.9);
    shown(1);
    RunFor(0.2);
    shown(0);
    // The next jackpot fish and the next special turn announce themselves again, for 2 s too.
    control->CreateFish({FishText(3, 1001, 0, 301)});
    Step();
    EXPECT_EQ(logic->gameState, GAME_STATE::NORMAL);  // the jackpot fish swims an ordinary path
    logic->CreateFish(FishOn(5, 303), 0);
    shown(1);
    RunFor(2.1);
    shown(0);
}

TEST_F(GameLogicTest, HitsAreReportedByTypeAndSeatKind) {
    const std::string bot = R"({"peerId":"3003:7","sittingId":3,"money":1,"currentGunID":1,"nickName":"Bot","isBoot":true})";
    Sync();
    OpenWith(Join({FishText(1, 3, 0, 301), FishText(2, 1000, 0, 301), FishText(3, 4, 0, 301)},
                  {Seat(kMe, 1, 125000), Seat(kOther, 2, 300000), bot}));
    Step();
    logic->NotFindFish(3);
    const struct {
        int fish, sitting;
        std::optional<REQUEST_CODE> code;
    } cases[] = {
        {1, 1, REQUEST_CODE::MST_CLIENT_FISH_HEAD_SHOOT},   {1, 3, REQUEST_CODE::MST_CLIENT_AI_FISH_HEADSHOOT},
        {2, 1, REQUEST_CODE::MST_CLIENT_SHOOTING_JACKPOT},  {2, 3, REQUEST_CODE::MST_CLIENT_AI_SHOOTING_JACKPOT},
        {1, -1, std::nullopt},  // a remote player's bullet
        {1, 4, std::nullopt},   // a seat no longer at the table
        {3, 1, std::nullopt},   // a fish the server does not know
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fish) + " by " + std::to_string(c.sitting));
        hits.clear();
        Vurev::Fish* fish = Live(c.fish) ? Live(c.fish) : OnLayer(c.fish);
        ASSERT_TRUE(fish);
        Vurev::Bullet* bullet = Shoot(c.sitting, 2, "b-9");
        logic->FishCollider(fish, bullet);
        if (c.code) EXPECT_EQ(hits, (std::vector<Hit>{{*c.code, c.fish, 2, "b-9"}}));
        else EXPECT_TRUE(hits.empty());
        EXPECT_TRUE(logic->listBullet.empty());  // the bullet is always recycled
        EXPECT_EQ(Vurev::ObjectPool::CountSpawned(logic->prefabs->bullet), 0);
    }
}

TEST_F(GameLogicTest, KillsNotAnimatedHereLeaveAndStopTakingHits) {
    Open({FishText(1, 3, 0, 301), FishText(2, 3, 0, 301), FishText(3, 7, 0, 301)});
    const int idle = Idle(2);
    struct {
        int fish;
        bool special;
        FISH_STATE state;
    } cases[] = {{1, true, FISH_STATE::NOT_FIND_FISH}, {3, false, FISH_STATE::ANIMATION_DIE}};
    for (const auto& c : cases) {
        Vurev::Fish* fish = Live(c.fish);
        ASSERT_TRUE(fish);
        logic->KillFish(c.fish, kMe, 130000, "", 50, FISH_REWARD_TYPE::NONE, c.special);
        EXPECT_FALSE(Live(c.fish));
        EXPECT_EQ(fish->fishState, c.state) << c.fish;
        EXPECT_EQ(fish->fishValue, 50);
    }
    hits.clear();
    logic->FishCollider(OnLayer(1), Shoot(1));
    EXPECT_TRUE(hits.empty());
    RunFor(3);  // running off at 5 times its clock: path 1 ends within 2 s
    EXPECT_FALSE(OnLayer(1));
    EXPECT_EQ(Idle(2), idle + 1);
    logic->KillFish(1, kMe, 0, "", 9, FISH_REWARD_TYPE::NONE, false);  // no longer listed: ignored
    EXPECT_TRUE(Live(2));
}

TEST_F(GameLogicTest, NotFoundJackpotsAndClears) {
    Open({FishText(1, 3, 0, 301), FishText(2, 3, 0, 301), FishText(3, 1000, 0, 301), FishText(4, 5, 0, 301)});
    ASSERT_EQ(logic->listFish.size(), 4u);
    EXPECT_EQ(Banners("StartJackpotGame(Clone)"), 1u);
    // A dying fish stays listed and dying.
    Live(4)->PlayAnimationDie(kMe);
    logic->NotFindFish(4);
    EXPECT_TRUE(Live(4));
    EXPECT_EQ(Live(4)->fishState, FISH_STATE::ANIMATION_DIE);
    // An unlisted jackpot changes nothing, not even the label.
    const std::string label = TableText("TxtJackpot");
    logic->TakeJackpot(99, kMe, 5000000, 777, 1);
    EXPECT_EQ(TableText("TxtJackpot"), label);
    // The local player's jackpot: the banner shows the prize for 8 s, the seat's money, the death.
    logic->TakeJackpot(3, kMe, 5000000, 777, 140000);
    EXPECT_EQ(TableText("TxtJackpot"), "777");
    EXPECT_FALSE(Live(3));
    ASSERT_EQ(Banners("JackpotEffect(Clone)"), 1u);
    EXPECT_EQ(logic->jackpotPack->Find("JackpotEffect(Clone)/TxtValue")->GetComponent<Platform::Text>()->GetText(),
              "5.000.000");
    const std::string seat1 = logic->actors->GetActorBySittingId(1)->Describe();
    EXPECT_NE(seat1.find(" money 140000 "), std::string::npos) << seat1;
    RunFor(8.1);
    EXPECT_EQ(Banners("JackpotEffect(Clone)"), 0u);
    // Clear fish: the list empties and every fish runs off on its own.
    logic->RemoveListFishRedundancy();
    EXPECT_TRUE(logic->listFish.empty());
    EXPECT_EQ(OnLayer(1)->fishState, FISH_STATE::REDUNDANCY);
    RunFor(3);
    EXPECT_EQ(logic->fishParent->ChildCount(), 0u);
    EXPECT_EQ(Idle(2), 8);
    // A reconnect's clear returns the fish at once.
    control->CreateFish({FishText(5, 3, 0, 301), FishText(6, 1, 0, 301)});
    Step();
    ASSERT_EQ(logic->listFish.size(), 2u);
    logic->ClearFish();
    EXPECT_EQ(logic->fishParent->ChildCount(), 0u);
    EXPECT_EQ(Idle(2), 8);
    EXPECT_EQ(Idle(0), 10);
}

// Each part of the jackpot sound sets a 3 s clip: the second follows 2.5 s after the first, the
// third 2 s after the second.
struct JackpotParts : Vurev::AudioManager {
    static inline std::vector<std::pair<int, double>> played;
    void Part(int n) {
        if (auto* source = jackpotEffect.Get()) source->SetClip(Platform::AudioClip::Make("part", 3));
        played.emplace_back(n, Platform::NanosToSeconds(GetEngine().Clock().Now()));
    }
    void PlayExplosiveJackpot1() override { Part(1); }
    void PlayExplosiveJackpot2() override { Part(2); }
    void PlayExplosiveJackpot3() override { Part(3); }
};

TEST_F(GameLogicTest, TheJackpotSoundPlaysItsPartsInTurn) {
    JackpotParts::played.clear();
    ASSERT_TRUE(Vurev::AudioManager::Build<JackpotParts>(root));
    Open({FishText(3, 1000, 0, 301)});
    ASSERT_EQ(Vurev::AudioManager::getInst()->GetGameObject(), root);
    logic->TakeJackpot(3, kOther, 1, 2, 3);
    RunFor(5);
    ASSERT_EQ(JackpotParts::played.size(), 3u);
    const double t0 = JackpotParts::played[0].second;
    EXPECT_NEAR(JackpotParts::played[1].second - t0, 2.5, 0.05);
    EXPECT_NEAR(JackpotParts::played[2].second - t0, 4.5, 0.05);
}

TEST_F(GameLogicTest, TheOnlineTableReadsTheGameDataAfterAnOfflineGame) {
    screens->ShowScreen(Vurev::SCREEN_CODE::OFFLINE, Vurev::LOBBY_TYPE::NONE);
    Vurev::PathStore& offline = Vurev::PathStore::GetInstance();
    EXPECT_EQ(&offline, &Vurev::PathStore::Offline());
    Open({FishText(1, 3, 0, 304)});
    EXPECT_EQ(logic->pathStore, &Vurev::PathStore::Online());
    EXPECT_EQ(logic->GetPathNormal(304), (std::vector<int32_t>{1, 2}));
    ASSERT_TRUE(Live(1));
    EXPECT_EQ(Live(1)->listRoadProperty.size(), 2u);
}

}  // namespace
