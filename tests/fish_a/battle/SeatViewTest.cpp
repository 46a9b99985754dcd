// The seat views: gun pictures and prices by gun, the info panel's texts, the lucky-box button,
// the recoil, the flash and gun-change frames, the free-spin fill and the chat bubble.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "core/appcore/GameManager.h"
#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/InfoActorView.h"
#include "platform/engine/core/Transform.h"

namespace {

using FishTesting::BattleFixture;
using Vurev::ActorView;
using Vurev::InfoActorView;

class SeatViewTest : public BattleFixture {
protected:
    SeatViewTest() { Open(); }
    static std::string Text(const Platform::Handle<Platform::Text>& label) { return label.Get() ? label->GetText() : ""; }
    static bool Shown(const Platform::GameObject* go) { return go && go->ActiveSelf(); }
    static std::string Picture(const Platform::Handle<Platform::Image>& image) {
        return image.Get() && image->GetSprite() ? image->GetSprite()->name : "";
    }
    void FeatureTreasure(bool open) {
        auto data = *RivuDazaruApiConfig::Instance().gameData;
        data.LockFunction.IsOpenTreasure = open;
        RivuDazaruApiConfig::Instance().gameData = data;
    }
    bool TreasureButton() const { return Shown(logic->actors->infoActorViewArray[0]->btnOpenTreasure->GetGameObject()); }
};

TEST_F(SeatViewTest, GunIdsPickTheirPicturesAndPrices) {
    NumberGuns();  // the room's base money is 100
    const struct {
        int32_t gun, slot;
        const char *atGun, *onPanel;
        bool stockUnder;
    } cases[] = {
        {11, 0, "10 ", "1,000 ", false}, {12, 1, "20 ", "2,000 ", false}, {13, 2, "30 ", "3,000 ", true},
        {14, 3, "40 ", "4,000 ", true},  {17, 6, "70 ", "7,000 ", false}, {18, 7, "80 ", "8,000 ", true},
        {99, 0, "0 ", "0 ", false},  // unknown: slot 0's gun, free
    };
    ActorView* view = ViewOf(kMe);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gun);
        SeatOf(kMe)->ChangeGunType(c.gun);
        EXPECT_EQ(view->slot, c.slot);
        EXPECT_EQ(Picture(view->gunBarrel), "barrel_" + std::to_string(c.slot + 1));
        EXPECT_EQ(Text(view->moneyShootLabel), c.atGun);
        EXPECT_EQ(Text(PanelOf(kMe)->moneyShootLabel), c.onPanel);
        EXPECT_EQ(Shown(view->stockUnder->GetGameObject()), c.stockUnder);
        EXPECT_NE(Shown(view->stockAbove->GetGameObject()), c.stockUnder);
        EXPECT_EQ(view->gunBarrel->GetTransform()->LocalPosition(), view->posBarrel[static_cast<size_t>(c.slot)]);
    }
    // Offline guns 1 to 8, 8 the special gun.
    const int64_t offline[] = {500, 1000, 1500, 2500, 5000, 7500, 10000, 0};
    for (int32_t gun = 1; gun <= 8; ++gun) {
        SCOPED_TRACE(gun);
        view->ChangeGunImageOffline(gun);
        EXPECT_EQ(view->slot, gun - 1);
        EXPECT_EQ(ActorView::OfflineGunPrice(gun), offline[gun - 1]);
        EXPECT_EQ(Text(view->moneyShootLabel), Text(PanelOf(kMe)->moneyShootLabel));
        EXPECT_EQ(Shown(view->stockUnder->GetGameObject()), gun == 3 || gun == 4 || gun == 8);
    }
    EXPECT_EQ(Text(view->moneyShootLabel), "0 ");
}

