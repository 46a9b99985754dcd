// The seats of the online table: placement in the local view, the gun rates of seats that came
// before the local one, the player records, the gun prices and the money check, automatic and AI
// firing and the auto hold around popups.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "fish_a/battle/Actor.h"
#include "fish_a/battle/ActorCollection.h"
#include "fish_a/battle/Bullet.h"
#include "fish_a/battle/Converter.h"
#include "fish_a/battle/StorageActorCollection.h"

namespace {

using FishTesting::BattleFixture;
using Vurev::Actor;
using Vurev::ActorProperty;
using Vurev::AUTO_STATE;
using Vurev::GAME_STATE;

class SeatTest : public BattleFixture {
protected:
    SeatTest() {
        Open();
        // The join's seats go; each test seats its own.
        for (const char* id : {kMe, kOther}) logic->RemoveActor(id);
    }
    // Guns 1 to 3 at 10, 20 and 3,000,000,000 a shot, the special gun 8 at 50, in a room of base 100.
    void PriceGuns() {
        Vurev::ConfigSetting s = *Vurev::Config::GetInstance()->configSetting;
        s.gun_id_1 = 1, s.gun_id_2 = 2, s.gun_id_3 = 3, s.gun_id_special = 8;
        s.gun_id_1_money = 10, s.gun_id_2_money = 20, s.gun_id_3_money = 3000000000LL, s.gun_id_special_money = 50;
        s.bulletTime = 5;
        Vurev::Config::GetInstance(s);
        logic->roomProperty->multiBaseMoney = 100;
    }
    static Platform::Vector2 At(const Actor* a) {
        const auto p = a->GetTransform()->LocalPosition();
        return {p.x, p.y};
    }
};

TEST_F(SeatTest, EverySeatIsPlacedAsTheLocalSeatSeesTheTable) {
    const Platform::Vector2 corner[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // The local player at each seat number, and a viewer (no seat: the table as seat 2 sees it).
    for (int local : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(local);
        for (int s = 1; s <= 4; ++s) {
            const std::string id = s == local ? std::string(kMe) : "p" + std::to_string(s);
            const ActorProperty record = Record(id, s);
            logic->SetupPlayer(&record, 0);
        }
        logic->SetupPlayer(nullptr, 0);  // a viewer's table arranges the seats without one
        const Platform::Vector2 view = corner[(local == 0 ? 2 : local) - 1];
        for (int s = 1; s <= 4; ++s) {
            const Actor* seat = logic->actors->GetActorBySittingId(s);
            ASSERT_TRUE(seat);
            const Platform::Vector2 f = corner[s - 1];
            EXPECT_TRUE(seat->isReChangePosititionBySittingId);
            EXPECT_FLOAT_EQ(At(seat).x, -233 * f.x * view.x) << s;
            EXPECT_FLOAT_EQ(At(seat).y, -305 * f.y * view.y) << s;
            // The panel and the turn follow the corner in the local seat's direction, which for a
            // viewer is that of seat position 1.
            const Platform::Vector2 turn = local == 0 ? Platform::Vector2{1, 1} : view;
            const Platform::Vector2 d{f.x * turn.x, f.y * turn.y};
            const int panel = d.x > 0 ? (d.y > 0 ? 0 : 3) : (d.y > 0 ? 1 : 2);
            const float angles[] = {-45, 45, 135, -135};
            EXPECT_EQ(seat->infoPanel, panel) << s;
            EXPECT_FLOAT_EQ(seat->GetTransform()->LocalEulerAngles().z, angles[panel]) << s;
        }
        if (local) {
            EXPECT_FLOAT_EQ(At(SeatOf(kMe)).x, -233);
            EXPECT_FLOAT_EQ(At(SeatOf(kMe)).y, -305);
        }
        for (int s = 1; s <= 4; ++s)
            logic->RemoveActor(s == local ? std::string(kMe) : "p" + std::to_string(s));
        EXPECT_TRUE(logic->Seats().empty());
        EXPECT_EQ(MainPlayerInfo::Instance().actor, nullptr);
    }
}

TEST_F(SeatTest, SeatsBeforeTheLocalOneKeepTheirRatesInOrder) {
    const ActorProperty a = Record("a", 2), b = Record("b", 3), me = Record(kMe, 1), viewer = Record("v", 11);
    logic->SetupPlayer(&a, 0.2f);
    logic->SetupPlayer(&b, 0.5f);
    EXPECT_EQ(logic->actors->rateGuns, (std::vector<float>{0.2f, 0.5f}));
    EXPECT_FALSE(SeatOf("a")->isReChangePosititionBySittingId);
    // A viewer record makes no seat and no placement pass.
    logic->SetupPlayer(&viewer, 0.9f);
    EXPECT_EQ(logic->Seats().size(), 2u);
    EXPECT_EQ(logic->actors->rateGuns.size(), 2u);
    EXPECT_FALSE(SeatOf("b")->isReChangePosititionBySittingId);
    logic->SetupPlayer(&me, 0.7f);
    EXPECT_FLOAT_EQ(SeatOf("a")->progress, 0.2f);
    EXPECT_FLOAT_EQ(SeatOf("b")->progress, 0.5f);
    EXPECT_FLOAT_EQ(SeatOf(kMe)->progress, 0.7f);
    EXPECT_TRUE(logic->actors->rateGuns.empty());
    // A seat number of none of the four slots gets no seat.
    const ActorProperty stray = Record("x", 9);
    logic->SetupPlayer(&stray, 0);
    EXPECT_EQ(logic->Seats().size(), 3u);
    EXPECT_EQ(logic->actors->GetSittingIdByPlayerId("x"), 0);
    EXPECT_EQ(logic->actors->GetSittingIdByPlayerId("b"), 3);
}

TEST_F(SeatTest, PlayerRecordsReadTheirKeysWhateverTheCase) {
    const struct {
        const char* text;
        bool reads;
        const char* peerId;
        int32_t sittingId;
        int64_t money;
    } cases[] = {
        {R"({"peerId":"1:7","sittingId":2,"money":5})", true, "1:7", 2, 5},
        {R"({"PEERID":"1:7","SittingID":3,"MONEY":9000000000})", true, "1:7", 3, 9000000000},
        {R"({"id":"2:7","sittingId":1})", true, "2:7", 1, 0},
        {R"({"id":"2:7","peerId":"3:7"})", true, "3:7", 0, 0},  // "peerId" wins over "id"
        {R"({"peerId":"3:7","Id":"2:7"})", true, "3:7", 0, 0},
        {R"({"peerId":"1:7","money":"lots"})", false, "", 0, 0},
        {R"([1,2])", false, "", 0, 0},
        {R"({"peerId":)", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto record = ActorProperty::Parse(c.text);
        ASSERT_EQ(record.has_value(), c.reads);
        if (!record) continue;
        EXPECT_EQ(record->peerId, c.peerId);
        EXPECT_EQ(record->sittingId, c.sittingId);
        EXPECT_EQ(record->money, c.money);
    }
}

TEST_F(SeatTest, ThePriceIsTheGunsTimesTheRoomBaseAndTheCheckLowersTheShownBalance) {
    PriceGuns();
    const ActorProperty me = Record(kMe, 1, 1000000000000LL);
    logic->SetupPlayer(&me, 0);
    Actor* seat = SeatOf(kMe);
    const struct {
        int32_t gun;
        int64_t money;
        bool enough;
        int64_t lowered;
    } cases[] = {
        {1, 1000, true, 1000},   // 10 x 100
        {1, 999, false, 0},
        {8, 5000, true, 5000},   // the special gun
        {3, 300000000000LL, true, 300000000000LL},  // 64-bit product
        {3, 299999999999LL, false, 0},
        {7, 0, true, 0},  // a gun that is not configured is free
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        MainPlayerInfo::Instance().gem = 1000000000000LL;
        EXPECT_EQ(seat->IsEnoughtMoney(c.money, c.gun), c.enough);
        EXPECT_EQ(MainPlayerInfo::Instance().gem, 1000000000000LL - c.lowered);
    }
    // Another seat's check lowers nothing.
    const ActorProperty other = Record("o", 2, 5000);
    logic->SetupPlayer(&other, 0);
    MainPlayerInfo::Instance().gem = 100;
    EXPECT_TRUE(SeatOf("o")->IsEnoughtMoney(5000, 1));
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 100);
}

TEST_F(SeatTest, ShotsThatDoNotFlyStillLowerTheShownBalance) {
    PriceGuns();
    const ActorProperty me = Record(kMe, 1, 50000);
    logic->SetupPlayer(&me, 0);
    Actor* seat = SeatOf(kMe);
    const auto gemAfter = [&](auto action) {
        MainPlayerInfo::Instance().gem = 50000;
        action();
        return MainPlayerInfo::Instance().gem;
    };
    // The lucky box is up: the manual shot is checked, then blocked.
    logic->actors->isLuckyBoxShowing = [] { return true; };
    EXPECT_EQ(gemAfter([&] { seat->Shot({0, 100, 0}); }), 49000);
    logic->actors->isLuckyBoxShowing = nullptr;
    // The special turn without the right to shoot: checked, a toast, no bullet.
    logic->gameState = GAME_STATE::SPECIAL;
    seat->isShotInSpecial = false;
    EXPECT_EQ(gemAfter([&] { seat->Shot({0, 100, 0}); }), 49000);
    EXPECT_NE(screens->ToastText().find("NOT_ENOUGH_CONDITION"), std::string::npos) << screens->ToastText();
    logic->gameState = GAME_STATE::NORMAL;
    // An automatic period with no fish on the table.
    EXPECT_EQ(gemAfter([&] { seat->CreateBulletAuto(); }), 49000);
    // An unknown gun costs nothing.
    seat->property.currentGunID = 6;
    EXPECT_EQ(gemAfter([&] { seat->Shot({0, 100, 0}); }), 50000);
    EXPECT_EQ(BulletsOut(), 1u);  // only the last shot flew
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(SeatTest, TheNotEnoughMoneyPopupComesForManualShotsInNormalGamesAndForAutoFireAlways) {
    PriceGuns();
    const struct {
        int32_t gameType;
        bool automatic;
        bool popup;
    } cases[] = {{1, false, true}, {2, false, false}, {1, true, true}, {2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameType) + (c.automatic ? " auto" : " manual"));
        screens->HideAllPopup();
        logic->gameType = c.gameType;
        const ActorProperty me = Record(kMe, 1, 999);  // a shot of gun 1 costs 1,000
        logic->SetupPlayer(&me, 0);
        Actor* seat = SeatOf(kMe);
        seat->property.battleMoney = 999;
        seat->TurnOnOffAuto(c.automatic);
        if (c.automatic) seat->CreateBulletAuto();
        else seat->Shot({0, 100, 0});
        EXPECT_EQ(screens->IsShowPopup(), c.popup);
        if (c.popup) EXPECT_NE(screens->OnlineText().find("NOT_ENOUGH_MONEY"), std::string::npos);
        EXPECT_FALSE(seat->isAutoShooting);
        EXPECT_FALSE(logic->actors->autoToggle->IsOn());
        logic->RemoveActor(kMe);
    }
    EXPECT_EQ(BulletsOut(), 0u);
}

TEST_F(SeatTest, AiSeatsFireInTheirFirstNormalFrameThenEveryQuarterToThirdOfASecond) {
    PriceGuns();
    const ActorProperty me = Record(kMe, 1), ai = Record("ai", 3, 100000, 1, true);
    logic->SetupPlayer(&me, 0);
    // A fish in the upper half for the AI seat to aim at.
    Vurev::FishProperty fish;
    fish.fishId = 7, fish.fishTypeID = 3, fish.timeMove = 1, fish.startTimeCreated = T0();
    fish.pathArray = Vurev::PathStore::GetInstance().GetPathNormal(305);
    logic->CreateFish(fish, 0);
    logic->SetupPlayer(&ai, 0);
    Actor* bot = SeatOf("ai");
    ASSERT_TRUE(bot && bot->isAutoShooting);
    shots.clear();
    // The special turn holds its timer still.
    logic->gameState = GAME_STATE::SPECIAL;
    RunFor(0.5);
    EXPECT_TRUE(shots.empty());
    EXPECT_FLOAT_EQ(bot->timeCountAI, 0);
    logic->gameState = GAME_STATE::NORMAL;
    Step();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].ai);
    EXPECT_EQ(shots[0].sittingId, 3);
    EXPECT_GE(bot->timeAIShooting, 0.25f);
    EXPECT_LE(bot->timeAIShooting, 0.35f);
    // The next shot comes once the drawn period has passed, not before.
    const float period = bot->timeAIShooting;
    RunFor(period - 0.05, 1.0 / 100);
    EXPECT_EQ(shots.size(), 1u);
    RunFor(0.1, 1.0 / 100);
    EXPECT_EQ(shots.size(), 2u);
    // Ten seconds hold between 28 and 40 more shots.
    RunFor(10, 1.0 / 100);
    EXPECT_GE(shots.size(), 2u + 28u);
    EXPECT_LE(shots.size(), 2u + 41u);
}

