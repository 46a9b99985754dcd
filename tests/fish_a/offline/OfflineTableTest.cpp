// The offline table on the manual clock: the set-up, hits decided by chance and paid locally,
// kills waiting for their bullet, the waves and their pause, the 60-second limit, a second game
// after the lobby, and a seeded soak of a whole game.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <set>

#include "OfflineFixture.h"
#include "fish_a/battle/EffectManager.h"
#include "fish_a/battle/InfoActorView.h"
#include "fish_a/battle/JackpotScript.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/battle/ShotController.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "platform/engine/animation/Animator.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/offline/CountDownOffline.h"
#include "fish_a/offline/OfflineBulletInfo.h"
#include "fish_a/offline/OfflineShotCOntroler.h"

namespace {

using OfflineTesting::OfflineFixture;
using Vurev::OfflineFish;

// Drives the table's logic directly. A test puts a known fish on the table, takes a bullet, queues
// the random numbers and calls FishCollider itself, so the result depends neither on aim nor on
// flight time.
class OfflineTableTest : public OfflineFixture {
protected:
    // Opens an offline game and puts one fish of `type` with id `fishId` on the table.
    OfflineFish* OpenWithFish(int32_t fishId, int32_t type) {
        logic->Init();
        control->HandleUpdateFish(FishRecord(fishId, type));
        // A fish record waits for the next frame before it becomes a fish, so a lookup without
        // this step would find nothing. Callers still have to test the result for null.
        Step();
        return logic->GetFishById(fishId);
    }
    // The templates the offline table takes copies of: fish, bullets and effects.
    std::vector<Platform::GameObject*> Templates() const {
        const auto& p = *logic->prefabs;
        std::vector<Platform::GameObject*> all(p.fish.begin(), p.fish.end());
        for (auto* t : {logic->bulletOffline, p.snare, p.score, p.coin, p.boomEffectTN02, p.jackpotEffect, p.startJackpotGame})
            all.push_back(t);
        return all;
    }
    // Every copy the pool made of them, idle or handed out.
    size_t Copies() const {
        // A copy that is taken or given back moves between the two counts and leaves the sum
        // alone. The sum grows only when a pool has to make a new copy.
        int32_t n = 0;
        for (auto* tmpl : Templates()) n += Vurev::ObjectPool::CountPooled(tmpl) + Vurev::ObjectPool::CountSpawned(tmpl);
        return static_cast<size_t>(n);
    }
    // Active copies on an effect layer.
    static size_t Shown(const Platform::Handle<Platform::GameObject>& layer) {
        size_t n = 0;
        // Copies back in the pool are inactive, so counting the active children ignores effects
        // that have finished.
        for (auto* child : layer->Children()) n += child->ActiveSelf() ? 1 : 0;
        return n;
    }
    Vurev::EffectManager& Effects() const { return *logic->effectManager; }
    // A kill of a fish of `type` by `seat`'s bullet of gun 1, drawn to kill.
    OfflineFish* Kill(Vurev::OfflineActor* seat, int32_t fishId, int32_t type) {
        control->HandleUpdateFish(FishRecord(fishId, type));
        Step();
        OfflineFish* fish = logic->GetFishById(fishId);
        // ASSERT needs a function that returns void, so the check is an EXPECT followed by an
        // early return of null, which callers assert on.
        EXPECT_TRUE(fish);
        if (!fish) return nullptr;
        Vurev::OfflineBullet* bullet = BulletOf(seat, 1);
        // Low draws kill: with gun 7 against type 12, for example, 39 kills and 40 does not. A 0
        // therefore settles the hit in the shooter's favour.
        Draws({0});
        logic->FishCollider(fish, bullet);
        return fish;
    }
    void SoakOneGame();
    // A null bullet counts as inactive, so callers need no check of their own.
    static bool Active(Vurev::OfflineBullet* b) { return b && b->GetGameObject()->ActiveSelf(); }
};

TEST_F(OfflineTableTest, SetUpSeatsBothPlayersWithAMillion) {
    logic->Init();
    ASSERT_TRUE(Me());
    ASSERT_TRUE(Computer());
    EXPECT_EQ(Me()->GetMoney(), 1000000);
    EXPECT_EQ(Computer()->GetMoney(), 1000000);
    EXPECT_EQ(Vurev::OfflineMainPlayerInfo::_instance().username, "RurIv");
    // The computer fires by itself from the start. Tests that count shots or effects have to
    // switch this off first.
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
    // The opening fish are only queued after Init. The frame below turns the whole queue into live
    // fish, hence the equal counts.
    const size_t queued = control->listCreateFish.size();
    EXPECT_GE(queued, 2u);
    Step();
    // The client time is in milliseconds, so a frame of 1/60 s adds about 16.67.
    EXPECT_NEAR(control->GetCurrentTimeClient() - t0, 1000.0 / 60, 0.01);
    EXPECT_EQ(logic->listFish.size(), queued);
    // Seats the computer again with 10,000.
    logic->CreateAIJoinRoom();
    EXPECT_EQ(Computer()->GetMoney(), 10000);
    // Seating the computer again replaces its old seat, so there are still two actors and not
    // three.
    EXPECT_EQ(logic->actors.size(), 2u);
}

TEST_F(OfflineTableTest, AHitKillsByChanceAndPaysTheShooter) {
    // The first two rows sit on either side of a kill limit: gun 7 costs 10,000 and type 12 pays
    // 250,000, so draw 39 ends at 1,240,000 and draw 40 at 990,000. Gun 8 is free and its kill
    // pays nothing, so the money stays at 1,000,000.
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
        // The player's balance is kept in a second place as well, and both have to move together.
        EXPECT_EQ(Vurev::OfflineMainPlayerInfo::_instance().money, c.money);
        EXPECT_FALSE(Active(bullet));  // back in the pool
        EXPECT_TRUE(logic->listBullet.empty());
        // A kill shows as more money than the price alone would leave: 1,240,000 is above 990,000,
        // while a miss ends exactly at 990,000. Gun 8 earns nothing even when it kills, so it has
        // to be named separately.
        const bool killed = c.money > 1000000 - Vurev::OfflineConfig::GetMoneyByGunId(c.gun) || c.gun == 8;
        // The fish leaves the list at the moment of the kill, yet its object lives on for the fade
        // of about a second, so the pointer is still good below.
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
    // A draw that would kill is ready, so an unchanged kill count proves that the contact was
    // ignored and not that the shot was unlucky.
    Draws({0});
    logic->FishCollider(fish, bullet);
    // The bullet is still paid for and used up, although it could win nothing.
    EXPECT_EQ(Me()->GetMoney(), 1000000 - 10000);
    EXPECT_EQ(logic->kills, 0);
    EXPECT_FALSE(Active(bullet));
    EXPECT_EQ(queued.size(), 1u);  // no kill was drawn for it
}

TEST_F(OfflineTableTest, AKillWaitsForItsBulletAtMostOneSecond) {
    OfflineFish* fish = OpenWithFish(500, 3);
    ASSERT_TRUE(fish);
    fish->ColisionBullet("a");
    // The same bullet can touch a fish more than once, but its id is stored a single time.
    fish->ColisionBullet("a");
    EXPECT_EQ(fish->listBulletId, (std::vector<std::string>{"a"}));
    // The fish has met bullet "a", but this kill names "b", which has not arrived. The fish
    // therefore stays listed and starts its wait.
    logic->KillFish(500, Vurev::OfflineConfig::OFFLINE_PEER_ID, 1500, "b", 3, false);
    EXPECT_TRUE(fish->isCountTimeOut);
    EXPECT_TRUE(logic->GetFishById(500));
    RunFor(0.95);
    EXPECT_TRUE(logic->GetFishById(500));
    // This brings the wait to 1.05 s, past the one-second limit, and the fish goes although "b"
    // never came.
    RunFor(0.1);
    EXPECT_FALSE(logic->GetFishById(500));
    EXPECT_TRUE(fish->isCountTimePlayAnimationDie);
    // Its kill bullet arriving in time removes it at once.
    OfflineFish* second = OpenWithFish(600, 3);
    ASSERT_TRUE(second);
    logic->KillFish(600, Vurev::OfflineConfig::OFFLINE_PEER_ID, 1500, "c", 3, false);
    // The contact completes the kill within the call itself, so no frame is run before the check.
    second->ColisionBullet("c");
    EXPECT_FALSE(logic->GetFishById(600));
}

TEST_F(OfflineTableTest, AWaveEndsAtThreeAndThreeThenPausesFourSeconds) {
    logic->Init();
    // Live fish, waiting bonus fish and queued records are all emptied, so the counts that decide
    // the end of a wave are exactly those the test sets up.
    logic->ClearFish();
    logic->listCreateFishBonus.clear();
    control->listCreateFish.clear();
    for (int32_t id = 500; id < 504; ++id) control->HandleUpdateFish(FishRecord(id, 1));
    Step();
    EXPECT_EQ(logic->listFish.size(), 4u);
    // Nothing is waiting, yet four live fish are one too many: both counts have to be down to
    // three.
    EXPECT_FALSE(control->isNewTurn);  // 4 live, 0 waiting
    logic->RemoveFish(503, "", 0, false);
    for (int32_t id = 600; id < 603; ++id) {
        logic->listCreateFishBonus.push_back(FishRecord(id, 3));
        // The long delay keeps these three waiting. If they appeared, they would raise the live
        // count and the wave would not end.
        logic->listCreateFishBonus.back().timeDelay = 100;
    }
    Step();
    EXPECT_TRUE(control->isNewTurn);  // 3 and 3
    EXPECT_TRUE(logic->listFish.empty());  // the ordinary fish leave
    // A kill during the pause still pays.
    OfflineFish* leaving = nullptr;
    // The fish is already off the list, so GetFishById cannot find it. It is still swimming out
    // under the fish parent and is searched for there.
    for (auto* child : logic->fishParent->Children())
        if (auto* f = child->GetComponent<OfflineFish>(); f && f->fishId == 500) leaving = f;
    ASSERT_TRUE(leaving);
    Draws({6});
    // The checks stand on both sides of the four-second pause: at 3.9 s it still holds, and at 4.1
    // s the second wave has begun.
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
    // Half a second is left and the label says 1, so the remaining time is rounded up. That is why
    // 0 first appears at the full sixty seconds.
    EXPECT_EQ(countDown->countDownLbl->GetText(), "1");
    RunFor(0.5);
    EXPECT_EQ(countDown->countDownLbl->GetText(), "0");
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FALSE(stopped);
    // The clock now stands at 61 s, where 60 - 61 would give -1. The label has to stay at 0 while
    // the time-out runs its callback, hides the node and sends the command.
    RunFor(1);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(countDown->countDownLbl->GetText(), "0");  // never negative
    EXPECT_EQ(screens->Command(), Vurev::COMMAND_SERVER::TIME_OUT_OFFLINE);
}

TEST_F(OfflineTableTest, EveryGunsBulletEndsAtItsFourthWallContact) {
    logic->Init();
    // With no fish on the table the bullet can meet nothing but walls, and the computer has no
    // target. The newest bullet in the list is therefore the player's.
    logic->ClearFish();
    logic->listCreateFishBonus.clear();
    control->listCreateFish.clear();
    for (int32_t gun : {1, 7, 8}) {
        SCOPED_TRACE(gun);
        Me()->ChangeGunType(gun);
        ASSERT_TRUE(logic->Shoot(Me(), {300, 0, 0}));
        Vurev::OfflineBullet* bullet = logic->listBullet.back().Get();
        EXPECT_EQ(bullet->lifeTime, 4);
        // The id must begin with the gun number followed by "0:1", so gun 7 gives "70:1"; a find
        // result of 0 means that the text stands at the very front.
        EXPECT_EQ(bullet->bulletIdClient.find(std::to_string(gun) + "0:1"), 0u);
        int contacts = 0, lives = bullet->lifeTime;
        EXPECT_TRUE(RunUntil([&] {
            // The loss of lives is added up instead of the frames, so two walls met in one frame
            // count as two. The count comes before the return, so the frame that ends the bullet
            // is included.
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
        EXPECT_EQ(Shown(Effects().scoreParent), 1u);
        EXPECT_EQ(Shown(Effects().coinParent), 16u);
        // The first game's copies come from the pools; the second's are untracked.
        EXPECT_EQ(Vurev::ObjectPool::IsSpawned(fish->GetGameObject()), game == 0);
        control->HandleResponseLeaveRoom();
        EXPECT_TRUE(logic->actors.empty());
        // Done after leaving, when the seats are already back. The next Init does not make the
        // pools anew, so the second game has to run without them.
        Vurev::ObjectPool::ClearPool();  // the lobby forgets every pool
        // Lets the death fade of about a second finish before the next game starts.
        RunFor(1.1);
    }
    // The second game's copies were untracked: made and destroyed on each use.
    EXPECT_EQ(Vurev::ObjectPool::CountPooled(logic->prefabs->fish[11]), 0);
    EXPECT_FALSE(Vurev::ObjectPool::HasPool(logic->prefabs->fish[11]));
    // An untracked coin is destroyed when it is done instead of being hidden for reuse, so the
    // layer has no children left, not even inactive ones.
    EXPECT_TRUE(logic->effectManager->coinParent->Children().empty());  // its coins were destroyed
}

TEST_F(OfflineTableTest, AKillShowsItsNetScoreAndCoinsFlyingToTheKiller) {
    logic->Init();
    Computer()->isAutoShooting = false;  // only the test's shots
    const struct {
        bool computer;
        int32_t type;
        bool bigFish;
    } cases[] = {{false, 3, false}, {true, 3, false}, {false, 11, true}, {true, 12, true}};
    // Raised before each kill, so no two cases share a fish id.
    int32_t fishId = 500;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.computer ? " by the computer" : " by the player"));
        Vurev::OfflineActor* seat = c.computer ? Computer() : Me();
        ASSERT_TRUE(Kill(seat, ++fishId, c.type));
        EXPECT_EQ(Shown(Effects().snareParent), 1u);
        ASSERT_EQ(Shown(Effects().scoreParent), 1u);
        EXPECT_EQ(Shown(Effects().coinParent), static_cast<size_t>(Vurev::EffectManager::SetNumberCoin(c.type)));
        EXPECT_EQ(Shown(Effects().boomEffectParent), c.bigFish ? 1u : 0u);
        Vurev::InfoActorView* panel = seat->panel.Get();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->hightScoreView->hightScore->ActiveSelf(), c.bigFish);
        EXPECT_EQ(panel->moneyPlayerLabel->GetText(), Vurev::AppUtils::FormatMoney4(seat->GetMoney()));
        // The coins fly to the killer's seat and go back to the pool.
        RunFor(0.45);
        const auto home = seat->GetTransform()->Position();
        double flight = 0;  // the longest coin's, 0.05 s a world unit (100 canvas units)
        for (const auto* coin : Effects().coinParent->Children()) {
            const auto spot = coin->GetTransform()->Position();
            // The distance is divided by 100 and costs 0.05 s a unit, so a coin 600 away needs 0.3
            // s. The farthest coin sets the time limit below.
            flight = std::max(flight, std::hypot(home.x - spot.x, home.y - spot.y) / 100 * 0.05);
        }
        EXPECT_TRUE(RunUntil([&] { return Shown(Effects().coinParent) == 0; }, 0.3 + flight + 0.1));
        RunFor(2);
        // The next case counts active effects from zero, so whatever is still showing has to go
        // first.
        Effects().ClearAllEffect();
    }
}

