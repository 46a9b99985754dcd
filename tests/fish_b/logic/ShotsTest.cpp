// Shots, bullets, the fire control, the electric chain, coins and the room's kill events, on the
// engine's manual clock with recording views and network.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "ShotRoomFixture.h"
#include "fish_b/logic/Bullet.h"
#include "fish_b/logic/BulletProperties.h"
#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/LightingManager.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/TouchManager.h"
#include "fish_b/logic/WireText.h"

namespace Vantora {
namespace {

using Platform::Vector2;
using Testing::FakeEffects;
using Testing::FakeOffline;
using Testing::Message;
using Testing::Player;
using Testing::ShotRoomTest;

// A "," decimal point for the C and C++ locales while it lives.
struct CommaLocale {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    ~CommaLocale() { std::locale::global(before); }
};

TEST(ShotText, BulletIdsHitTextAndMirroredRoundTrip) {
    CommaLocale comma;
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // when installed; the texts must not change
    EXPECT_EQ(BulletProperties::MakeBulletId(2, 12.5), "212.5");
    EXPECT_EQ(BulletProperties::MakeBulletId(3, 7.25), "37.25");
    BulletProperties shot;
    shot.gunType = 3;
    shot.bulletId = "21.5";
    EXPECT_EQ(shot.HitText(42), "42,3,21.5");

    // Written by the client at seat 5: both velocity components negated on the wire.
    shot.sittingId = 5;
    shot.velocityX = 300.5f;
    shot.velocityY = -120.25f;
    shot.fishIdTarget = 17;
    const double server = 63900000000.5;  // seconds since 0001-01-01
    const std::string text = shot.GetInfoStringJson(5, server);
    EXPECT_EQ(text, "5,-300.5,120.25,3,21.5," + WireText::FormatDate(server * 1000) + ",17");
    EXPECT_EQ(shot.createTimeString, WireText::FormatDate(server * 1000));
    // Read back at seat 5 it is the shot as fired; at seat 2 the wire frame itself.
    auto back = BulletProperties::Parse(text, 5);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::make_tuple(back->sittingId, back->velocityX, back->velocityY, back->gunType, back->bulletId,
                              back->fishIdTarget, back->isMainActor),
              std::make_tuple(5, 300.5f, -120.25f, 3, std::string("21.5"), 17, false));
    EXPECT_EQ(BulletProperties::Parse(text, 2)->velocityX, -300.5f);
    std::setlocale(LC_NUMERIC, "C");

