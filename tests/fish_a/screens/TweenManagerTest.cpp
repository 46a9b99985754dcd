// The tween manager: start values written at call time, the timed list's recycle times and its
// one-object-a-frame walk, and how the loop settings reach the engine.
#include <gtest/gtest.h>

#include <optional>

#include "fish_a/battle/ObjectPool.h"
#include "fish_a/screens/TweenManager.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using Platform::Ease;
using Platform::GameObject;
using Platform::LoopType;
using Platform::Vector3;
using Vurev::TweenManager;
using Vurev::TweenType;
using Vurev::TWEEN_LOOP;

// Runs a manager on a live engine and compares what PlayTween does at the call with what later
// frames do. A fresh manager is built for each test. The tests start tweens on objects of their
// own, advance simulated time with Step and RunFor, then read the transform, the manager's
// effectCollection list or the engine's own tween. The last bool given to PlayTween decides
// whether the object is listed for removal, so the tests about motion alone mostly pass false to
// keep their objects alive.
class TweenManagerTest : public Platform::Testing::EngineTest {
protected:
    TweenManagerTest() { manager = GameObject::Create("Tweens")->AddComponent<TweenManager>(); }
    static GameObject* Object(const char* name, Vector3 at = {}) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetLocalPosition(at);
        return object;
    }
    // The size check is an EXPECT because gtest's ASSERT macros cannot be used in a function that
    // returns a value.
    static Platform::TweenCore& OnlyTween(GameObject* object) {
        auto tweens = Platform::Tweens::TweensOf(object->GetTransform());
        EXPECT_EQ(tweens.size(), 1u);
        return *tweens.at(0).Core();
    }
    TweenManager* manager = nullptr;
};

TEST_F(TweenManagerTest, AStartValueIsShownAtOnceAndTheMoveBeginsAfterTheDelay) {
    GameObject* given = Object("Given", {0, 0, 0});
    // From 100 to 200 in 1 s after a delay of 1 s. The object stands at 0, so reading 100 straight
    // after the call shows that the start value was written by the call itself and not by the
    // first frame of the move.
    manager->PlayTween(given->GetTransform(), TweenType::localPosition, Vector3{100, 0, 0}, Vector3{200, 0, 0}, 1.f,
                       1.f, false);
    EXPECT_FLOAT_EQ(given->GetTransform()->LocalPosition().x, 100);  // before any frame
    GameObject* read = Object("Read", {30, 0, 0});
    // This overload takes no start value: the move begins where the object stands, from 30 to 130,
    // with no delay.
    manager->PlayTween(read->GetTransform(), TweenType::localPosition, Vector3{130, 0, 0}, 1.f, false);
    EXPECT_FLOAT_EQ(read->GetTransform()->LocalPosition().x, 30);  // nothing moves at call time

    // 0.9 s is still inside the 1 s delay, so the object must hold its start value.
    RunFor(0.9, 0.1);
    EXPECT_FLOAT_EQ(given->GetTransform()->LocalPosition().x, 100);
    RunFor(0.6, 0.1);  // 0.5 s into the move, linear
    EXPECT_NEAR(given->GetTransform()->LocalPosition().x, 150, 0.5);
    EXPECT_NEAR(read->GetTransform()->LocalPosition().x, 130, 1e-3);  // done after 1 s
}

TEST_F(TweenManagerTest, TwoLegsOfOneObjectEachStartFromTheirOwnStartValue) {
    // The coin flight: a first leg now, a second leg after a delay, both played at once.
    GameObject* coin = Object("Coin");
    // The first leg fills 0 to 0.4 s and the second starts at 0.7 s, so the coin rests at x 10 in
    // between. The second call also writes its start value at once, yet x is 5 at 0.2 s: the
    // running first leg sets the position again in its frame.
    manager->PlayTween(coin->GetTransform(), TweenType::position, Vector3{0, 0, 0}, Vector3{10, 0, 0}, 0.4f, 0.f,
                       false);
    // Passing true lists the coin for 1 + 0.7 = 1.7 s, which is later than the 1.2 s this test
    // reaches, so the coin still exists at the last check.
    manager->PlayTween(coin->GetTransform(), TweenType::position, Vector3{10, 0, 0}, Vector3{10, 20, 0}, 1.f, 0.7f,
                       true);
    Step(0.2);
    EXPECT_NEAR(coin->GetTransform()->Position().x, 5, 1e-3);
    RunFor(0.3, 0.1);
    EXPECT_NEAR(coin->GetTransform()->Position().x, 10, 1e-3);
    RunFor(0.7, 0.1);  // 1.2 s: half of the second leg
    EXPECT_NEAR(coin->GetTransform()->Position().y, 10, 0.5);
}