TEST_F(SeatViewTest, ThePanelShowsMoneyNameBadgeAndAvatar) {
    InfoActorView* panel = PanelOf(kMe);
    EXPECT_EQ(Text(panel->namePlayerLabel), "Tester");
    EXPECT_EQ(Text(panel->moneyPlayerLabel), "125.000");
    SeatOf(kMe)->SetMoney(-5);
    EXPECT_EQ(Text(panel->moneyPlayerLabel), "0");
    const struct {
        const char *name, *shown;
    } names[] = {
        {"Trần Thị Á", "Trần Thị Á"},           // 10 letters, some of two and three bytes
        {"Trần Thị Án", "Trần Thị..."},         // 11: eight and "..."
        {"ABCDEFGHIJ", "ABCDEFGHIJ"}, {"ABCDEFGHIJK", "ABCDEFGH..."},
    };
    for (const auto& n : names) {
        panel->UpdateNamePlayer(n.name);
        EXPECT_EQ(Text(panel->namePlayerLabel), n.shown) << n.name;
    }
    panel->SetVip(3);
    EXPECT_FALSE(Shown(panel->iconVip.Get()));
    panel->SetVip(4);
    EXPECT_TRUE(Shown(panel->iconVip.Get()));
    EXPECT_EQ(Text(panel->vip), "pr14");  // the phrase key: no phrase table is loaded here

    auto* gm = Platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (int i = 0; i < 3; ++i) gm->AvatarSprites.push_back(Platform::Sprite::Make("avatar" + std::to_string(i), {10, 10}));
    for (const auto& [id, picture] : std::vector<std::pair<int, std::string>>{{2, "avatar2"}, {3, "avatar0"}, {-1, "avatar0"}}) {
        ViewOf(kMe)->SetAvatar(id, kMe);
        EXPECT_EQ(Picture(panel->avatar), picture) << id;
    }
    Platform::Destroy(gm->GetGameObject());
    Step();
    ViewOf(kMe)->SetAvatar(1, kMe);  // no avatar list: no picture, no throw
    EXPECT_EQ(Picture(panel->avatar), "");
}

TEST_F(SeatViewTest, TheLuckyBoxButtonFollowsTheLocalSeatsEnergyWithTheSwitchOn) {
    const struct {
        bool featureOn;
        const char* seat;
        float energy;
        bool button;
    } steps[] = {
        {false, kMe, 1.0f, false},  // the server's switch is off: untouched
        {true, kMe, 1.0f, true},    {true, kMe, 0.99f, false}, {true, kMe, 1.0f, true},
        {true, kOther, 0.2f, true},  // another seat's bar leaves the button alone
        {true, kMe, 0.5f, false},    {true, kOther, 1.0f, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.seat) + " " + std::to_string(s.energy));
        FeatureTreasure(s.featureOn);
        SeatOf(s.seat)->UpdateProgress(s.energy, s.seat);
        EXPECT_EQ(TreasureButton(), s.button);
        EXPECT_EQ(table->treasureShown, s.button);
        EXPECT_FLOAT_EQ(PanelOf(s.seat)->progress->FillAmount(), s.energy);
    }
}

TEST_F(SeatViewTest, RecoilFlashAndGunChangeRunOnTheClock) {
    ActorView* view = ViewOf(kMe);
    Platform::Transform* barrel = view->gunBarrel->GetTransform();
    const auto rest = view->listTweenShot[0], back = view->listTweenShot[1];
    view->PlayTweenScaleGun();
    RunFor(0.1);
    EXPECT_NEAR(barrel->LocalPosition().y, back.y, 0.5f);
    RunFor(0.12);
    EXPECT_NEAR(barrel->LocalPosition().y, rest.y, 0.01f);

    // Three flash pictures of 0.1 s: the last one shows a frame, then the flash hides. A flash
    // started again while one runs runs twice on the same fields and ends sooner.
    Vurev::FireGunControl* flash = view->fireGun.Get();
    const struct {
        double restartAfter, checkAfter;
        bool shown;
    } flashes[] = {{-1, 0.15, true}, {-1, 0.26, false}, {0.05, 0.13, false}, {0.05, 0.05, true}};
    for (const auto& f : flashes) {
        SCOPED_TRACE(f.checkAfter);
        flash->Show();
        if (f.restartAfter >= 0) {
            RunFor(f.restartAfter);
            flash->Show();
        }
        RunFor(f.checkAfter);
        EXPECT_EQ(Shown(flash->imageFire->GetGameObject()), f.shown);
        flash->Hide();
    }
    // The gun change: four pictures of 0.2 s, a new change starts from the first.
    Vurev::AnimationEffectGun* change = view->animationChangeGun.Get();
    change->ShowImage();
    RunFor(0.45);
    EXPECT_EQ(change->index, 2);
    change->ShowImage();
    EXPECT_EQ(change->index, 0);
    RunFor(0.5);
    EXPECT_TRUE(Shown(change->animationImage->GetGameObject()));
    RunFor(0.2);
    EXPECT_FALSE(Shown(change->animationImage->GetGameObject()));
}