TEST_F(OfflineTableTest, AJackpotShowsTheBannerForThePlayerAndTheLabelForTheComputer) {
    for (bool computer : {false, true}) {
        SCOPED_TRACE(computer);
        logic->Init();
        Computer()->isAutoShooting = false;
        Vurev::OfflineActor* seat = computer ? Computer() : Me();
        const int64_t before = seat->GetMoney();
        ASSERT_TRUE(Kill(seat, 900, Vurev::OfflineConfig::FISH_TYPE_Jackpot));
        // 1,000,000 - 500 + 2,500,000 leaves 3,499,500. The sum is the same for both seats; only
        // the display differs.
        EXPECT_EQ(seat->GetMoney(), before - 500 + 2500000);
        Platform::GameObject* banner = nullptr;
        // The layer may hold inactive copies or other effects, so the banner is recognised by
        // being active and carrying the script.
        for (auto* child : Effects().jackpotPack->Children())
            if (child->ActiveSelf() && child->GetComponent<Vurev::JackpotScript>()) banner = child;
        EXPECT_EQ(banner != nullptr, !computer);
        if (banner) EXPECT_EQ(banner->GetComponent<Vurev::JackpotScript>()->valueJackpot->GetText(), "2.500.000");
        EXPECT_EQ(Computer()->panel->hightScoreView->jackpotScore->ActiveSelf(), computer);
        control->HandleResponseLeaveRoom();
        // Without this wait the player's banner could still be active in the computer's round,
        // where none may be found.
        RunFor(9);  // the banner's stay
    }
}

