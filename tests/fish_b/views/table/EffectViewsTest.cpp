// The effect views on the clock: banners and their pool returns, the electric total, the net's
// state by gun, the score text, the lucky-energy flight, the explosion and the light ray.
#include <gtest/gtest.h>

#include <cmath>

#include "TableFixture.h"
#include "fish_b/views/scene/ObjectPool.h"
#include "fish_b/views/table/BoomUI.h"
#include "fish_b/views/table/KillJackpotUI.h"
#include "fish_b/views/table/LuckyEnergyUI.h"
#include "fish_b/views/table/ScoreUI.h"
#include "fish_b/views/table/SnareUI.h"
#include "fish_b/views/table/StartJackpotUI.h"
#include "fish_b/views/table/SunLightUI.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"

namespace FishBTable {
namespace {

using Vantora::ObjectPool;

// Plays each effect view on the manual clock and checks when it goes back to its pool. Pooled
// builds a template in code, makes a pool of one, hands out the copy and activates it, so a view
// starts in the state the game would give it. Timed views are checked just before and just after
// their expected end, which pins the duration to a narrow window. The light ray is not pooled and
// is followed through its states instead.
class EffectViewsTest : public TableFixture {
protected:
    // A pooled copy of a template carrying `T`, with a text or image child where asked.
    template <class T>
    T* Pooled(const char* name, const char* textChild = nullptr) {
        // The template stays inactive so that its own view does not start running. Only the copy
        // is activated.
        auto* prefab = GameObject::Create(name, nullptr, false);
        prefab->AddComponent<Platform::Image>();
        if (textChild) GameObject::Create(textChild, prefab)->AddComponent<Platform::Text>();
        prefab->AddComponent<T>();
        prefabs.push_back(prefab);
        // Without a pool the copy would be untracked and destroyed on return, and Returned could
        // not read it.
        ObjectPool::CreatePool(prefab, 1);
        GameObject* go = ObjectPool::Spawn(prefab, room);
        go->SetActive(true);
        return go->GetComponent<T>();
    }
    // A copy given back to its pool is switched off but stays alive, so its active flag tells
    // whether it has returned.
    static bool Returned(Platform::Component* view) { return !view->GetGameObject()->ActiveSelf(); }
    ~EffectViewsTest() override {
        // The templates are created without a parent, so nothing else in the scene takes them
        // along when it goes.
        for (auto* p : prefabs) Platform::Destroy(p);
    }
    std::vector<GameObject*> prefabs;
};

TEST_F(EffectViewsTest, BannersReturnToThePoolOnTheirTimers) {
    auto* coming = Pooled<Vantora::StartJackpotUI>("Coming");
    coming->Show();
    RunFor(6.9, 0.05);
    EXPECT_FALSE(Returned(coming));
    EXPECT_GE(coming->t, 0.3f);
    // The banner is still there after 6.9 seconds and gone after 8.1.
    RunFor(1.2, 0.05);
    EXPECT_TRUE(Returned(coming));
    EXPECT_TRUE(ObjectPool::IsSpawned(coming->GetGameObject()) == false);

    auto* win = Pooled<Vantora::KillJackpotUI>("Win", "TextValueJackpot");
    win->ShowEffect(25000000);
    EXPECT_EQ(TextOf(win->textValueJackpot), "25.000.000");
    // Checks at 3.9 and 4.1 seconds enclose the end of the win banner.
    RunFor(3.9, 0.05);
    EXPECT_FALSE(Returned(win));
    RunFor(0.2, 0.05);
    EXPECT_TRUE(Returned(win));

    auto* boom = Pooled<Vantora::BoomUI>("Boom");
    // The explosion lasts as long as this field says: still there at 1.2 seconds, gone at 1.35.
    boom->timeAnimation = 1.3f;
    boom->Show();
    RunFor(1.2, 0.05);
    EXPECT_FALSE(Returned(boom));
    RunFor(0.15, 0.05);
    EXPECT_TRUE(Returned(boom));
}

TEST_F(EffectViewsTest, ScoreShowsGroupedAmountsAndLeavesOnItsAnimationsCall) {
    // Dots group the digits in threes and the minus sign stays in front. One copy shows all four
    // values, so each call must replace the earlier text.
    const std::pair<int64_t, const char*> table[] = {{1000, "1.000"}, {999, "999"}, {0, "0"}, {-1234, "-1.234"}};
    auto* score = Pooled<Vantora::ScoreUI>("Score", "Text");
    for (auto [value, text] : table) {
        score->Show({5, 6, 0}, value);
        EXPECT_EQ(TextOf(score->content), text);
    }
    EXPECT_EQ(score->GetTransform()->Position(), (Vector3{5, 6, 0}));
    // The score has no timer in this test. It leaves when its animation raises an event with this
    // function name.
    Platform::AnimationEvent end;
    end.functionName = "Destroy";
    EXPECT_TRUE(score->OnAnimationEvent(end));
    EXPECT_TRUE(Returned(score));
}

TEST_F(EffectViewsTest, NetStateFollowsTheGun) {
    // Gun 1 has no number in its state name, 2 and 6 use the net name and 7 and 9 the gun name,
    // each with its number. Guns 0 and 10 have no state and give an empty text.
    const std::pair<int32_t, const char*> table[] = {{1, "AnimationNet"}, {2, "AnimationNet2"}, {6, "AnimationNet6"},
                                                     {7, "AnimationGun7"}, {9, "AnimationGun9"}, {10, ""}, {0, ""}};
    for (auto [gun, state] : table) EXPECT_EQ(Vantora::SnareUI::StateOf(gun), state) << gun;
    // The configured first gun plays "AnimationNet" whatever its number.
    Vantora::CONFIG::ConfigSetting->gun_id_1 = 21;
    // Gun 21 is outside the numbered range, so only the configured id can give it this state.
    EXPECT_EQ(Vantora::SnareUI::StateOf(21), "AnimationNet");

    auto* net = Pooled<Vantora::SnareUI>("Net");
    auto c = std::make_shared<Platform::AnimatorController>();
    c->states.resize(2);
    c->states[0].name = "Idle";
    c->states[1].name = "AnimationNet3";
    auto* animator = net->GetGameObject()->AddComponent<Platform::Animator>();
    animator->SetController(c);
    // Gun 10 has no state to play, so the animator must be left where it was, on Idle.
    net->Init({1, 2, 0}, 10);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    net->Init({1, 2, 0}, 3);
    EXPECT_EQ(animator->CurrentStateName(), "AnimationNet3");
    net->DestroySnare();
    EXPECT_TRUE(Returned(net));
}

TEST_F(EffectViewsTest, LuckyEnergyFlightTakesPointOneFiveSecondsPerUnit) {
    auto* item = Pooled<Vantora::LuckyEnergyUI>("Lucky");
    // The points are 10 units apart, so the flight takes 10 * 0.15 = 1.5 seconds, enclosed by the
    // checks at 1.45 and 1.55.
    item->Show({0, 0, 0}, {10, 0, 0});
    RunFor(1.45, 0.05);
    EXPECT_FALSE(Returned(item));
    EXPECT_GT(item->y, 0);  // bulges towards larger y
    RunFor(0.1, 0.05);
    EXPECT_TRUE(Returned(item));
}

TEST_F(EffectViewsTest, LightRayCyclesAndComesBackAtANewSize) {
    auto* go = GameObject::Create("SunLight", room, false);
    auto* image = GameObject::Create("Image", go)->AddComponent<Platform::Image>();
    auto* ray = go->AddComponent<Vantora::SunLightUI>();
    go->SetActive(true);
    // Seconds until the ray reaches `state`.
    auto until = [&](Vantora::LIGHT_STATE state) {
        const double start = engine.Time();
        // The limit of 12 seconds exceeds the longest wait of 10. The clock moves in steps of
        // 0.05, so a change is noticed up to one step late, which the tolerance of 0.06 allows
        // for.
        EXPECT_TRUE(RunUntil([&] { return ray->state == state; }, 12, 0.05));
        return engine.Time() - start;
    };
    // One cycle takes 10 + 4.5 + 4.5 = 19 seconds. Repeating it shows that the times and angles do
    // not drift and samples several sizes.
    for (int cycle = 0; cycle < 5; ++cycle) {
        EXPECT_NEAR(until(Vantora::LIGHT_STATE::GLOW), 10, 0.06);
        // The ray starts to glow fully transparent and is fully opaque when the blur begins.
        EXPECT_EQ(image->GetColor().a, 0);
        EXPECT_NEAR(until(Vantora::LIGHT_STATE::BLUR), 4.5, 0.06);
        EXPECT_FLOAT_EQ(image->GetTransform()->LocalEulerAngles().z, 30);
        EXPECT_EQ(image->GetColor().a, 1);
        EXPECT_NEAR(until(Vantora::LIGHT_STATE::NONE), 4.5, 0.06);
        const float s = image->GetTransform()->LocalScale().x;
        EXPECT_GE(s, 0.70f - 1e-6);
        EXPECT_LE(s, 0.99f + 1e-6);
        // Sizes are whole hundredths: 0.83 gives 83, while 0.835 would give 83.5 and fail.
        EXPECT_NEAR(s * 100, std::round(s * 100), 1e-3);
        EXPECT_FLOAT_EQ(image->GetTransform()->LocalEulerAngles().z, 60);
    }
}

}  // namespace
}  // namespace FishBTable
