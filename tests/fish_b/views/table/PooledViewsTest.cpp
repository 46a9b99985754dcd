// The fish, bullet and coin views: animator speeds, hit and death feedback, hit boxes on and off,
// the bullet's picture and box, and the coin strip with its loop wait.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/views/scene/ObjectPoolManager.h"
#include "fish_b/views/table/BulletUI.h"
#include "fish_b/views/table/CoinUI.h"
#include "fish_b/views/table/FishUI.h"
#include "fish_b/views/tween/WaitLoopCoin.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Image.h"

namespace FishBTable {
namespace {

using Platform::Animator;
using Platform::AnimatorController;

Platform::AnimatorState State(const char* name) {
    Platform::AnimatorState state;
    state.name = name;
    state.loop = true;
    return state;
}

// States "Swim" and "Hit" (entered by the trigger "hit"), with a "die" flag when `withDie`.
std::shared_ptr<const AnimatorController> Controller(bool withHit, bool withDie) {
    auto c = std::make_shared<AnimatorController>();
    c->states = {State("Swim"), State("Hit")};
    // Both states exist either way; without the parameter and its transition an animator has no
    // route from "Swim" to "Hit".
    if (withHit) {
        c->parameters.push_back({"hit", Platform::AnimatorParameterType::Trigger});
        c->transitions.push_back({"Swim", "Hit", {{Platform::AnimatorCondition::Mode::If, "hit"}}});
    }
    if (withDie) c->parameters.push_back({"die", Platform::AnimatorParameterType::Bool});
    return c;
}

class PooledViewsTest : public TableFixture {
protected:
    // A fish object with animators on children named in order, each with the given parameters.
    GameObject* FishObject(const std::vector<std::string>& names, bool withHit = true) {
        auto* go = GameObject::Create("FishN", room);
        // The root carries a collider besides the one on each child, so three names give four
        // colliders.
        go->AddComponent<Platform::BoxCollider2D>();
        for (const auto& name : names) {
            auto* child = GameObject::Create(name, go);
            // The images start red so that a later reset to white can be told from a colour nobody
            // touched.
            child->AddComponent<Platform::Image>()->SetColor({1, 0, 0, 1});
            child->AddComponent<Animator>()->SetController(Controller(withHit && name != "Effect", name == "Fish"));
            child->AddComponent<Platform::BoxCollider2D>();
        }
        return go;
    }
    Animator* AnimatorOf(GameObject* go, const std::string& child) { return go->Find(child)->GetComponent<Animator>(); }