TEST_F(OfflineTableTest, APressFiresInTheNextFrameOverTheAreaPastThePeriod) {
    logic->Init();
    logic->ClearFish();
    logic->listCreateFishBonus.clear();
    control->listCreateFish.clear();
    Vurev::OfflineShotCOntroler* area = logic->shotController.Get();
    ASSERT_TRUE(area && area->shotActor.Get() == Me());
    // The steps below are measured against the control's own period, so the test holds if that
    // value changes.
    const float period = Vurev::ShotController::Period();
    Platform::PointerEventData e;
    // The first five are pointer events or nothing. AutoOn instead sets the seat's own flag, as
    // the auto button would.
    enum Act { None, Press, Release, Enter, Leave, AutoOn };
    const struct {
        // The shots column is a running total since the start, not the number fired in that step.
        Act act;
        float dt;
        int64_t shots;
    } steps[] = {
        {None, period + 0.1f, 0},  // a pause longer than the period
        {Press, 0, 0},             // no shot at the press
        {Enter, 0.01f, 1},         // the next frame over the area fires
        {None, period, 1},         // exactly the period: not yet
        {None, 0.01f, 2},          // past it
        {Leave, 1, 2},             // held off the area: nothing
        {Enter, 0.01f, 3},
        {Release, 1, 3},
        {AutoOn, 0, 3},
        {Press, 1, 3},  // auto fire on: a press does nothing
    };
    const int64_t before = logic->shots;
    for (const auto& st : steps) {
        switch (st.act) {
            case Press: area->OnPointerDown(e); break;
            case Release: area->OnPointerUp(e); break;
            case Enter: area->OnPointerEnter(e); break;
            case Leave: area->OnPointerExit(e); break;
            case AutoOn: Me()->isAutoShooting = true; break;
            case None: break;
        }
        // A step with zero time delivers the event alone, which shows that a press by itself fires
        // nothing. The area is ticked by hand, so no table frame runs in between.
        if (st.dt > 0) area->Tick(st.dt);
        EXPECT_EQ(logic->shots - before, st.shots) << static_cast<int>(&st - steps);
    }
    EXPECT_EQ(Me()->GetMoney(), 1000000 - 3 * 500);
}