TEST_F(SeatViewTest, TheFreeSpinFillBlinksNineStepsAndTheBubbleRestarts) {
    InfoActorView* panel = PanelOf(kMe);
    panel->UpdateProgress(0.2f);
    panel->UpdateProgressSpin(0, 0.65f);
    RunFor(0.12);  // the first step: a ninth of the gain, half seen
    EXPECT_NEAR(panel->progress->FillAmount(), 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(panel->progress->Alpha(), 0.5f);
    RunFor(1.0);
    EXPECT_FALSE(panel->playEffectUpdateSpin);
    EXPECT_NEAR(panel->progress->FillAmount(), 0.2f + 0.45f * 8 / 9, 1e-4);  // 8 of 9 steps, opaque
    EXPECT_FLOAT_EQ(panel->progress->Alpha(), 1.0f);
    // A lower value adds nothing but still blinks; the bar's value stops it where it is.
    panel->UpdateProgressSpin(0, 0.1f);
    RunFor(0.12);
    EXPECT_FLOAT_EQ(panel->progress->Alpha(), 0.5f);
    panel->UpdateProgress(0.3f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(panel->progress->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(panel->progress->Alpha(), 0.5f);

    // The bubble swings five times (2 s) and flies into the avatar (1 s); a second icon starts over.
    SeatOf(kMe)->ShowChatIcon(2);
    RunFor(1.0);
    EXPECT_EQ(panel->num, 2);
    SeatOf(kMe)->ShowChatIcon(3);
    EXPECT_EQ(panel->num, 0);
    EXPECT_EQ(Picture(panel->iconChat), "chat_surprise");
    RunFor(2.9);
    EXPECT_TRUE(Shown(panel->iconChat->GetGameObject()));
    RunFor(0.2);
    EXPECT_FALSE(Shown(panel->iconChat->GetGameObject()));
    for (int bad : {0, 9, -3}) SeatOf(kMe)->ShowChatIcon(bad);  // no such emoticon: nothing
    EXPECT_FALSE(Shown(panel->iconChat->GetGameObject()));
}

TEST_F(SeatViewTest, OnlyTheLocalPanelHasTheButtonsAndAFreedSeatGivesItsPanelBack) {
    InfoActorView* panel = PanelOf(kOther);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Shown(panel->GetGameObject()));
    EXPECT_EQ(Text(panel->namePlayerLabel), "Shark");
    // Only the local seat's panel has the gun buttons, its marker and the lucky-box button.
    EXPECT_FALSE(panel->btnAdd.Get() || panel->me.Get() || panel->btnOpenTreasure.Get());
    EXPECT_TRUE(Shown(PanelOf(kMe)->btnAdd->GetGameObject()));
    EXPECT_TRUE(Shown(PanelOf(kMe)->me.Get()));
    panel->ShowHighScoreJackpot(5000);
    logic->RemoveActor(kOther);
    EXPECT_FALSE(Shown(panel->GetGameObject()));
    EXPECT_FALSE(panel->hightScoreView->isTurnPlayJackpot);
}

}  // namespace
