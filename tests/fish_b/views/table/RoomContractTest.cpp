// The table views as the room model calls them: the seat's and gun's calls through the room's
// view contracts, the gun's kick, the gun change's real route (request 7 online, the local
// server offline), and the bodies: a bullet's per-gun trigger box meeting a fish's box through
// the engine's contacts reaches the room's bullets.
#include <gtest/gtest.h>

#include <cmath>

#include "TableRoomFixture.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/Bullet.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/SyncTimeControl.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/logic/VurevGameLogic.h"
#include "fish_b/logic/FakeNetwork.h"
#include "fish_b/logic/RoomFixture.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/FishUI.h"
#include "fish_b/views/table/KillElectricFishUI.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Input.h"

namespace FishBTable {
namespace {

using Vantora::ActorUI;
using Vantora::FISH_STATUS;
using Vantora::GunUI;

class RecordingOffline : public Vantora::ILogicOffline {
public:
    RecordingOffline() { Vantora::LogicOffline::Bind(this); }
    ~RecordingOffline() override { Vantora::LogicOffline::Unbind(this); }
    void ListenShot(const std::string&, int32_t, int32_t) override {}
    void ListenHitFish(const std::string&, int32_t, int32_t) override {}
    void ListenHitJackpot(const std::string&, int32_t) override {}
    void ListenHitElectricFish(const std::string&, const std::vector<int32_t>&, const std::vector<int32_t>&,
                               int32_t) override {}
    void ListenHitDoubleFish(const std::string&, int32_t) override {}
    void ListenChangeGun(int32_t newGunId, int32_t sittingId) override { changes.push_back({newGunId, sittingId}); }
    std::vector<std::pair<int32_t, int32_t>> changes;
};

class RoomContractTest : public TableFixture {};

TEST_F(RoomContractTest, SeatCallsReachThePanel) {
    Vantora::Actor& own = Seat(2, 2, "Me", 5000, 1);
    Vantora::IActorUI* seat = own.ActorUI();
    ASSERT_NE(seat, nullptr);
    ActorUI* panel = Panel(2);
    ASSERT_NE(panel, nullptr);

    // Prices by gun id: the first matching slot, an unknown id at slot 1's price.
    for (auto [gun, price] : {std::pair{9, 1000}, {4, 400}, {77, 100}, {0, 100}})
        EXPECT_EQ(seat->GetMoneyPerShotByCurrentGunId(gun), price) << gun;

    seat->ShowEffectKillElectricFish(1234567);
    ASSERT_NE(panel->killElectricUI, nullptr);
    EXPECT_TRUE(panel->killElectricUI->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf(panel->killElectricUI->textValueKillFish), "1.234.567");
    seat->ShowEffectKillJackpot();
    EXPECT_TRUE(panel->imgEffectKillJackpot->GetGameObject()->ActiveSelf());

    // The button press through the contract: the next gun asked for, the gun unchanged.
    seat->ChangeGunButtonClick(true);
    EXPECT_EQ(route.sent, (std::vector<int32_t>{2}));
    EXPECT_EQ(own.Properties().currentGunID, 1);
}

TEST_F(RoomContractTest, GunCallsAimTurnAndGiveTheMuzzle) {
    Vantora::Actor& own = Seat(2, 2);
    Vantora::IGunUI* gun = own.GunUI();
    ASSERT_NE(gun, nullptr);
    GunUI* view = Gun(2);
    ASSERT_NE(view, nullptr);
    auto angle = [&] { return view->GetTransform()->LocalEulerAngles().z; };

    // Auto aim at a point of the gun container: the own gun sits at (-235, -300).
    gun->GunLookAtAuto(-235, 100, 0);
    EXPECT_NEAR(angle(), 0, 1e-3);
    gun->GunLookAtAuto(-335, -300, 0);
    EXPECT_NEAR(angle(), 90, 1e-3);
    gun->RotationByKeyBoard(false, 10);  // pointing left: no further left
    EXPECT_NEAR(angle(), 90, 1e-3);
    gun->RotationByKeyBoard(true, 10);
    EXPECT_NEAR(angle(), 80, 1e-3);
    gun->GunLookAtAuto(-235, 100, 0);
    gun->RotationByKeyBoard(true, 10);
    EXPECT_NEAR(angle(), 350, 1e-3);
    ASSERT_NE(gun->GetTransFire(), nullptr);
    EXPECT_EQ(gun->GetTransFire(), view->fireImg->GetTransform());

    // The pointer through the main camera (one world unit a pixel, centred): the gun is at
    // screen (405, 60). Level with the gun turns it, strictly below does not.
    auto* camera = GameObject::Create("MainCamera")->AddComponent<Platform::Camera>();
    camera->SetOrthographicSize(360);
    struct Case {
        Platform::Vector2 pointer;
        float angle;
    };
    const Case cases[] = {{{505, 60}, 270}, {{305, 160}, 45}, {{505, 59}, 45}, {{405, 300}, 0}};
    for (const auto& c : cases) {
        Platform::Input::Current().NotePointer(c.pointer, false);
        gun->GunLookAt();
        EXPECT_NEAR(angle(), c.angle, 1e-3) << c.pointer.x << "," << c.pointer.y;
    }
    Platform::Destroy(camera->GetGameObject());
}

TEST_F(RoomContractTest, EachShotKicksTheGunAlongItsBarrelAndBack) {
    Vantora::Actor& own = Seat(2, 2);
    GunUI* view = Gun(2);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->tweenScaleGun, nullptr);
    auto* image = view->imgGun->GetTransform();
    own.EffectShootingOtherPlayer(0, 1);
    RunFor(0.05, 0.01);
    EXPECT_NEAR(image->LocalScale().y, 0.85f, 0.02f);
    EXPECT_NEAR(image->LocalScale().x, 1, 1e-4);
    RunFor(0.15, 0.01);
    EXPECT_NEAR(image->LocalScale().y, 1, 1e-4);
}

TEST_F(RoomContractTest, TheRealRouteSendsRequestSevenOnlineAndAsksTheLocalServerOffline) {
    Vantora::GunChangeRoute::Uninstall(&route);
    Vantora::Testing::FakeNetwork network;
    network.connected = true;
    RecordingOffline offline;
    Vantora::Actor& own = Seat(5, 5, "Me", 5000, 9);
    ActorUI* panel = Panel(5);
    ASSERT_NE(panel, nullptr);

    panel->btnGunUp->OnClick().Invoke();
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent[0].code, Vantora::REQUEST_CODE::MST_CLIENT_CHANGE_TYPE_GUN);
    ASSERT_NE(network.sent[0].table.Get<int32_t>(1), nullptr);
    EXPECT_EQ(*network.sent[0].table.Get<int32_t>(1), 1);
    EXPECT_TRUE(network.sent[0].reliable);