TEST_F(OfflineTableTest, TheShotRecordTurnsByTheLocalSeat) {
    Vurev::OfflineBulletInfo shot;
    shot.velocityX = 3, shot.velocityY = -4;
    shot.ChangeDirection();  // no seat: unchanged
    EXPECT_EQ(shot.velocityX, 3);
    logic->Init();
    // The direction works as a sign for each axis: 3 becomes -3, while -4 times 1 stays as it is.
    Me()->vectorDirection = {-1, 1};
    shot.ChangeDirection();
    EXPECT_EQ(shot.velocityX, -3);
    EXPECT_EQ(shot.velocityY, -4);
}

TEST_F(OfflineTableTest, FishSwimOnTheirOwnClockAndRunOffFiveTimesAsFast) {
    for (int32_t type : {1, Vurev::OfflineConfig::FISH_TYPE_Jackpot}) {
        SCOPED_TRACE(type);
        logic->Init();
        Computer()->isAutoShooting = false;
        control->HandleUpdateFish(FishRecord(500, type));
        Step();
        // The frame that shows the second fish completes the two seconds, so the first has swum
        // exactly 2 s when both are compared.
        RunFor(2 - 1.0 / 60);
        control->HandleUpdateFish(FishRecord(501, type));
        Step();
        OfflineFish* first = logic->GetFishById(500);
        OfflineFish* second = logic->GetFishById(501);
        ASSERT_TRUE(first && second);
        // Each starts at the first point of the road when it is shown (path 1: x -600 to 600 in 10 s).
        EXPECT_NEAR(second->GetTransform()->LocalPosition().x, -600, 1);
        EXPECT_NEAR(first->GetTransform()->LocalPosition().x, -600 + 2 * 120, 2);
        // Only the first fish is sent off. Half a second at five times the speed counts as 2.5 s
        // of road, so it should reach -600 + 4.5 * 120 = -60, while the other gets to -540.
        first->RemoveFishRedundancy();
        RunFor(0.5);
        EXPECT_NEAR(first->GetTransform()->LocalPosition().x, -600 + (2 + 0.5 * 5) * 120, 3);
        EXPECT_NEAR(second->GetTransform()->LocalPosition().x, -600 + 0.5 * 120, 3);
        control->HandleResponseLeaveRoom();
    }
}