    for (const char* bad : {"", "5,1,2,3,id,time", "5,1,2,3,id,time,-1,9", "x,1,2,3,id,time,-1", "5,1;5,2,3,id,t,-1",
                            "5,1,2,3.5,id,t,-1", "5,1,2,3,id,t,"})
        EXPECT_FALSE(BulletProperties::Parse(bad, 5)) << bad;
}

TEST(BulletFlight, BouncesCornersAndTheEighthContact) {
    struct Case {
        Vector2 start, velocity;
        bool bounced;
        Vector2 after, velocityAfter;
    } cases[] = {
        {{630, 0}, {10, 0}, true, {630, 0}, {-10, 0}},      // next x = 640 exactly: bounce, no move
        {{629.9f, 0}, {10, 0}, false, {639.9f, 0}, {10, 0}}, // next x = 639.9: moves there
        {{-630, 0}, {-10, 0}, true, {-630, 0}, {10, 0}},
        {{0, 310}, {0, 10}, true, {0, 310}, {0, -10}},
        {{0, -315}, {0, -5}, true, {0, -315}, {0, 5}},
        {{635, 315}, {10, 10}, true, {635, 315}, {-10, 10}}, // a corner: only x this frame
    };
    for (const auto& c : cases) {
        BulletProperties record;
        record.velocityX = c.velocity.x;
        record.velocityY = c.velocity.y;
        BulletMove move;
        move.position = c.start;
        EXPECT_EQ(move.Move(record, 1), c.bounced);
        EXPECT_NEAR(move.position.x, c.after.x, 1e-3);
        EXPECT_NEAR(move.position.y, c.after.y, 1e-3);
        EXPECT_EQ(Vector2(record.velocityX, record.velocityY), c.velocityAfter);
        EXPECT_EQ(move.lifeTime, c.bounced ? 7 : 8);
    }
    // The corner costs a second unit in the next frame.
    BulletProperties corner;
    corner.velocityX = corner.velocityY = 10;
    BulletMove move;
    move.position = {635, 315};
    move.Move(corner, 1);
    EXPECT_TRUE(move.Move(corner, 1));
    EXPECT_EQ(move.lifeTime, 6);
    EXPECT_EQ(Vector2(corner.velocityX, corner.velocityY), Vector2(-10, -10));
    // Between two walls: seven bounces leave it alive, the eighth contact ends it without a move.
    BulletProperties pingPong;
    pingPong.velocityX = 1279;
    BulletMove between;
    between.position = {-639.5f, 0};
    int contacts = 0;
    while (between.Alive() && contacts < 20)
        if (between.Move(pingPong, 1)) ++contacts;
    EXPECT_EQ(contacts, 8);
    EXPECT_EQ(between.lifeTime, 0);
}

TEST(FireControl, CadencePriorityAndTheCanvas) {
    TouchManager touch;
    touch.normalShootingMs = 200;
    std::vector<std::pair<double, TYPE_SHOT>> shots;
    double now = 0;
    touch.RegisterAction(&shots, [&](TYPE_SHOT kind) { shots.push_back({now, kind}); });
    touch.RegisterAction(&shots, [&](TYPE_SHOT) { ADD_FAILURE() << "a second handler of one owner"; });
    auto frame = [&](TouchInput in = {}) { touch.Update(SCREEN_CODE::INGAME, in, now); };
    TouchInput down;
    down.pointerDown = down.hitsFireControl = true;
    TouchInput up;
    up.pointerUp = true;

    // A held press: one shot per 0.2 s on game time (frames every 0.05 s for 1 s).
    frame(down);
    for (int i = 1; i <= 20; ++i) {
        now = i * 0.05;
        frame();
    }
    frame(up);
    ASSERT_EQ(shots.size(), 6u);
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i].first, 0.2 * static_cast<double>(i), 1e-9);
    // A short press fires once; a press over the interface or outside the fire area never.
    shots.clear();
    now = 2;
    frame(down);
    now = 2.01;
    frame(up);
    now = 3;
    TouchInput overUi = down;
    overUi.overUI = true;
    frame(overUi);
    TouchInput outside;
    outside.pointerDown = true;
    frame(outside);
    now = 3.5;
    frame();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].second, TYPE_SHOT::NORMAL);
    // Not on the lobby; not while input is off.
    shots.clear();
    now = 4;
    touch.Update(SCREEN_CODE::LOBBY, down, now);
    touch.SetActive(false);
    frame(down);
    touch.SetActive(true);
    frame(up);
    EXPECT_TRUE(shots.empty());

    // Auto fire needs no press; a target turn pauses it and fires only at a locked fish inside
    // the canvas (bounds included).
    Vector2 target{640, 360};
    touch.locateFish = [&](int32_t, Vector2& p) {
        p = target;
        return true;
    };
    touch.ChangeAuto(true);
    now = 5;
    frame();
    touch.ChangeAutoTarget(true);
    now = 6;
    frame();  // no lock yet
    touch.AddFishTarget(9);
    now = 7;
    frame();
    target = {640.5f, 0};
    now = 8;
    frame();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].second, TYPE_SHOT::AUTO);
    EXPECT_EQ(shots[1], std::make_pair(7.0, TYPE_SHOT::TARGET));

    // Offline computer players fire on their own period.
    int volleys = 0;
    touch.autoShootingMs = 250;
    touch.RegisterActionAutoBoot(&volleys, [&] { ++volleys; });
    for (int i = 0; i <= 10; ++i) touch.Update(SCREEN_CODE::OFFLINE, {}, 10 + i * 0.1);
    EXPECT_EQ(volleys, 4);  // 10.0, 10.3, 10.6, 10.9
}