// Time in the list is plays times duration, plus the delay and the extra time once each. Three
// restarts of 2 s give 6 + 0.5 + 0.25 = 6.75 s. Without a loop kind the count is ignored, so even
// -1 means one play. A looping tween with count -1 has no end and is not listed.
TEST_F(TweenManagerTest, TheTimedListHoldsEachObjectForItsWholeTweenTime) {
    const struct {
        const char* name;
        TWEEN_LOOP loop;
        int countLoop;
        bool destroy;
        std::optional<float> listed;  // seconds in the list; none: not listed
    } cases[] = {
        {"plain", TWEEN_LOOP::NONE, -1, true, 2.f + 0.5f + 0.25f},
        {"no loop whatever the count", TWEEN_LOOP::NONE, 3, true, 2.75f},
        {"three restarts", TWEEN_LOOP::Restart, 3, true, 3 * 2.f + 0.5f + 0.25f},
        {"two yoyos", TWEEN_LOOP::Yoyo, 2, true, 2 * 2.f + 0.75f},
        {"endless", TWEEN_LOOP::Restart, -1, true, std::nullopt},
        {"not destroyed", TWEEN_LOOP::NONE, -1, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // The rows share one manager, so an entry left by the row before would break the check for
        // a single entry. No frame runs in this loop, which is why the durations can be compared
        // undiminished.
        manager->effectCollection.Clear();
        GameObject* object = Object(c.name);
        // The 0.25 before the two scales is the extra time added to the object's stay in the list;
        // 2 and 0.5 are the duration and the delay.
        manager->PlayTween(object->GetTransform(), TweenType::localScale, 0.25f, Vector3{1, 1, 1}, Vector3{2, 2, 2}, 2.f,
                           0.5f, Ease::Linear, 0, c.loop, c.countLoop, false, "", c.destroy);
        if (!c.listed) {
            EXPECT_TRUE(manager->effectCollection.list.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(manager->effectCollection.list.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(manager->effectCollection.list[0].duration, *c.listed) << c.name;
        EXPECT_EQ(manager->effectCollection.list[0].obj.Get(), object) << c.name;
    }
}

TEST_F(TweenManagerTest, AnObjectGoesBackToItsPoolWhenItsTimeIsOver) {
    GameObject* tmpl = GameObject::Create("CoinTemplate");
    Vurev::ObjectPool::CreatePool(tmpl, 1);
    GameObject* coin = Vurev::ObjectPool::Spawn(tmpl);
    // Duration and delay add up to 1 s in the list. The checks stand on both sides of it, at 0.9 s
    // and 1.1 s.
    manager->PlayTween(coin->GetTransform(), TweenType::localPosition, Vector3{0, 0, 0}, Vector3{5, 0, 0}, 0.5f, 0.5f,
                       true);
    RunFor(0.9, 0.1);
    EXPECT_TRUE(coin->ActiveSelf());
    RunFor(0.2, 0.1);
    EXPECT_FALSE(coin->ActiveSelf());
    // A count of 1 shows that the coin went back to its template's pool instead of being
    // destroyed.
    EXPECT_EQ(Vurev::ObjectPool::CountPooled(tmpl), 1);
    EXPECT_TRUE(manager->effectCollection.list.empty());
}

TEST_F(TweenManagerTest, TwoEntriesExpiringInOneFrameLeaveInConsecutiveFramesTheLaterFirst) {
    GameObject* first = Object("First");
    GameObject* second = Object("Second");
    manager->PlayTween(first->GetTransform(), TweenType::localPosition, Vector3{1, 0, 0}, 0.5f, true);
    manager->PlayTween(second->GetTransform(), TweenType::localPosition, Vector3{1, 0, 0}, 0.5f, true);
    // Handles are used because the objects get destroyed during the test: a handle then yields
    // null, where the raw pointer would dangle.
    Platform::Handle<GameObject> a(first), b(second);
    Step(0.25);
    Step(0.25);  // both run out in this frame: the walk from the end takes the second
    // A step of zero length lets the destruction finish without taking time off the entry that
    // remains.
    Step(0);     // destruction settles
    EXPECT_TRUE(a.Get());
    EXPECT_FALSE(b.Get());
    ASSERT_EQ(manager->effectCollection.list.size(), 1u);
    // The first step left 0.25 s on both entries. In the second the walk removed the later one and
    // stopped there, so the earlier entry kept its 0.25 s and needs another 0.25 s step to leave.
    EXPECT_FLOAT_EQ(manager->effectCollection.list[0].duration, 0.25f);  // not counted in that frame
    Step(0.25);
    Step(0);
    EXPECT_FALSE(a.Get());
    EXPECT_TRUE(manager->effectCollection.list.empty());
}

TEST_F(TweenManagerTest, TheManagerHandsItsLoopSettingToTheEngineAsOneLess) {
    const struct {
        TWEEN_LOOP loop;
        int loops;  // the engine's count (1: no loops set)
        LoopType kind;
    } cases[] = {
        {TWEEN_LOOP::NONE, 1, LoopType::Restart},
        {TWEEN_LOOP::Restart, 3, LoopType::Restart},
        {TWEEN_LOOP::Yoyo, 3, LoopType::Yoyo},
        {TWEEN_LOOP::Incremental, 3, LoopType::Incremental},
    };
    for (const auto& c : cases) {
        GameObject* object = Object("Looped");
        // The count is 3 in each row. The looping kinds pass it on as 3, while NONE leaves the
        // engine at a single play. The new object per row keeps OnlyTween from seeing the tween of
        // an earlier row.
        manager->PlayTween(object->GetTransform(), TweenType::localPosition, Vector3{1, 0, 0}, 1.f, c.loop, 3, false);
        const Platform::TweenCore& core = OnlyTween(object);
        EXPECT_EQ(core.loops, c.loops) << static_cast<int>(c.loop);
        EXPECT_EQ(core.loopType, c.kind) << static_cast<int>(c.loop);
    }
}

TEST_F(TweenManagerTest, KillingAGroupStopsNothingSoANoticeSlideRunsToItsEnd) {
    GameObject* notice = Object("Notice", {600, 0, 0});
    manager->PlayTween(notice->GetTransform(), TweenType::localPosition, Vector3{-600, 0, 0}, 2.f, "notify", false);
    Step(1);
    // Both kill calls come halfway through the 2 s slide. Had either stopped it, the notice would
    // stay short of -600 at 2.1 s.
    manager->KillTween("notify");
    manager->KillTween(0);
    RunFor(1.1, 0.1);
    EXPECT_NEAR(notice->GetTransform()->LocalPosition().x, -600, 1e-3);
    EXPECT_TRUE(manager->effectCollection.list.empty());
    EXPECT_TRUE(TweenManager::IsLoop(TWEEN_LOOP::Yoyo));
    EXPECT_FALSE(TweenManager::IsLoop(TWEEN_LOOP::NONE));
}

TEST_F(TweenManagerTest, PropertiesAreReadAndWrittenByName) {
    GameObject* object = Object("Named", {1, 2, 3});
    Platform::Transform* t = object->GetTransform();
    TweenManager::ResetToStart(t, "localScale", {2, 2, 2});
    TweenManager::ResetToStart(t, "rotation", {0, 0, 45});
    TweenManager::ResetToStart(t, "size", {9, 9, 9});  // not a property: nothing written
    EXPECT_FLOAT_EQ(TweenManager::GetStartValue(t, "localPosition").y, 2);
    EXPECT_FLOAT_EQ(TweenManager::GetStartValue(t, "localScale").x, 2);
    EXPECT_FLOAT_EQ(TweenManager::GetStartValue(t, "rotation").z, 45);
    EXPECT_FLOAT_EQ(TweenManager::GetStartValue(t, "size").x, 0);
    // Neither the unknown name nor the other two writes touched the position; reading the unknown
    // name gave 0 as well.
    EXPECT_FLOAT_EQ(t->LocalPosition().x, 1);
}

TEST_F(TweenManagerTest, TheTablesTakeTheManagerAsTheirTweenService) {
    TweenManager::Install();
    GameObject* node = GameObject::Create("Table");
    Vurev::ITweenService* service = Vurev::ITweenService::AddTo(node);
    EXPECT_EQ(service, node->GetComponent<TweenManager>());
    // The maker is static and outlives the test, so clearing it also undoes Install for the tests
    // that follow. Without a maker AddTo gives null, even though the node already carries a
    // manager.
    Vurev::ITweenService::maker = nullptr;
    EXPECT_EQ(Vurev::ITweenService::AddTo(node), nullptr);
}

}  // namespace