// An online seat at the opposite corner, as a player who left a table might still be marked.
struct CornerSeat : Vurev::IFishSeat {
    std::string PeerId() const override { return "x"; }
    int32_t SittingId() const override { return 4; }
    // Negative on both axes, so a road that followed this seat would be turned around and start at
    // the opposite side.
    Vurev::Vector2i Direction() const override { return {-1, -1}; }
    bool IsBattleTable() const override { return false; }
    void SetMoney(int64_t) override {}
    void SetShotInSpecial(bool) override {}
};

TEST_F(OfflineTableTest, OfflineRoadsAreNotTurnedByASeatAndTheirSwimSpeedIsUnbounded) {
    // The global seat points at this local object, so it is cleared before the first ASSERT. An
    // early return would otherwise leave the pointer aimed at an object that is gone.
    CornerSeat corner;
    ::MainPlayerInfo::Instance().actor = &corner;
    logic->Init();
    Computer()->isAutoShooting = false;
    control->HandleUpdateFish(FishRecord(500, 1));
    Step();
    ::MainPlayerInfo::Instance().actor = nullptr;
    OfflineFish* fish = logic->GetFishById(500);
    ASSERT_TRUE(fish);
    EXPECT_NEAR(fish->GetTransform()->LocalPosition().x, -600, 1);  // not mirrored to +600
    // Path 1 swims 120 units a second; the template's reference speed is 100: 1.2, and a
    // tenfold slower reference gives 12, past the online bound of 2.5.
    ASSERT_FALSE(fish->animator.empty());
    EXPECT_NEAR(fish->animator.front()->Speed(), 1.2, 0.01);
    fish->baseSpeed = {10};
    // Changing the reference speed has no effect by itself. The path has to work out its speed
    // again before the animator follows.
    fish->listRoadProperty.front().listPathProperty.front().CalculatorSpeed();
    EXPECT_NEAR(fish->animator.front()->Speed(), 12, 0.1);
}

