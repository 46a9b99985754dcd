// The offline seats on the battle table's seat template: each drives its gun view (pictures and
// price by gun, the turn, flash and recoil of a shot) linked to its info panel, and goes back to
// the seat pool when it leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "OfflineFixture.h"
#include "fish_a/battle/Actor.h"
#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/InfoActorView.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/offline/OfflineConfig.h"

namespace {

using OfflineTesting::OfflineFixture;
using Vurev::ActorView;
using Vurev::OfflineActor;

class OfflineSeatViewTest : public OfflineFixture {
protected:
    OfflineSeatViewTest() {
        logic->Init();
        logic->ClearFish();
        Computer()->isAutoShooting = false;  // only the test's shots
    }
    static ActorView* Gun(const OfflineActor* seat) { return seat ? seat->actorView.Get() : nullptr; }
    static std::string Price(int32_t gun) { return Vurev::AppUtils::FormatMoneyInfo(ActorView::OfflineGunPrice(gun)); }
    // The gun view shows gun `gun`: its picture slot, the stock side and the price at the gun and
    // on the seat's panel.
    static void ExpectGun(const OfflineActor* seat, int32_t gun) {
        const ActorView* view = Gun(seat);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->slot, gun - 1);
        EXPECT_EQ(view->stockUnder->GetGameObject()->ActiveSelf(), gun == 3 || gun == 4 || gun == 8);
        EXPECT_EQ(view->gunBarrel->GetSprite(), view->barrelImg[static_cast<size_t>(gun - 1)]);
        EXPECT_EQ(view->moneyShootLabel->GetText(), Price(gun));
        ASSERT_TRUE(seat->panel);
        EXPECT_EQ(seat->panel->moneyShootLabel->GetText(), Price(gun));
    }
    size_t SeatsOut() const { return Vurev::ObjectPool::GetSpawned(logic->prefabs->gun).size(); }
};

TEST_F(OfflineSeatViewTest, EachSeatIsAPooledSeatTemplateCopyShowingItsGunOnItsPanel) {
    const struct {
        OfflineActor* seat;
        Vurev::InfoActorView* panel;
        int32_t gun;
        float angle;
    } seats[] = {{Me(), logic->infoActorView.Get(), 1, -45}, {Computer(), logic->infoActorViewAI.Get(), 3, 135}};
    for (const auto& s : seats) {
        ASSERT_TRUE(s.seat);
        SCOPED_TRACE(s.seat->property.peerId);
        EXPECT_TRUE(Vurev::ObjectPool::IsSpawned(s.seat->GetGameObject()));
        EXPECT_EQ(Gun(s.seat), s.seat->GetGameObject()->GetComponent<ActorView>());
        EXPECT_FALSE(s.seat->GetGameObject()->GetComponent<Vurev::Actor>()->Enabled());  // the online seat stays off
        EXPECT_EQ(s.seat->panel.Get(), s.panel);
        EXPECT_EQ(Gun(s.seat)->infoActorView.Get(), s.panel);
        EXPECT_FLOAT_EQ(s.seat->GetTransform()->LocalEulerAngles().z, s.angle);
        ExpectGun(s.seat, s.gun);
    }
    EXPECT_EQ(SeatsOut(), 2u);
    // A gun change shows the new gun's pictures and price, the free gun 8 included.
    for (int32_t gun : {2, 4, 7, 8, 1}) {
        SCOPED_TRACE(gun);
        Me()->ChangeGunType(gun);
        ExpectGun(Me(), gun);
    }
}

TEST_F(OfflineSeatViewTest, AFiredShotTurnsTheGunAndPlaysItsFlashAndRecoilARefusedOneNothing) {
    OfflineActor* me = Me();
    ActorView* view = Gun(me);
    ASSERT_TRUE(view);
    const Platform::Vector3 at = me->GetTransform()->LocalPosition();
    const Platform::Vector3 target{at.x + 300, at.y + 300, 0};
    const int32_t flashes = view->fireGun->shown;
    ASSERT_TRUE(logic->Shoot(me, target));
    EXPECT_NEAR(me->GetTransform()->LocalEulerAngles().z, -45, 0.01f);  // up along (300, 300)
    EXPECT_EQ(view->fireGun->shown, flashes + 1);
    Platform::Transform* barrel = view->gunBarrel->GetTransform();
    const auto rest = view->listTweenShot[0], back = view->listTweenShot[1];
    RunFor(0.1);
    EXPECT_NEAR(barrel->LocalPosition().y, back.y, 0.5f);
    RunFor(0.12);
    EXPECT_NEAR(barrel->LocalPosition().y, rest.y, 0.01f);

    // The computer's automatic shot turns its own gun towards the fish.
    control->HandleUpdateFish(FishRecord(700, 3));
    Step();
    ASSERT_TRUE(logic->GetFishById(700));
    const int32_t aiFlashes = Gun(Computer())->fireGun->shown;
    ASSERT_TRUE(logic->CreateBulletAuto(Computer()));
    EXPECT_EQ(Gun(Computer())->fireGun->shown, aiFlashes + 1);

    // Without the money for the gun nothing turns or flashes.
    me->SetBalance(0);
    const float angle = me->GetTransform()->LocalEulerAngles().z;
    EXPECT_FALSE(logic->Shoot(me, {at.x - 300, at.y + 10, 0}));
    EXPECT_FLOAT_EQ(me->GetTransform()->LocalEulerAngles().z, angle);
    EXPECT_EQ(view->fireGun->shown, flashes + 1);
}

TEST_F(OfflineSeatViewTest, ALeavingSeatGoesBackToThePoolUnlinkedAndAReturningComputerGetsItsPanelAgain) {
    OfflineActor* ai = Computer();
    ActorView* view = Gun(ai);
    ai->ChangeGunType(5);
    control->HandleUpdateFish(FishRecord(701, 3));
    Step();
    ASSERT_TRUE(logic->CreateBulletAuto(ai));
    // The seat's first flash shows, with the frames of the gun chosen before it.
    ASSERT_TRUE(view->fireGun->imageFire->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->fireGun->imageFire->GetSprite(), view->fireGun->guns[4].front());
    Platform::GameObject* copy = ai->GetGameObject();

    control->HandleResponseOtherExitRoom(Vurev::OfflineConfig::OFFLINE_PEER_ID_AI);
    EXPECT_FALSE(Computer());
    EXPECT_EQ(SeatsOut(), 1u);
    EXPECT_FALSE(Vurev::ObjectPool::IsSpawned(copy));
    EXPECT_FALSE(view->fireGun->imageFire->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->infoActorView);
    EXPECT_FALSE(logic->infoActorViewAI->GetGameObject()->ActiveSelf());

    logic->CreateAIJoinRoom();
    ASSERT_TRUE(Computer());
    EXPECT_EQ(Computer()->GetMoney(), 10000);
    EXPECT_EQ(Gun(Computer())->infoActorView.Get(), logic->infoActorViewAI.Get());
    EXPECT_TRUE(logic->infoActorViewAI->GetGameObject()->ActiveSelf());
    ExpectGun(Computer(), Computer()->property.currentGunID);
    EXPECT_EQ(SeatsOut(), 2u);

    control->HandleResponseLeaveRoom();
    EXPECT_EQ(SeatsOut(), 0u);
    EXPECT_FALSE(logic->infoActorView->GetGameObject()->ActiveSelf());
}

}  // namespace
