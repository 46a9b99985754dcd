// The effects on the live table as the room shows them: each taken from its pool under the
// room's containers, run on its timer or its animation on the manual clock, and back in its pool.
#include <gtest/gtest.h>

#include "TableRoomFixture.h"
#include "fish_b/views/scene/ObjectPool.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/table/BoomUI.h"
#include "fish_b/views/table/KillElectricFishUI.h"
#include "fish_b/views/table/KillJackpotUI.h"
#include "fish_b/views/table/LuckyEnergyUI.h"
#include "fish_b/views/table/ScoreUI.h"
#include "fish_b/views/table/SnareUI.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"

namespace FishBTable {
namespace {

using Vantora::ObjectPool;
using Vantora::PrefabManager;

class TableEffectsTest : public TableRoomFixture {
protected:
    // Seats a second player, `other`, at seat 3 beside the local one at seat 2, then fills the
    // effect pools, so the pool counts in the tests start from a full state.
    TableEffectsTest() : TableRoomFixture({Vantora::Testing::Player("other", 3, 8000)}) {
        Vantora::ObjectPoolManager::Inst().CreateEffectInObjectPool();
    }
    Vantora::IEffectViews& Effects() { return *Vantora::RoomViews::Effects(); }
    // The active views T under the room's `container`.
    template <class T>
    std::vector<T*> Shown(const char* container) const {
        std::vector<T*> out;
        // Only direct children count, and inactive ones are skipped, so an effect that has ended
        // but still hangs under the container is left out. The container must exist.
        for (GameObject* child : room->Find(container)->Children())
            if (auto* view = child->GetComponent<T>(); view && child->ActiveSelf()) out.push_back(view);
        return out;
    }
    // Steps until the room has sent a hit (at most 2 s).
    void UntilHit() {
        // 100 steps of 0.02 s make the 2 s. Running out of time is silent, so the caller has to
        // check Hits() itself.
        for (int i = 0; i < 100 && Hits().empty(); ++i) Step(0.02);
    }
};

TEST_F(TableEffectsTest, AHitShowsTheGunsNetThatEndsWithItsAnimationBackInItsPool) {
    const int32_t nets = ObjectPool::CountPooled(PrefabManager::SnarePrefab());
    ASSERT_EQ(nets, Vantora::ObjectPoolManager::SNARE_AMOUNT);
    Vantora::Fish* fish = AddFish(7, 0);
    ASSERT_NE(fish, nullptr);
    Fire(3, -500);
    UntilHit();
    ASSERT_EQ(Hits().size(), 1u);
    auto shown = Shown<Vantora::SnareUI>("Bullets");
    ASSERT_EQ(shown.size(), 1u);
    auto* animator = shown[0]->GetGameObject()->GetComponent<Platform::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "AnimationNet3");
    // Between the fish and the bullet, on the fish's road.
    EXPECT_NEAR(shown[0]->GetTransform()->Position().y, 0, 1e-3);
    EXPECT_GT(shown[0]->GetTransform()->Position().x, -100);
    EXPECT_LT(shown[0]->GetTransform()->Position().x, fish->LocalPosition().x);
    EXPECT_EQ(ObjectPool::CountPooled(PrefabManager::SnarePrefab()), nets - 1);
    // The net is still up after 0.45 s and gone after 0.55 s. The count returning to `nets` shows
    // that it went back to the pool and was not merely hidden.
    RunFor(0.45, 0.05);
    EXPECT_EQ(Shown<Vantora::SnareUI>("Bullets").size(), 1u);
    RunFor(0.1, 0.05);
    EXPECT_TRUE(Shown<Vantora::SnareUI>("Bullets").empty());
    EXPECT_EQ(ObjectPool::CountPooled(PrefabManager::SnarePrefab()), nets);