TEST(ElectricReach, DistanceScreenStatusAndKinds) {
    struct Case {
        Vector2 at;
        int32_t type;
        FISH_STATUS status;
        bool in;
    } cases[] = {
        {{579, 0}, 3, FISH_STATUS::MOVE, true},
        {{580, 0}, 3, FISH_STATUS::MOVE, false},
        {{0, 360}, 3, FISH_STATUS::MOVE, true},
        {{0, 360.5f}, 3, FISH_STATUS::MOVE, false},
        {{-641, 0}, 3, FISH_STATUS::MOVE, false},
        {{10, 0}, 3, FISH_STATUS::SHOCK_WARE, false},
        {{10, 0}, 3, FISH_STATUS::PLAY_ANIMTION_DIE, false},
        {{10, 0}, 101, FISH_STATUS::MOVE, false},
        {{10, 0}, 102, FISH_STATUS::MOVE, false},
        {{10, 0}, 1000, FISH_STATUS::MOVE, false},
        {{10, 0}, 17, FISH_STATUS::MOVE, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LightingManager::InElectricReach({0, 0}, c.type, c.status, c.at), c.in) << c.at.x << "," << c.at.y;
}

TEST(CoinBursts, KillAndJackpotTimings) {
    const auto kill = Coin::Burst({0, 0}, {100, 0}, 5, 1);
    ASSERT_EQ(kill.size(), 5u);
    EXPECT_NEAR(kill.back().delay, 1.6f, 1e-5);
    EXPECT_NEAR(kill.back().delay + kill.back().duration, 1.9f, 1e-5);
    EXPECT_NEAR(kill[4].start.x, 1.2f, 1e-5);  // in a row 0.3 apart
    EXPECT_TRUE(kill[0].gold);
    EXPECT_FALSE(Coin::Burst({0, 0}, {0, 0}, 6, 2)[0].gold);
    int draws = 0;
    const auto jackpot = Coin::JackpotBurst({0, 0}, {5, 5}, [&](int lo, int hi) {
        EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(-2, 1));
        return (draws++ % 2) ? 1 : -2;
    });
    ASSERT_EQ(jackpot.size(), 30u);
    EXPECT_EQ(draws, 60);
    EXPECT_EQ(jackpot[0].popOut, Vector2(-2, 1));
    // The last coin pops out at 2.32 s, leaves 0.5 s later and arrives at 3.22 s.
    EXPECT_NEAR(jackpot.back().popDelay, 2.32f, 1e-5);
    EXPECT_NEAR(jackpot.back().delay, 2.82f, 1e-5);
    EXPECT_NEAR(jackpot.back().delay + jackpot.back().duration, 3.22f, 1e-5);
}