// The bot build's aimed automatic shot, driven directly (the shipped build never reaches it): it
// walks the fish list for a fish whose suitable gun it holds, goes round the list once more
// ready to change guns, presses the gun button one step towards the suitable gun, and in the
// special turn fires at the first fish on the canvas whatever its money.
TEST_F(SeatTest, TheBotShotWalksTheFishForOneItsGunSuitsAndChangesGunAStepAtATime) {
    const int32_t guns[] = {2, 3, 1, 2, 6, 3, 6, 5, 6, 7, 7, 6, 7, 7, 7, 8};
    for (int32_t type = 1; type <= 16; ++type) EXPECT_EQ(Actor::GetGunIdSuitable(type), guns[type - 1]) << type;
    for (int32_t type : {0, 17, 1000, -3}) EXPECT_EQ(Actor::GetGunIdSuitable(type), 1) << type;

    ASSERT_TRUE(Connect());
    PriceGuns();
    struct Canvas {  // the table's canvas, for the on-canvas test
        float w = Vurev::Constant::canvasWidth, h = Vurev::Constant::canvasHeight;
        Canvas() { Vurev::Constant::canvasWidth = 1280, Vurev::Constant::canvasHeight = 720; }
        ~Canvas() { Vurev::Constant::canvasWidth = w, Vurev::Constant::canvasHeight = h; }
    } canvas;
    const ActorProperty me = Record(kMe, 1, 1000000, 2);
    logic->SetupPlayer(&me, 0);
    Actor* seat = SeatOf(kMe);
    // Mid-table fish of types 3 (gun 1), 1 (gun 2) and 3, listed in that order (the queue releases
    // from its end). The walk never takes the last fish of the list.
    control->CreateFish({FishText(3, 3, -5000, 301), FishText(2, 1, -5000, 301), FishText(1, 3, -5000, 301)});
    Step();
    Step();
    ASSERT_EQ(logic->listFish.size(), 3u);
    ASSERT_EQ(logic->listFish[0].Get(), Live(1));
    seat->CreateBulletAutoSuitable();  // fish 1 wants gun 1: passed over on the first round
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(seat->indexTarget, 1);
    seat->CreateBulletAutoSuitable();  // fish 2 suits gun 2: fired at, and held as the target
    seat->CreateBulletAutoSuitable();
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_EQ(seat->targetFish.Get(), Live(2));
    // The target leaves the list: the walk wraps round and the second round may change guns.
    logic->KillFish(2, kOther, 0, "", 5, Vurev::FISH_REWARD_TYPE::NONE, false);
    seat->CreateBulletAutoSuitable();
    EXPECT_EQ(seat->indexTarget, 0);
    EXPECT_TRUE(seat->endCheck);
    EXPECT_EQ(seat->targetFish.Get(), nullptr);
    seat->CreateBulletAutoSuitable();  // fish 1 wants gun 1: one press down from gun 2, no shot
    EXPECT_EQ(shots.size(), 2u);
    ASSERT_TRUE(RunUntilReal([&] { return !Requests(9).empty(); }));
    EXPECT_EQ(*Requests(9)[0].request.parameters.Get<int32_t>(1), 1);
    // The special turn: the first fish on the canvas, even with no money.
    seat->SetMoney(0);
    logic->gameState = GAME_STATE::SPECIAL;
    seat->CreateBulletAutoSuitable();
    EXPECT_EQ(shots.size(), 3u);
}

