// Bullets meeting fish through the engine's trigger contacts, the lock ray of a target turn and
// the offline computer players' volleys, in a joined room on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShotRoomFixture.h"
#include "fish_b/support/HeadlessEffectViews.h"
#include "fish_b/support/HeadlessFishUI.h"
#include "fish_b/logic/TouchManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"

namespace Vantora {
namespace {

using Platform::GameObject;
using Platform::Vector2;
using Testing::FakeOffline;
using Testing::Message;
using Testing::Player;
using Testing::ShotRoomTest;

// The stand-in's bodies: bullets under the room's "Bullets" (round triggers), fish labels under
// its "Fish" (round bodies).
class BodyRoomTest : public ShotRoomTest, public IFishViewFactory {
protected:
    BodyRoomTest() {
        table_ = GameObject::Create("Room");
        fishNode_ = GameObject::Create("Fish", table_);
        HeadlessEffectViews::Build(table_);
        RoomViews::Install({RoomViews::InGamePanel(), RoomViews::Seats(), RoomViews::Popups(),
                            RoomViews::MessageController(), this, RoomViews::Effects()});
        views.screen = SCREEN_CODE::INGAME;
    }
    ~BodyRoomTest() override { RoomViews::Uninstall({nullptr, nullptr, nullptr, nullptr, this, nullptr}); }
    std::unique_ptr<IFishUI> CreateFishUI() override { return std::make_unique<HeadlessFishUI>(fishNode_); }

    // A body that is not a fish's, at `x`.
    GameObject* Rock(float x) {
        auto* rock = GameObject::Create("Rock", table_);
        rock->GetTransform()->SetLocalPosition({x, 0, 0});
        rock->AddComponent<Platform::CircleCollider2D>()->SetRadius(50);
        return rock;
    }