TEST_F(ShotRoomTest, HitsReportByKindOnlineAndOffline) {
    ASSERT_NE(AddFish(1, 3, 0), nullptr);
    AddFish(2, 1000, 100);
    AddFish(3, 101, 200);
    AddFish(4, 102, 300);
    AddFish(5, 5, 400);  // in the electric fish's reach
    AddFish(6, 1000, 1000);
    struct Case {
        int32_t fish;
        std::string code;
    } cases[] = {{1, "6"}, {2, "11"}, {3, "19"}, {4, "21"}};
    views.screen = SCREEN_CODE::INGAME;
    for (const auto& c : cases) {
        network.sent.clear();
        Bullet* b = Fire();
        room_->bulletCollection.Contact(b, *room_->fishCollection.GetFishById(c.fish));
        EXPECT_EQ(SentCodes(), std::vector<std::string>{c.code}) << c.fish;
        EXPECT_TRUE(room_->bulletCollection.List().empty());
    }
    network.sent.clear();
    room_->bulletCollection.Contact(Fire(), *room_->fishCollection.GetFishById(3));
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(*Requests()[0].table.Get<std::string>(1), "3,1,25");
    EXPECT_EQ(*Requests()[0].table.Get<Platform::Realtime::Int32Array>(2), (Platform::Realtime::Int32Array{1, 5}));
    // INGAME with the link down: the bullet still goes and shows its net, nothing is sent;
    // another player's bullet never reports.
    network.sent.clear();
    network.connected = false;
    effects.log.clear();
    room_->bulletCollection.Contact(Fire(), *room_->fishCollection.GetFishById(1));
    network.connected = true;
    room_->bulletCollection.Contact(Fire(-1, false), *room_->fishCollection.GetFishById(1));
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(effects.log, (std::vector<std::string>{"net 1", "net 1"}));
    // OFFLINE with the link down: the local server is played all the same.
    FakeOffline offline;
    views.screen = SCREEN_CODE::OFFLINE;
    network.connected = false;
    for (int32_t id : {1, 2, 3, 4}) room_->bulletCollection.Contact(Fire(), *room_->fishCollection.GetFishById(id));
    EXPECT_EQ(offline.calls, (std::vector<std::string>{"fish 1,1,25 type 3", "jackpot 2,1,25",
                                                        "electric 3,1,25 reach 2", "double 4,1,25"}));
    EXPECT_TRUE(Requests().empty());
}

TEST_F(ShotRoomTest, ALockedBulletPassesOtherFishUntilItsTargetHasLeft) {
    AddFish(1, 3, 0);
    AddFish(2, 3, 50);
    views.screen = SCREEN_CODE::INGAME;
    Bullet* b = Fire(1);
    room_->bulletCollection.Contact(b, *room_->fishCollection.GetFishById(2));
    EXPECT_EQ(room_->bulletCollection.List().size(), 1u);
    EXPECT_TRUE(Requests().empty());
    room_->fishCollection.KillFish(1);
    room_->bulletCollection.Contact(b, *room_->fishCollection.GetFishById(2));
    EXPECT_TRUE(room_->bulletCollection.List().empty());
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(*Requests()[0].table.Get<std::string>(1), "2,1,25");
}

TEST_F(ShotRoomTest, KillsPayTheSeatWithCoinsScoresAndBigFishEffects) {
    struct Case {
        int32_t type;
        const char* killer;
        std::vector<std::string> log;
        size_t coins;
    } cases[] = {
        {3, "me", {"coins 5", "score 300"}, 5},
        {12, "other", {"coins 10", "score 300"}, 10},
        {14, "me", {"coins 10", "score 300"}, 10},
        {15, "me", {"coins 10", "score 300", "big boom"}, 10},
        {20, "me", {"coins 6", "score 300", "big boom"}, 6},
        {7, "nobody", {"score 300"}, 0},
    };
    int32_t id = 10;
    for (const auto& c : cases) {
        AddFish(++id, c.type, 0);
        effects.log.clear();
        effects.coins.clear();
        TouchManager touch;
        touch.AddFishTarget(id);
        room_->HandleKillFish(id, c.killer, -50, 300);
        EXPECT_EQ(effects.log, c.log) << c.type;
        EXPECT_EQ(effects.coins.empty() ? 0u : effects.coins[0].size(), c.coins);
        EXPECT_EQ(touch.GetFishTarget(), -1);
        EXPECT_EQ(room_->fishCollection.GetFishById(id)->fishProperties.currentFishStatus,
                  FISH_STATUS::PLAY_ANIMTION_DIE);
    }
    // The balance as sent, a negative one as 0; an unknown fish changes only the balance.
    EXPECT_EQ(room_->mainActor->Properties().money, 0);
    effects.log.clear();
    room_->HandleKillFish(999, "me", 4000, 1);
    EXPECT_EQ(room_->mainActor->Properties().money, 4000);
    EXPECT_TRUE(effects.log.empty());
    // During a double-fish turn only the own kill sends an energy token.
    room_->isTurnDoubleFish = true;
    AddFish(50, 3, 0);
    AddFish(51, 3, 0);
    room_->HandleKillFish(50, "me", 4000, 1);
    room_->HandleKillFish(51, "other", 4000, 1);
    EXPECT_EQ(std::count(effects.log.begin(), effects.log.end(), "energy"), 1);
}