    screens.current = Vantora::SCREEN_CODE::OFFLINE;
    panel->btnGunDown->OnClick().Invoke();
    EXPECT_EQ(offline.changes, (std::vector<std::pair<int32_t, int32_t>>{{8, 5}}));
    EXPECT_EQ(network.sent.size(), 1u);
    // Nothing changed the gun but an answer would.
    EXPECT_EQ(own.Properties().currentGunID, 9);
}

class BodiesTest : public TableRoomFixture {};

TEST_F(BodiesTest, BulletsCarryTheirGunsTriggerBox) {
    struct Case {
        int32_t gun;
        Platform::Vector2 size, offset;
    };
    const Case cases[] = {{1, {36, 81}, {0, 27}}, {9, {40, 130}, {0, -30}}, {8, {75, 65}, {0, 0}}, {77, {36, 81}, {0, 27}}};
    for (const auto& c : cases) {
        Vantora::Bullet* bullet = Fire(c.gun, -500);
        ASSERT_NE(bullet->BulletUI(), nullptr);
        GameObject* body = bullet->BulletUI()->Body();
        ASSERT_NE(body, nullptr) << c.gun;
        EXPECT_EQ(body->Parent(), room->Find("Bullets"));
        auto* box = body->GetComponent<Platform::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->IsTrigger());
        EXPECT_EQ(box->Size(), c.size) << c.gun;
        EXPECT_EQ(box->Offset(), c.offset) << c.gun;
        // Turned along its flight: to the right is 270.
        EXPECT_NEAR(body->GetTransform()->LocalEulerAngles().z, 270, 1e-3);
        logic->bulletCollection.RemoveBullet(bullet);
    }
}