TEST_F(SeatTest, AutoFireIsHeldBackWhilePopupsAreUpAndRestoredAfter) {
    const ActorProperty me = Record(kMe, 1);
    logic->SetupPlayer(&me, 0);
    Actor* seat = SeatOf(kMe);
    const struct {
        bool autoOn;
        bool popupOnSecondCall;
        AUTO_STATE held;
    } cases[] = {{true, false, AUTO_STATE::WAIT_AUTO}, {false, false, AUTO_STATE::WAIT_NOT_AUTO},
                 {true, true, AUTO_STATE::WAIT_AUTO}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.autoOn) + std::to_string(c.popupOnSecondCall));
        seat->TurnOnOffAuto(c.autoOn);
        seat->TurnOnOffAuto();  // a popup has shown
        EXPECT_EQ(seat->autoState, c.held);
        EXPECT_FALSE(seat->isAutoShooting);
        EXPECT_FALSE(logic->actors->autoToggle->IsOn());
        if (c.popupOnSecondCall) {
            logic->actors->isLuckyBoxShowing = [] { return true; };
            seat->TurnOnOffAuto();  // still up: keeps waiting
            EXPECT_EQ(seat->autoState, c.held);
            EXPECT_FALSE(seat->isAutoShooting);
            logic->actors->isLuckyBoxShowing = nullptr;
        }
        seat->TurnOnOffAuto();  // the popup has gone
        EXPECT_EQ(seat->autoState, AUTO_STATE::NONE);
        EXPECT_EQ(seat->isAutoShooting, c.autoOn);
        EXPECT_EQ(logic->actors->autoToggle->IsOn(), c.autoOn);
    }
    // The toggle drives the local seat.
    logic->actors->autoToggle->SetIsOn(true);
    EXPECT_TRUE(seat->isAutoShooting);
}

}  // namespace