// A kill, a chain or a jackpot win written twice pays, draws and sets the balance once: a repeat
// that comes after a newer balance does not set it back.
TEST_F(ShotRoomTest, AKillAChainOrAJackpotWinThatComesAgainCountsOnce) {
    AddFish(1, 3, 0);
    AddFish(2, 3, 10);
    room_->HandleKillFish(1, "me", 700, 300);
    room_->HandleKillFish(1, "me", 700, 300);
    EXPECT_EQ(effects.log, (std::vector<std::string>{"coins 5", "score 300"}));
    room_->HandleKillFish(2, "me", 800, 100);
    room_->HandleKillFish(1, "me", 700, 300);
    EXPECT_EQ(room_->mainActor->Properties().money, 800);

    AddFish(3, 101, -100);
    AddFish(4, 3, 20);
    effects.log.clear();
    room_->HandleRewardElectricFish({4}, {40}, 40, "me", 900, 10.0);
    room_->HandleRewardElectricFish({4}, {40}, 40, "me", 900, 10.2);
    room_->lightingManager.Update(12);
    EXPECT_EQ(std::count_if(effects.log.begin(), effects.log.end(),
                            [](const std::string& e) { return e.rfind("chain ", 0) == 0 && e.find("end") == std::string::npos; }),
              1);
    EXPECT_EQ(std::count(effects.log.begin(), effects.log.end(), "total 40"), 1);

    AddFish(5, 1000, 0);
    effects.log.clear();
    room_->HandleTakeJackpot("me", 9000, 888);
    room_->HandleTakeJackpot("me", 9000, 888);
    EXPECT_EQ(std::count(effects.log.begin(), effects.log.end(), "banner 888 shake 4"), 1);
    EXPECT_EQ(std::count(effects.log.begin(), effects.log.end(), "glow"), 1);
}

TEST_F(ShotRoomTest, TheJackpotBannerShowsOnlyOnTheWinnersClient) {
    AddFish(1, 1000, 0);
    room_->HandleTakeJackpot("other", 9000, 777);
    EXPECT_EQ(effects.log, (std::vector<std::string>{"glow", "coins 30", "score 777", "boom"}));
    effects.log.clear();
    AddFish(2, 1000, 0);
    room_->HandleTakeJackpot("me", 9000, 888);
    EXPECT_EQ(effects.log, (std::vector<std::string>{"glow", "coins 30", "score 888", "boom", "banner 888 shake 4"}));
    EXPECT_EQ(room_->mainActor->Properties().money, 9000);
}

TEST_F(ShotRoomTest, AHitOnTheDoubleFishPaysTheHitterAndTheFishSwimsOn) {
    AddFish(1, 102, 0);
    room_->HandleDoubleFishHeadShoot("me", 7000);
    EXPECT_EQ(room_->mainActor->Properties().money, 7000);
    EXPECT_EQ(effects.log, std::vector<std::string>{"coins 6"});
    EXPECT_EQ(room_->fishCollection.GetFishById(1)->fishProperties.currentFishStatus, FISH_STATUS::MOVE);
    // A hitter not in the room: no balance, no coins; no double fish: the balance only.
    effects.log.clear();
    room_->HandleDoubleFishHeadShoot("nobody", 1);
    room_->fishCollection.KillFish(1);
    room_->HandleDoubleFishHeadShoot("me", 6000);
    EXPECT_TRUE(effects.log.empty());
    EXPECT_EQ(room_->mainActor->Properties().money, 6000);
}