TEST_F(OfflineTableTest, TheComputerFiresEveryThirdOfASecondAtTheFirstFishWhileItsMoneyLasts) {
    logic->Init();
    logic->ClearFish();
    // A wave ends only with at most three fish waiting, so five that never come due keep it open
    // even while no fish is live.
    logic->listCreateFishBonus.assign(5, FishRecord(700, 3));  // no wave end meanwhile
    for (auto& r : logic->listCreateFishBonus) r.timeDelay = 1000;
    control->listCreateFish.clear();
    ASSERT_FALSE(Me()->isAutoShooting);
    // The highest possible draw misses, so the target survives and the computer's money changes by
    // its shots alone.
    logic->random = [](int, int maxExclusive) { return maxExclusive - 1; };  // hits never kill
    const int64_t shotsBefore = logic->shots;
    RunFor(0.5);
    EXPECT_EQ(logic->shots, shotsBefore);  // no fish on the canvas: nothing to aim at
    control->HandleUpdateFish(FishRecord(500, 3));
    control->HandleUpdateFish(FishRecord(501, 3));
    // Stops right after a shot, so the count below starts at a known point of the firing rhythm.
    ASSERT_TRUE(RunUntil([&] { return logic->shots > shotsBefore; }, 0.35));
    const int64_t first = logic->shots, paid = Computer()->paid;
    // Three periods of 0.3 s plus two frames of slack: long enough for three more shots and well
    // short of the fourth at 1.2 s.
    RunFor(0.9 + 2.0 / 60);
    EXPECT_EQ(logic->shots - first, 3);  // every 0.3 s
    EXPECT_EQ(Computer()->paid - paid, 3 * 1500);
    EXPECT_EQ(Computer()->GetMoney(), 1000000 - Computer()->paid);
    EXPECT_EQ(Me()->paid, 0);
    // Aimed at the first listed fish: the bullet heads from the seat towards it.
    const auto seat = Computer()->GetTransform()->LocalPosition();
    const auto fish = logic->listFish.front()->GetTransform()->LocalPosition();
    const auto* bullet = logic->listBullet.back().Get();
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->currentDirectionX, fish.x < seat.x ? -1 : 1);
    EXPECT_EQ(bullet->currentDirectionY, fish.y < seat.y ? -1 : 1);
    // Money exactly the price: one more shot, then none.
    Computer()->SetBalance(1500);
    const int64_t before = logic->shots;
    RunFor(1);
    EXPECT_EQ(Computer()->GetMoney(), 0);
    EXPECT_EQ(logic->shots - before, 1);
}