    Vantora::Fish fish{Vantora::FishProperties{}, nullptr};
};

// A speed is matched by the animator's place among all animators, not by its place among the
// "Fish" ones, and the others stay at 1. With "Effect" then "Fish" and speeds {150, 150}, the fish
// takes entry 1 and the result is {1, 150}. An empty list changes nothing.
TEST_F(PooledViewsTest, SpeedListIsIndexedByAnimatorPosition) {
    struct Case {
        std::vector<std::string> names;
        std::vector<float> speeds;
        std::vector<float> expected;
    };
    const Case table[] = {
        {{"Effect", "Fish"}, {150, 150}, {1, 150}},
        {{"Fish", "Effect", "Flash"}, {3, 7, 9}, {3, 1, 1}},
        // A "Fish" animator beyond the list keeps its speed.
        {{"Effect", "Flash", "Fish"}, {4, 5}, {1, 1, 1}},
        {{"Fish", "Fish"}, {}, {1, 1}},
    };
    for (const auto& c : table) {
        GameObject* go = FishObject(c.names);
        auto* view = go->AddComponent<Vantora::FishUI>();
        view->Setup(fish);
        view->SetSpeedAnimation(c.speeds);
        // A fatal check, because the loop below indexes the animators by the expected count.
        ASSERT_EQ(view->animators.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(view->animators[i]->Speed(), c.expected[i]) << i;
        Platform::Destroy(go);
    }
}

TEST_F(PooledViewsTest, HitDeathAndReuse) {
    GameObject* go = FishObject({"Fish", "Effect", "Flash"});
    auto* view = go->AddComponent<Vantora::FishUI>();
    view->Setup(fish);
    EXPECT_EQ(view->colliders.size(), 4u);
    view->SetSpeedAnimation({3, 3, 3});
    // A hit changes the animators differently: "Fish" keeps its speed of 3, "Flash" goes to 2, and
    // "Effect" stays at 1.
    view->ChangeFishImageCollision();
    EXPECT_FLOAT_EQ(AnimatorOf(go, "Fish")->Speed(), 3);
    EXPECT_FLOAT_EQ(AnimatorOf(go, "Effect")->Speed(), 1);
    EXPECT_FLOAT_EQ(AnimatorOf(go, "Flash")->Speed(), 2);
    // The trigger is only taken up when the animators update, so the states are read after a step.
    Step();
    EXPECT_EQ(AnimatorOf(go, "Flash")->CurrentStateName(), "Hit");
    EXPECT_EQ(AnimatorOf(go, "Fish")->CurrentStateName(), "Hit");
    EXPECT_EQ(AnimatorOf(go, "Effect")->CurrentStateName(), "Swim");  // declares no "hit"

    view->SetAnimationDie();
    for (auto* c : view->colliders) EXPECT_FALSE(c->Enabled());
    for (auto* a : view->animators) EXPECT_FLOAT_EQ(a->Speed(), 1);
    EXPECT_TRUE(AnimatorOf(go, "Fish")->GetBool("die"));

    // Reuse is restored in two parts: by the end of ClearFishUI the "die" flag is off and the
    // flash is white, and the following Setup must leave the colliders that death switched off
    // enabled again.
    view->ClearFishUI();
    EXPECT_FALSE(AnimatorOf(go, "Fish")->GetBool("die"));
    EXPECT_EQ(go->Find("Flash")->GetComponent<Platform::Image>()->GetColor(), (Platform::Color{1, 1, 1, 1}));
    view->Setup(fish);
    for (auto* c : view->colliders) EXPECT_TRUE(c->Enabled());
    view->TurnOffCollider();
    for (auto* c : view->colliders) EXPECT_FALSE(c->Enabled());
}

TEST_F(PooledViewsTest, FishFromTheRoomGetTheirViewAndGoBackToThePool) {
    Vantora::FishProperties record;
    record.fishId = 11;
    record.fishType = 3;
    Vantora::Fish live(record, nullptr);
    Vantora::ObjectPoolManager::Inst().CreateFishInObjectPool();
    auto* factory = Vantora::RoomViews::FishViews();
    ASSERT_NE(factory, nullptr);
    auto view = factory->CreateFishUI();
    view->Setup(live);
    auto* field = room->Find("Fish");
    ASSERT_EQ(field->GetComponentsInChildren<Vantora::FishUI>().size(), 1u);
    view->SetPose({12, 34}, 90, {1, 1, 1});
    auto* fishUI = field->GetComponentsInChildren<Vantora::FishUI>()[0];
    EXPECT_EQ(fishUI->GetTransform()->LocalPosition(), (Vector3{12, 34, 0}));
    EXPECT_EQ(fishUI->fishProperties.fishId, 11);
    // Changing the status on the fish is followed by an explicit StatusChanged, which takes no
    // argument; after it the dying fish must no longer be hittable.
    live.fishProperties.SetFishStatus(Vantora::FISH_STATUS::PLAY_ANIMTION_DIE);
    view->StatusChanged();
    for (auto* c : fishUI->colliders) EXPECT_FALSE(c->Enabled());
    view->Dispose();
    // The object is still read after Dispose: it is switched off and kept for the pool, not
    // destroyed.
    EXPECT_FALSE(fishUI->GetGameObject()->ActiveSelf());
}

TEST_F(PooledViewsTest, BulletTakesItsGunsPictureAndBox) {
    struct Case {
        int32_t gun;
        std::string picture;
        Platform::Vector2 size, offset;
    };
    const Case table[] = {{9, "Gun09_Bullet", {40, 130}, {0, -30}},
                          {8, "Gun08_Bullet", {75, 65}, {0, 0}},
                          {77, "Gun01_Bullet", {36, 81}, {0, 27}}};
    auto* go = GameObject::Create("Bullet", room);
    go->AddComponent<Platform::Image>();
    auto* box = go->AddComponent<Platform::BoxCollider2D>();
    auto* view = go->AddComponent<Vantora::BulletUI>();
    // One view is set up three times in a row, so each Setup must replace the picture and box left
    // by the previous gun. Id 77 falls back to gun 1's.
    for (const auto& c : table) {
        Vantora::BulletProperties b;
        b.gunType = c.gun;
        view->Setup(b, {-235, -300, 0});
        EXPECT_EQ(view->imgBullet->SpriteName(), c.picture);
        EXPECT_EQ(box->Size(), c.size) << c.gun;
        EXPECT_EQ(box->Offset(), c.offset) << c.gun;
        EXPECT_EQ(go->GetTransform()->Position(), (Vector3{-235, -300, 0}));
    }
}

TEST_F(PooledViewsTest, CoinStripTurnsAndLoopsAfterItsWait) {
    for (int index : {0, 4}) {
        auto* go = GameObject::Create("Coin", room);
        auto* image = GameObject::Create("Image", go);
        image->AddComponent<Platform::Image>();
        auto c = std::make_shared<AnimatorController>();
        c->states = {State("Appear")};
        c->parameters.push_back({"loop", Platform::AnimatorParameterType::Bool});
        auto* animator = image->AddComponent<Animator>();
        animator->SetController(c);
        auto* relay = image->AddComponent<Vantora::WaitLoopCoin>();
        auto* coin = go->AddComponent<Vantora::CoinUI>();
        coin->Init(false, index);
        EXPECT_EQ(coin->currentIndexTexture, 0);
        // The index is the number of Wait calls that pass before looping starts. With index 4 the
        // first four calls leave "loop" off and the fifth sets it; with index 0 this loop is
        // skipped and the first call sets it.
        for (int call = 1; call <= index; ++call) {
            relay->Wait();
            EXPECT_FALSE(animator->GetBool("loop")) << index << " after " << call;
        }
        relay->Wait();
        EXPECT_TRUE(animator->GetBool("loop")) << index;
        Platform::Destroy(go);
    }
    auto* go = GameObject::Create("Coin", room);
    GameObject::Create("Image", go)->AddComponent<Platform::Image>();
    auto* coin = go->AddComponent<Vantora::CoinUI>();
    coin->Init(true, 0);
    EXPECT_EQ(coin->imageCoin->SpriteName(), "Coin02_1");
    std::vector<int> seen;
    // Each 0.12 s turn moves the strip on by one picture. It has 13 pictures, so index 12 is
    // followed by 0, and the fourteenth turn ends at index 1. The silver names count from 1, which
    // makes that "Coin02_2".
    for (int i = 0; i < 14; ++i) {
        RunFor(0.12, 0.06);
        seen.push_back(coin->currentIndexTexture);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1}));
    EXPECT_EQ(coin->imageCoin->SpriteName(), "Coin02_2");
}

TEST_F(PooledViewsTest, CoinBurstsFlyToTheSeatAndGoBackToTheirPool) {
    // A gold coin straight to the seat, a silver one, and a jackpot coin that bursts out first.
    Vantora::CoinFlight gold{{0, 0}, {}, {-300, -400}, 0.2f, 0.4f, 0, 0, true};
    Vantora::CoinFlight silver = gold;
    silver.gold = false;
    // This coin spends 0.5 s moving out to (100, 50), waits there until 0.6 s, then takes 0.4 s to
    // the seat. At 0.1 s it is a fifth of the way out, at (20, 10). The straight coins wait 0.2 s
    // and fly for 0.4 s, so at 0.4 s they are half way, at (-150, -200).
    Vantora::CoinFlight burst{{0, 0}, {100, 50}, {-300, -400}, 0.6f, 0.4f, 0, 0.5f, true};
    Vantora::RoomViews::Effects()->ShowCoins({gold, silver, burst});
    auto coins = room->Find("Coins")->GetComponentsInChildren<Vantora::CoinUI>();
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(coins[0]->imageCoin->SpriteName(), "Coin_0");
    EXPECT_EQ(coins[1]->imageCoin->SpriteName(), "Coin02_1");
    EXPECT_EQ(coins[2]->numWait, 2);  // its place in the burst
    // Handles are kept instead of the view pointers because a copy may be gone after its flight;
    // the later checks accept either a null handle or an inactive object.
    const Platform::Handle<GameObject> copies[3] = {Platform::Handle<GameObject>(coins[0]->GetGameObject()),
                                                    Platform::Handle<GameObject>(coins[1]->GetGameObject()),
                                                    Platform::Handle<GameObject>(coins[2]->GetGameObject())};
    auto at = [&](int i) { return copies[i].Get()->GetTransform()->LocalPosition(); };
    // A tolerance of 2 is tighter than one 0.01 s step of a flight to the seat, which covers 10
    // units in y (400 in 0.4 s), so a flight running a step early or late fails.
    auto near = [](Vector3 a, Vector3 b) { return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2; };
    struct Moment {
        double t;
        Vector3 first, third;
    };
    const Moment moments[] = {
        {0.1, {0, 0, 0}, {20, 10, 0}},            // waiting; bursting out
        {0.4, {-150, -200, 0}, {80, 40, 0}},      // half way; nearly out
        {0.55, {-262.5, -350, 0}, {100, 50, 0}},  // nearly there; out, waiting
    };
    double now = 0;
    for (const auto& m : moments) {
        // The moments are absolute times in rising order, so only the difference from the previous
        // one is run.
        RunFor(m.t - now, 0.01);
        now = m.t;
        EXPECT_TRUE(near(at(0), m.first)) << m.t << ": " << at(0).x << ", " << at(0).y;
        EXPECT_TRUE(near(at(2), m.third)) << m.t << ": " << at(2).x << ", " << at(2).y;
    }
    // The straight ones are back in the pool once their flight is over; the jackpot coin is half
    // way to the seat.
    RunFor(0.25, 0.01);
    for (int i : {0, 1}) EXPECT_TRUE(!copies[i].Get() || !copies[i].Get()->ActiveSelf()) << i;
    ASSERT_TRUE(copies[2].Get() && copies[2].Get()->ActiveSelf());
    // At 0.8 s the jackpot coin is 0.2 s into its 0.4 s flight, midway between (100, 50) and
    // (-300, -400).
    EXPECT_TRUE(near(at(2), {-100, -175, 0})) << at(2).x << ", " << at(2).y;
    // This takes the clock to 1.1 s, past the jackpot coin's end at 0.6 + 0.4 = 1.0 s.
    RunFor(0.3, 0.01);
    for (const auto& copy : copies) EXPECT_TRUE(!copy.Get() || !copy.Get()->ActiveSelf());
}

}  // namespace
}  // namespace FishBTable