namespace {

TEST(Converter, DesignSpaceToCanvasAndBack) {
    Vurev::Constant::scaleX = 1.5f, Vurev::Constant::scaleY = 0.5f;
    using Vurev::Converter;
    EXPECT_FLOAT_EQ(Converter::ConvertFollowScaleX(30, true), 20);
    EXPECT_FLOAT_EQ(Converter::ConvertFollowScaleX(20, false), 30);
    EXPECT_FLOAT_EQ(Converter::ConvertFollowScaleY(10, true), 20);
    const auto points = Converter::ConvertMutilPointFollowScale({{3, 1}, {-6, 2}}, false);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_FLOAT_EQ(points[1].x, -9);
    EXPECT_FLOAT_EQ(points[1].y, 1);
    const auto size = Converter::ScaleFollowWidth(40, 80);  // the aspect ratio stays
    EXPECT_FLOAT_EQ(size.x, 60);
    EXPECT_FLOAT_EQ(size.y, 120);
    EXPECT_FLOAT_EQ(Converter::GetUpValueFollowRatio(3, 10, 5), 6);
    EXPECT_FLOAT_EQ(Converter::GetDownValueFollowRatio(6, 10, 5), 3);
    Vurev::Constant::scaleX = Vurev::Constant::scaleY = 1;
}

TEST(StorageActorCollection, LooksSeatsUpByIdAndName) {
    auto& store = Vurev::StorageActorCollection::Instance();
    store.ClearList();
    store.AddStorageActorCollection(nullptr, "a", "Ann", 3);
    store.AddStorageActorCollection(nullptr, "a", "Again", 4);
    EXPECT_EQ(store.GetSittingIdById("a"), 3);  // the first entry
    EXPECT_EQ(store.GetSittingIdById("zz"), 1);
    EXPECT_EQ(store.FindPosActorByName("Nobody"), nullptr);
    store.ClearList();
    EXPECT_TRUE(store.listActor.empty());
}

}  // namespace