// Whole seeded games: auto fire on and the computer seated, the invariants held after every frame.
// One 61 s game by default; OFFLINE_SOAK_GAMES=n plays n games one after the other.
TEST_F(OfflineTableTest, SoakOfOneGameHoldsItsInvariants) {
    const char* games = std::getenv("OFFLINE_SOAK_GAMES");
    // Text that is no number reads as 0, and the maximum turns that, like a negative count, into
    // one game.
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
    // 61 seconds at 60 frames each make 3,660 frames, enough to reach the time limit of a real
    // game.
    for (; frames < 61 * 60; ++frames) {
        Step();
        for (auto* seat : {Me(), Computer()}) {
            ASSERT_TRUE(seat);
            // The books have to balance after each frame: start money less what was paid plus what
            // was won. Three misses with gun 3, for example, leave 1,000,000 - 4,500 = 995,500.
            ASSERT_EQ(seat->property.money, 1000000 - seat->paid + seat->won) << seat->property.peerId;
        }
        ASSERT_EQ(Me()->GetMoney(), Me()->property.money);
        std::set<const void*> bullets;
        for (const auto& h : logic->listBullet) {
            ASSERT_TRUE(h);
            // The insert fails if a bullet is listed twice, which would let one shot be settled
            // more than once.
            ASSERT_TRUE(bullets.insert(h.Get()).second);
            ASSERT_TRUE(Vurev::ObjectPool::IsSpawned(h->GetGameObject()));
        }
        for (auto* child : logic->fishParent->Children()) {
            auto* fish = child->GetComponent<OfflineFish>();
            ASSERT_TRUE(fish);
            const bool listed = logic->GetFishById(fish->fishId) == fish;
            const bool idle = !fish->Enabled() && !Vurev::ObjectPool::IsSpawned(child);
            // A fish under the parent has to be in a known state: listed, dying, leaving, waiting
            // for its bullet, or idle in the pool. Anything else is a fish that the table has lost
            // track of.
            ASSERT_TRUE(listed || fish->isCountTimePlayAnimationDie || fish->IsLeaving() || fish->isCountTimeOut || idle)
                << fish->Describe();
            ASSERT_FALSE(idle && Vurev::ObjectPool::IsSpawned(child));
        }
        for (auto* tmpl : Templates()) {
            const auto idle = Vurev::ObjectPool::GetPooled(tmpl);
            const std::set<Platform::GameObject*> idleSet(idle.begin(), idle.end());
            // A set drops duplicates, so a smaller set means that a copy was given back twice and
            // could later be handed to two users.
            ASSERT_EQ(idleSet.size(), idle.size()) << tmpl->Name();  // nothing pooled twice
            for (auto* copy : idle) ASSERT_FALSE(copy->ActiveSelf() || Vurev::ObjectPool::IsSpawned(copy)) << tmpl->Name();
            for (auto* copy : Vurev::ObjectPool::GetSpawned(tmpl)) ASSERT_FALSE(idleSet.count(copy)) << tmpl->Name();
        }
        peak = std::max(peak, logic->listFish.size());
        if (control->waves >= 2) {
            // The number of copies at the first frame of wave two becomes the ceiling for the rest
            // of the game. If it rises later, copies are not coming back and the pool has to make
            // more. Zero marks that the ceiling is not taken yet.
            if (poolAfterFirstWave == 0) poolAfterFirstWave = Copies();
            ASSERT_LE(Copies(), poolAfterFirstWave);
        }
    }
    // Without a second wave the ceiling check above would never have run, so reaching it is part
    // of the test.
    EXPECT_GE(control->waves, 2);
    EXPECT_GT(logic->shots, 0);
    EXPECT_GT(logic->kills, 0);
    EXPECT_GT(Me()->paid, 0);
    EXPECT_GT(Computer()->paid, 0);
    // The time includes the checks made after each frame, so the figure per frame is more than the
    // table alone costs. It is printed and not tested.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    std::printf("offline soak: %d frames, %lld shots, %lld kills, %lld won, live fish peak %zu, %.3f ms a frame\n",
                frames, static_cast<long long>(logic->shots), static_cast<long long>(logic->kills),
                static_cast<long long>(logic->wins), peak, ms / frames);
}

}  // namespace