TEST_F(BodiesTest, TheEnginesContactOfTheBodiesIsTheBulletsHit) {
    Vantora::Fish* fish = AddFish(7, 0);
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(fish->FishUI(), nullptr);
    ASSERT_NE(fish->FishUI()->Body(), nullptr);
    // Far off: the bullet flies on without a hit.
    Fire(1, -500);
    RunFor(0.2, 0.02);
    EXPECT_TRUE(Hits().empty());
    EXPECT_EQ(logic->bulletCollection.List().size(), 1u);
    // It reaches the fish's box: one hit naming the fish, the bullet gone.
    RunFor(0.8, 0.02);
    ASSERT_EQ(Hits().size(), 1u);
    EXPECT_EQ(Hits()[0].substr(0, 2), "7,") << Hits()[0];
    EXPECT_TRUE(logic->bulletCollection.List().empty());
}

TEST_F(BodiesTest, ADyingFishLetsBulletsThrough) {
    Vantora::Fish* fish = AddFish(8, 0);
    ASSERT_NE(fish, nullptr);
    fish->SetFishDie(Vantora::SyncTimeControl::Instance->GetCurrentTimeServer());
    ASSERT_EQ(fish->fishProperties.currentFishStatus, FISH_STATUS::PLAY_ANIMTION_DIE);
    Fire(1, -200);
    RunFor(0.6, 0.02);
    EXPECT_TRUE(Hits().empty());
    EXPECT_EQ(logic->bulletCollection.List().size(), 1u);
}

TEST_F(BodiesTest, AFishTemplateWithoutABodyIsPassedAndTheNextFishIsHit) {
    // Type 5's template lacks its hit box (and animators): that fish swims, bullets pass it.
    Platform::Resources::Current().AddTemplate(
        std::string(Vantora::PrefabManager::Root) + "InGame/Objects/Fish/Fish4" + Vantora::PrefabManager::TemplateSuffix,
        [](GameObject* holder) {
            auto* go = GameObject::Create("Fish4", holder);
            go->SetTag("Fish");
            return go;
        });
    Vantora::PrefabManager::Forget();
    Vantora::Fish* bare = AddFish(5, -300, 5);
    ASSERT_TRUE(bare && bare->FishUI());
    AddFish(6, 0);
    Fire(1, -500);
    RunFor(1.0, 0.02);
    ASSERT_EQ(Hits().size(), 1u);
    EXPECT_EQ(Hits()[0].substr(0, 2), "6,") << Hits()[0];
}

TEST_F(BodiesTest, TheLockMarkerRidesOnTheLockedFishAndComesHomeHidden) {
    Vantora::Fish* fish = AddFish(31, 100);
    ASSERT_NE(fish, nullptr);
    Vantora::IActorUI* seat = logic->mainActor->ActorUI();
    ActorUI* panel = Panel(2);
    ASSERT_TRUE(seat && panel);
    seat->LockFishTargetUI(*fish);
    ASSERT_NE(panel->itemLockFish, nullptr);
    EXPECT_TRUE(panel->itemLockFish->ActiveSelf());
    EXPECT_EQ(panel->itemLockFish->Parent(), room->Find("Fish/Fish31"));
    EXPECT_EQ(panel->itemLockFish->GetTransform()->LocalPosition(), Vantora::AppUtils::GetPositionLockIconByFishType(3));
    seat->HideItemLockFish();
    EXPECT_FALSE(panel->itemLockFish->ActiveSelf());
    EXPECT_EQ(panel->itemLockFish->Parent(), panel->GetGameObject());
}

}  // namespace
}  // namespace FishBTable