    GameObject* table_ = nullptr;
    GameObject* fishNode_ = nullptr;
};

TEST_F(BodyRoomTest, BulletsMeetFishThroughTheEnginesContacts) {
    // The bullet's body (radius 10) sits at the gun's start (0, 0) without moving; a fish body
    // has radius 30.
    struct Case {
        const char* what;
        float fishX;
        bool shocked;
        int32_t target;  // the bullet's locked fish: -1, or a live fish elsewhere
        bool hit;
    } cases[] = {
        {"on the fish", 0, false, -1, true},
        {"just inside the reach", 35, false, -1, true},
        {"just outside", 45, false, -1, false},
        {"a shocked fish has no body", 0, true, -1, false},
        {"a bullet locked on another fish passes", 0, false, 900, false},
    };
    AddFish(900, 3, 600);
    int32_t id = 0;
    for (const auto& c : cases) {
        Fish* fish = AddFish(++id, 3, c.fishX);
        ASSERT_TRUE(fish && fish->FishUI() && fish->FishUI()->Body()) << c.what;
        if (c.shocked) fish->SetFishSockWare();
        network.sent.clear();
        Fire(c.target);
        Step();
        Step();
        EXPECT_EQ(SentCodes(), c.hit ? std::vector<std::string>{"6"} : std::vector<std::string>{}) << c.what;
        if (c.hit) {
            EXPECT_EQ(*Requests()[0].table.Get<std::string>(1), std::to_string(id) + ",1,25") << c.what;
        }
        EXPECT_EQ(room_->bulletCollection.List().empty(), c.hit) << c.what;
        room_->bulletCollection.RemoveALlBullet();
        room_->fishCollection.KillFish(id);
        Step();
    }
    // A body that is not a fish's is no fish, nor is an untagged collider under a fish's body
    // (here a shocked fish, whose own body is off); the bullets' bodies go with their bullets.
    Rock(0);
    Fish* shocked = AddFish(++id, 3, 0);
    shocked->SetFishSockWare();
    GameObject::Create("Glow", shocked->FishUI()->Body())->AddComponent<Platform::CircleCollider2D>()->SetRadius(50);
    network.sent.clear();
    Fire();
    Step();
    Step();
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(room_->bulletCollection.List().size(), 1u);
    room_->bulletCollection.RemoveALlBullet();
    Step();
    EXPECT_EQ(table_->Find("Bullets")->ChildCount(), 0u);
}

TEST_F(BodyRoomTest, TheLockRayTakesTheFishUnderThePointInATargetTurn) {
    AddFish(1, 3, 0);
    AddFish(2, 5, 300);
    Rock(600);
    TouchManager* touch = TouchManager::instance;
    ASSERT_NE(touch, nullptr);
    MainActor& me = *room_->mainActor;
    const auto locked = [&] {
        for (const auto& s : room.Live())
            if (s.peerId == "me") return s.locked;
        return -2;
    };
    // Outside a target turn a press locks nothing.
    me.HandleCheckFishTarget({0, 0});
    EXPECT_EQ(touch->GetFishTarget(), -1);
    me.ChangeTurnTarget(true);
    struct Step {
        Vector2 point;
        int32_t lock;
    } steps[] = {
        {{0, 0}, 1},
        {{20, 20}, 1},
        {{150, 200}, 1},  // empty water keeps the lock
        {{300, 0}, 2},    // another fish moves it
        {{600, 0}, 2},    // a body that is no fish keeps it
    };
    for (const auto& s : steps) {
        me.HandleCheckFishTarget(s.point);
        EXPECT_EQ(touch->GetFishTarget(), s.lock) << s.point.x << "," << s.point.y;
        EXPECT_EQ(locked(), s.lock) << s.point.x << "," << s.point.y;
    }
}

TEST_F(BodyRoomTest, ATargetTurnLocksThePressedFishAndFiresOnlyAtItOnTheCanvas) {
    holder->GameData->GameParameter.emplace().BulletVelocity = 500;
    holder->GameData->GameParameter->NormalShootingVelocity = 2000;
    // Joined again now that the fire control is there: the own actor takes its hooks.
    Handle(Testing::Join({Player("me", 2, 5000), Player("other", 3, 7000)}, Player("me", 2, 5000)));
    room_ = Room();
    AddFish(1, 3, 0);
    AddFish(2, 5, 300);
    TouchManager& touch = *TouchManager::instance;
    touch.normalShootingMs = 2000;
    double now = 50;
    // A short press, then a second later the release: one shot at most (one each 2 s).
    const auto press = [&](Vector2 at) {
        TouchInput in;
        in.pointerDown = in.hitsFireControl = true;
        in.pointer = in.worldPointer = at;
        touch.Update(SCREEN_CODE::INGAME, in, now += 5);
        TouchInput up;
        up.pointerUp = true;
        touch.Update(SCREEN_CODE::INGAME, up, now + 1);
    };
    // The server opens the asked-for turn: a press on fish 2 locks it and fires at it alone.
    room_->AskTurnTarget();
    Handle(Message(29, {{1, std::string("me")}}));
    EXPECT_TRUE(touch.isTurnTarget);
    press({300, 0});
    EXPECT_EQ(touch.GetFishTarget(), 2);
    ASSERT_EQ(room_->bulletCollection.List().size(), 1u);
    EXPECT_EQ(room_->bulletCollection.List()[0]->bulletProperties.fishIdTarget, 2);
    EXPECT_EQ(SentCodes(), std::vector<std::string>{"4"});
    // Off the canvas the locked fish is not fired at.
    room_->fishCollection.KillFish(2);
    AddFish(3, 5, 700);
    press({700, 0});
    EXPECT_EQ(touch.GetFishTarget(), 3);
    EXPECT_EQ(room_->bulletCollection.List().size(), 1u);
    // The turn's end drops the mode and the lock.
    Handle(Message(30, {{1, std::string("me")}}));
    EXPECT_FALSE(touch.isTurnTarget);
    EXPECT_EQ(touch.GetFishTarget(), -1);
}

TEST_F(ShotRoomTest, ComputerPlayersFireAboutEveryOtherVolleyWhileTheyCanPay) {
    TouchManager touch;
    touch.autoShootingMs = 250;
    holder->GameData->GameParameter.emplace().BulletVelocity = 500;
    views.screen = SCREEN_CODE::OFFLINE;
    FakeOffline offline;
    AddFish(1, 3, 0);
    AddFish(2, 3, 100);
    auto record = std::make_shared<ActorProperties>();
    record->peerId = "demo";
    record->nickName = "Demo 2";
    record->sittingId = 5;
    record->currentGunID = 1;
    record->money = 5000;
    record->isBoot = true;
    room_->HandleCreateOtherActor(record);
    Actor* demo = room_->actorCollection.GetActorByPlayerId("demo");
    ASSERT_NE(demo, nullptr);
    double now = 100;
    const auto volleys = [&](int n) {
        offline.calls.clear();
        for (int i = 0; i < n; ++i, now += 0.25) touch.Update(SCREEN_CODE::OFFLINE, {}, now);
        return static_cast<int>(offline.calls.size());
    };
    // About half of 200 volleys fire, each a bullet of the computer's seat reported for that seat.
    const int fired = volleys(200);
    EXPECT_GT(fired, 70);
    EXPECT_LT(fired, 130);
    EXPECT_TRUE(std::all_of(offline.calls.begin(), offline.calls.end(), [](const std::string& c) { return c == "shot 5 5"; }));
    EXPECT_EQ(room_->bulletCollection.List().size(), static_cast<size_t>(fired));
    EXPECT_TRUE(std::all_of(room_->bulletCollection.List().begin(), room_->bulletCollection.List().end(),
                            [](const auto& b) { return b->bulletProperties.sittingId == 5 && b->bulletProperties.isMainActor; }));
    // Too little money, or no fish for auto fire: nothing.
    demo->SetInGameBalance(99);
    EXPECT_EQ(volleys(20), 0);
    demo->SetInGameBalance(5000);
    room_->fishCollection.RemoveALlFish();
    EXPECT_EQ(volleys(20), 0);
    // Not on the game screen; and gone once the computer has left.
    AddFish(3, 3, 0);
    AddFish(4, 3, 100);
    for (int i = 0; i < 20; ++i, now += 0.25) touch.Update(SCREEN_CODE::INGAME, {}, now);
    EXPECT_TRUE(offline.calls.empty());
    room_->HandleOtherPlayerExit(*record);
    EXPECT_EQ(volleys(20), 0);
}

}  // namespace
}  // namespace Vantora