TEST_F(ShotRoomTest, AChainPaysOneSecondLaterAndTakesEveryElectricFish) {
    AddFish(1, 101, -100);
    AddFish(2, 3, 0);
    AddFish(3, 5, 100);
    AddFish(4, 7, 1300);  // off screen: no ball
    room_->HandleRewardElectricFish({2, 3}, {40, 60}, 100, "me", 6100, 10.0);
    EXPECT_EQ(room_->mainActor->Properties().money, 6100);
    EXPECT_EQ(room_->fishCollection.GetFishById(2)->fishProperties.currentFishStatus, FISH_STATUS::SHOCK_WARE);
    EXPECT_EQ(room_->fishCollection.GetFishById(1)->fishProperties.currentFishStatus, FISH_STATUS::SHOCK_WARE);
    EXPECT_EQ(effects.log, (std::vector<std::string>{"chain 1 balls 3"}));
    // A second electric fish arrives during the chain's second.
    AddFish(5, 101, 300);
    effects.log.clear();
    room_->lightingManager.Update(10.999);
    EXPECT_TRUE(effects.log.empty());
    room_->lightingManager.Update(11.0);
    EXPECT_EQ(effects.log, (std::vector<std::string>{"chain end 1", "coins 5", "score 40", "coins 5", "score 60",
                                                     "total 100"}));
    for (int32_t id : {1, 2, 3, 5})
        EXPECT_EQ(room_->fishCollection.GetFishById(id)->fishProperties.currentFishStatus,
                  FISH_STATUS::PLAY_ANIMTION_DIE)
            << id;
    EXPECT_EQ(room_->fishCollection.GetFishById(4)->fishProperties.currentFishStatus, FISH_STATUS::MOVE);
    // A killer who has left pays no coins and shows no total; a disposed chain pays nothing.
    AddFish(6, 3, 0);
    AddFish(7, 3, 10);
    effects.log.clear();
    room_->HandleRewardElectricFish({6}, {5}, 5, "gone", 0, 20);
    room_->HandleRewardElectricFish({7}, {5}, 5, "me", 0, 20.5);
    room_->lightingManager.Update(21);
    EXPECT_EQ(effects.log, (std::vector<std::string>{"chain 2 balls 2", "chain 3 balls 2", "chain end 2", "score 5"}));
    room_->lightingManager.Dispose();
    room_->lightingManager.Update(30);
    EXPECT_EQ(room_->fishCollection.GetFishById(7)->fishProperties.currentFishStatus, FISH_STATUS::SHOCK_WARE);
}

// A chain's balls and lines go with their fish while it lasts; a fish that leaves the room leaves
// its ball where it was last; the chain's end ends the following.
TEST_F(ShotRoomTest, AChainFollowsItsFishUntilItEnds) {
    AddFish(1, 101, -100);
    AddFish(2, 3, 0);
    Fish* swimmer = AddFish(3, 5, 100);
    ASSERT_NE(swimmer, nullptr);
    room_->HandleRewardElectricFish({2}, {40}, 40, "me", 6100, 10.0);
    ASSERT_EQ(effects.log, (std::vector<std::string>{"chain 1 balls 3"}));
    room_->lightingManager.Update(10.25);
    EXPECT_TRUE(effects.moves.empty()) << "nothing moved yet";
    room_->fishCollection.Step(0.5f);
    room_->lightingManager.Update(10.5);
    ASSERT_EQ(effects.moves.size(), 1u);
    EXPECT_EQ(effects.moves[0].first, 1);
    ASSERT_EQ(effects.moves[0].second.size(), 3u);
    EXPECT_EQ(effects.moves[0].second[2], swimmer->LocalPosition());
    EXPECT_NEAR(swimmer->LocalPosition().x, 150, 1);
    EXPECT_EQ(effects.moves[0].second[1], room_->fishCollection.GetFishById(2)->LocalPosition());
    // The swimmer leaves the room: its ball stays at its last place.
    const Vector2 last = swimmer->LocalPosition();
    room_->fishCollection.KillFish(3);
    room_->fishCollection.Step(0.2f);
    room_->lightingManager.Update(10.7);
    EXPECT_EQ(effects.moves.size(), 1u);
    room_->lightingManager.Update(11.0);
    AddFish(4, 3, 0);
    room_->fishCollection.Step(0.2f);
    room_->lightingManager.Update(11.2);
    EXPECT_EQ(effects.moves.size(), 1u) << "an ended chain follows nothing";
    EXPECT_EQ(effects.moves[0].second[2], last);
}