    // A gun without a net plays none and its net is back at once.
    Effects().ShowFishNet({10, 10}, 12);
    EXPECT_TRUE(Shown<Vantora::SnareUI>("Bullets").empty());
    EXPECT_EQ(ObjectPool::CountPooled(PrefabManager::SnarePrefab()), nets);
}

TEST_F(TableEffectsTest, AKillsScoreFloatsAtTheFishAndTheReusedScoreEndsAgain) {
    // The score pool holds one copy: the second kill takes the same one back from the pool.
    for (auto [id, value, text] : {std::tuple{41, 1500, "1.500"}, std::tuple{42, 999, "999"}}) {
        AddFish(id, 120);
        logic->HandleKillFish(id, "me", 6000, value);
        auto shown = Shown<Vantora::ScoreUI>("Lightning");
        ASSERT_EQ(shown.size(), 1u) << id;
        EXPECT_EQ(TextOf(shown[0]->content), text);
        EXPECT_NEAR(shown[0]->GetTransform()->Position().x, 120, 1);
        // Up at 0.9 s and gone at 1.05 s in both rounds: the second round fails if the reused copy
        // keeps the time already run in the first.
        RunFor(0.9, 0.05);
        EXPECT_EQ(Shown<Vantora::ScoreUI>("Lightning").size(), 1u) << id;
        RunFor(0.15, 0.05);
        EXPECT_TRUE(Shown<Vantora::ScoreUI>("Lightning").empty()) << id;
        EXPECT_EQ(ObjectPool::CountPooled(PrefabManager::ScorePrefab()), 1) << id;
    }
}

TEST_F(TableEffectsTest, ExplosionsLastTheirAnimationsAndGoBack) {
    struct Case {
        int32_t type;
        float seconds;
    };
    // The big fish's explosion and the jackpot fish's normal one.
    for (auto [type, seconds] : {Case{15, 1.5f}, Case{1000, 1.0f}}) {
        // The ids come out as 65 for type 15 and 50 for type 1000, so the two fish do not clash.
        AddFish(50 + type % 100, 200, type);
        // The jackpot call names no fish, so the type 1000 fish just added must be on the table
        // for the explosion to appear at its x of 200.
        if (type == 1000) logic->HandleTakeJackpot("other", 9000, 200000);
        else logic->HandleKillFish(50 + type % 100, "me", 6000, 30000);
        auto shown = Shown<Vantora::BoomUI>("Bullets");
        ASSERT_EQ(shown.size(), 1u) << type;
        EXPECT_FLOAT_EQ(shown[0]->timeAnimation, seconds);
        EXPECT_NEAR(shown[0]->GetTransform()->LocalPosition().x, 200, 1);
        // Checks 0.1 s before the end and 0.05 s after it: 1.4 and 1.55 s for type 15, 0.9 and
        // 1.05 s for type 1000.
        RunFor(seconds - 0.1f, 0.05);
        EXPECT_EQ(Shown<Vantora::BoomUI>("Bullets").size(), 1u) << type;
        RunFor(0.15, 0.05);
        EXPECT_TRUE(Shown<Vantora::BoomUI>("Bullets").empty()) << type;
    }
}

TEST_F(TableEffectsTest, TheJackpotBannerShowsOnlyForTheLocalWinnerAndTheGlowOnTheWinnersSeat) {
    AddFish(60, 100, 1000);
    // The other player's win comes first, before any banner has been shown and while seat 2 is
    // still dark. After a local win, a banner or glow left over from it could not be told from a
    // wrong one.
    logic->HandleTakeJackpot("other", 9000, 700000);
    EXPECT_TRUE(Shown<Vantora::KillJackpotUI>("Banners").empty());
    EXPECT_TRUE(Panel(3)->imgEffectKillJackpot->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Panel(2)->imgEffectKillJackpot->GetGameObject()->ActiveSelf());

    AddFish(61, 100, 1000);
    logic->HandleTakeJackpot("me", 9000, 1500000);
    auto banners = Shown<Vantora::KillJackpotUI>("Banners");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(TextOf(banners[0]->textValueJackpot), "1.500.000");
    EXPECT_TRUE(Panel(2)->imgEffectKillJackpot->GetGameObject()->ActiveSelf());
    // The banner is up at 3.9 s and gone at 4.1 s, and its single copy is then in the pool again.
    RunFor(3.9, 0.05);
    EXPECT_EQ(Shown<Vantora::KillJackpotUI>("Banners").size(), 1u);
    RunFor(0.2, 0.05);
    EXPECT_TRUE(Shown<Vantora::KillJackpotUI>("Banners").empty());
    EXPECT_EQ(ObjectPool::CountPooled(PrefabManager::KillJackpotPrefab()), 1);
}

TEST_F(TableEffectsTest, ASecondChainPayoutShowsItsTotalAndRestartsTheTime) {
    Vantora::KillElectricFishUI* own = Panel(2)->killElectricUI;
    ASSERT_NE(own, nullptr);
    // The effect call takes a position, not a seat, so the local actor's position is what picks
    // panel 2. Panel 3 staying dark shows that only the matching seat reacts.
    const Platform::Vector2 seat = logic->SeatPosition(*logic->mainActor);
    Effects().ShowEffectKillElectricFish(seat, 800);
    EXPECT_TRUE(own->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TextOf(own->textValueKillFish), "800");
    EXPECT_FALSE(Panel(3)->killElectricUI->GetGameObject()->ActiveSelf());
    RunFor(1.0, 0.05);
    Effects().ShowEffectKillElectricFish(seat, 12500);
    EXPECT_EQ(TextOf(own->textValueKillFish), "12.500");
    // Without the restart the total would end 1.5 s after the first payout, half a second into
    // this wait.
    RunFor(1.4, 0.05);
    EXPECT_TRUE(own->GetGameObject()->ActiveSelf());  // 2.4 s after the first payout
    RunFor(0.15, 0.05);
    EXPECT_FALSE(own->GetGameObject()->ActiveSelf());
}

TEST_F(TableEffectsTest, LightningBallsAndLinesJoinTheChainUntilItIsCleared) {
    // Three fish in a chain give three balls and two lines, hence five children. One line runs 100
    // to the right, the other 50 upwards.
    Effects().ShowLightning(1, {{0, 0}, {100, 0}, {100, 50}}, 1);
    auto children = room->Find("Lightning")->Children();
    ASSERT_EQ(children.size(), 5u);
    // The lines first (beneath the balls), each from its fish to the next, turned towards it.
    GameObject* line = children[0];
    EXPECT_EQ(line->Name().rfind("LightingLine", 0), 0u) << line->Name();
    // An unrotated line points up, so one running right is turned to 270 degrees. Either line may
    // be the first child, which is why both angles pass and the expected length follows the angle.
    const bool right = std::abs(line->GetTransform()->LocalEulerAngles().z - 270) < 1e-3;
    const bool up = std::abs(line->GetTransform()->LocalEulerAngles().z) < 1e-3;
    EXPECT_TRUE(right || up);
    auto* image = line->GetComponentInChildren<Platform::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->GetTransform()->SizeDelta().y, 62);
    EXPECT_FLOAT_EQ(image->GetTransform()->SizeDelta().x, right ? 100 : 50);
    // The fish move on: the balls go with them and each line runs between its two again.
    Effects().MoveLightning(1, {{-40, 30}, {60, 30}, {60, 30 + 80}});
    std::vector<Platform::Vector3> balls;
    for (GameObject* child : room->Find("Lightning")->Children())
        if (child->Name().rfind("LightingLine", 0) != 0) balls.push_back(child->GetTransform()->LocalPosition());
    EXPECT_EQ(balls, (std::vector<Platform::Vector3>{{-40, 30, 0}, {60, 30, 0}, {60, 110, 0}}));
    for (GameObject* child : room->Find("Lightning")->Children()) {
        if (child->Name().rfind("LightingLine", 0) != 0) continue;
        const Platform::Vector3 from = child->GetTransform()->LocalPosition();
        const float length = child->GetComponentInChildren<Platform::Image>()->GetTransform()->SizeDelta().x;
        EXPECT_TRUE((from == Platform::Vector3{-40, 30, 0} && length == 100) ||
                    (from == Platform::Vector3{60, 30, 0} && length == 80))
            << from.x << "," << from.y << " " << length;
    }
    EXPECT_EQ(room->Find("Lightning")->Children()[0]->Name().rfind("LightingLine", 0), 0u);
    Effects().ClearLightning(1);
    // This loop also passes when no children are left, so the pool count after it is what proves
    // that the balls went back.
    for (GameObject* child : room->Find("Lightning")->Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
    EXPECT_EQ(ObjectPool::CountPooled(PrefabManager::LightingBallPrefab()), Vantora::ObjectPoolManager::LIGHTING_BALL_AMOUNT);
}

TEST_F(TableEffectsTest, LuckyEnergyFliesFromTheKillToTheX2Button) {
    GameObject* button = GameObject::Create("BtnX2", GameObject::Create("MiniGameX2", room));
    // From the start at (0, 0) the button is 50 away, as 30² + 40² = 50², which is the 50 in the
    // expected speed. It must exist before the call, because the speed is already set when the
    // call returns.
    button->GetTransform()->SetLocalPosition({30, 40, 0});
    Effects().EffectLuckyEnergy({0, 0});
    auto items = Shown<Vantora::LuckyEnergyUI>("Banners");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0]->speed, 50 * Vantora::LuckyEnergyUI::FACTOR_SPEED);
    // The flight ends between 7.4 and 7.55 s after the call.
    RunFor(7.4, 0.05);
    EXPECT_EQ(Shown<Vantora::LuckyEnergyUI>("Banners").size(), 1u);
    RunFor(0.15, 0.05);
    EXPECT_TRUE(Shown<Vantora::LuckyEnergyUI>("Banners").empty());
}

}  // namespace
}  // namespace FishBTable