TEST_F(ShotRoomTest, TheOwnShotChecksViewerAndMoneyAndOtherSeatsFlyFromTheirSeats) {
    views.screen = SCREEN_CODE::INGAME;
    holder->GameData->GameParameter.emplace().BulletVelocity = 500;
    AddFish(1, 3, 0);
    AddFish(2, 3, 100);  // auto fire never takes the room's first fish
    // At the pointer: a bullet and the shot text, the client charging nothing.
    room_->mainActor->Shot(TYPE_SHOT::NORMAL, {0, 100}, 12.5);
    ASSERT_EQ(room_->bulletCollection.List().size(), 1u);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].code, REQUEST_CODE::MST_CLIENT_SHOOTING_INFO);
    const std::string text = *Requests()[0].table.Get<std::string>(1);
    EXPECT_EQ(text.substr(0, 2), "2,");
    EXPECT_NE(text.find(",1,212.5,"), std::string::npos);
    EXPECT_EQ(room_->mainActor->Properties().money, 5000);
    // Auto: at the chosen fish with lead; with no fish, nothing.
    room_->mainActor->Shot(TYPE_SHOT::AUTO, {}, 13);
    EXPECT_EQ(room_->bulletCollection.List().size(), 2u);
    room_->fishCollection.RemoveALlFish();
    room_->mainActor->Shot(TYPE_SHOT::AUTO, {}, 14);
    EXPECT_EQ(room_->bulletCollection.List().size(), 2u);
    // Not enough money: auto off, the lock dropped, the question asked, nothing fired.
    TouchManager touch;
    touch.ChangeAuto(true);
    touch.AddFishTarget(3);
    room_->mainActor->SetInGameBalance(50);
    network.sent.clear();
    room_->mainActor->Shot(TYPE_SHOT::NORMAL, {0, 100}, 15);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(touch.isAuto);
    EXPECT_EQ(touch.GetFishTarget(), -1);
    ASSERT_FALSE(room.calls.empty());
    EXPECT_EQ(room.calls.back().rfind("confirm ", 0), 0u);
    EXPECT_NE(room.calls.back().find("BUTTON_ACCEPT"), std::string::npos);
    ASSERT_TRUE(room.confirmYes);
    room.confirmYes();
    EXPECT_EQ(room.calls.back(), "shop 1");
    // Another seat's echo: a bullet from its seat, read in the own frame; a text that does not
    // read or an unknown seat changes nothing.
    room_->HandleOtherPlayerShooting("3,100,0,2,31.5,01/01/2026 00:00:00.0000,-1", 6500);
    EXPECT_EQ(room_->bulletCollection.List().size(), 3u);
    EXPECT_FALSE(room_->bulletCollection.List().back()->bulletProperties.isMainActor);
    room_->HandleOtherPlayerShooting("7,100,0,2,31.5,01/01/2026 00:00:00.0000,-1", 6500);
    room_->HandleOtherPlayerShooting("3,bad", 1);
    EXPECT_EQ(room_->bulletCollection.List().size(), 3u);
    // A resynchronisation removes every bullet.
    Handle(Message(12, {{1, Platform::Realtime::StringArray{Player("me", 2, 50)}},
                        {2, Platform::Realtime::StringArray{}}, {3, int32_t{1}}}));
    EXPECT_TRUE(Room()->bulletCollection.List().empty());
    // A viewer's shot opens the shop and fires nothing.
    Handle(Testing::Join({Player("other", 3, 7000)}, Player("me", 2, 5000)));
    room.calls.clear();
    network.sent.clear();
    Room()->mainActor->Shot(TYPE_SHOT::NORMAL, {0, 100}, 16);
    EXPECT_EQ(room.calls, std::vector<std::string>{"shop 1"});
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(Room()->bulletCollection.List().empty());
}

}  // namespace
}  // namespace Vantora
