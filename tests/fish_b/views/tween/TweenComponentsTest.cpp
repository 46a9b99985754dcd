// The tween components of the game's templates: playing, finish callbacks, paths, replays at
// random intervals and particle restarts.
#include <gtest/gtest.h>

#include <set>

#include "fish_b/views/tween/PlayParticleByTime.h"
#include "fish_b/views/tween/PlayTweenByTime.h"
#include "fish_b/views/tween/VantoraTweenPathPosition.h"
#include "fish_b/views/tween/VantoraTweenPathScale.h"
#include "fish_b/views/tween/VantoraTweenPosition.h"
#include "fish_b/views/tween/VantoraTweenRoration.h"
#include "fish_b/views/tween/VantoraTweenScale.h"
#include "fish_b/views/tween/WaitLoopCoin.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using Vantora::EASE_TYPE;
using Vantora::TWEEN_LOOP;

// Each test below builds its own component through Make and moves the manual clock with RunFor, so
// the waits are worked out from the durations set in that test.
class TweenComponents : public Platform::Testing::EngineTest {
protected:
    // A component of type T on a new object, set up by `configure` before it wakes.
    template <class T>
    T* Make(const std::function<void(T&)>& configure) {
        // Created inactive so that nothing wakes in AddComponent. The fields set by `configure`,
        // playOnAwake and loop among them, are in place when SetActive(true) wakes the component;
        // set any later, they would miss the wake.
        auto* go = GameObject::Create("Tweened", nullptr, false);
        auto* c = go->AddComponent<T>();
        configure(*c);
        go->SetActive(true);
        return c;
    }
};

TEST_F(TweenComponents, CreationSetsThePropertyNameAndTheLoopFlag) {
    // No time passes between Make and the checks, so the property name and loop flag have to be
    // settled by the wake itself.
    auto* move = Make<Vantora::VantoraTweenPosition>([](auto& c) { c.playOnAwake = false; c.loop = TWEEN_LOOP::Yoyo; });
    auto* turn = Make<Vantora::VantoraTweenRoration>([](auto& c) { c.playOnAwake = false; });
    auto* scale = Make<Vantora::VantoraTweenPathScale>([](auto& c) { c.playOnAwake = false; });
    EXPECT_EQ(move->propName, "localPosition");
    EXPECT_TRUE(move->isLoop);
    EXPECT_EQ(move->loopType, Platform::LoopType::Yoyo);
    EXPECT_EQ(turn->propName, "rotation");
    EXPECT_FALSE(turn->isLoop);
    EXPECT_EQ(scale->propName, "localScale");
}

TEST_F(TweenComponents, PlaysByItselfOnlyWithPlayOnAwake) {
    for (bool onAwake : {true, false}) {
        auto* move = Make<Vantora::VantoraTweenPosition>([&](auto& c) {
            c.playOnAwake = onAwake;
            c.to = {10, 0, 0};
            c.duration = 0.2f;
            c.type = EASE_TYPE::LINEAR;
        });
        // 0.3 s outlasts the 0.2 s move, so x is 10 if the wake started it and still 0 if not. The
        // explicit play after it ends at 10 in both cases, because `to` is a position and not an
        // offset.
        RunFor(0.3);
        EXPECT_EQ(move->GetTransform()->LocalPosition().x, onAwake ? 10.f : 0.f);
        move->PlayTween();
        RunFor(0.3);
        EXPECT_EQ(move->GetTransform()->LocalPosition().x, 10.f);
    }
}

TEST_F(TweenComponents, APendingCallbackRunsOnceAtTheNextCompletion) {
    auto* scale = Make<Vantora::VantoraTweenScale>([](auto& c) {
        c.playOnAwake = false;
        c.to = {2, 2, 2};
        c.duration = 0.2f;
        c.resetToStart = true;
        c.from = {1, 1, 1};
    });
    int calls = 0;
    scale->PlayTween([&] { ++calls; });
    RunFor(0.1);
    scale->PlayTween();  // no callback given: the pending one stays
    // The clock is now at 0.25 s. The first play ends at 0.2 s and takes the callback with it,
    // while the second, begun at 0.1 s, ends only at 0.3 s. By 0.45 s that one has completed too,
    // with no callback left to run.
    RunFor(0.15);
    EXPECT_EQ(calls, 1);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenComponents, ACallbackThatPlaysAgainWithANewCallbackLosesIt) {
    auto* move = Make<Vantora::VantoraTweenPosition>([](auto& c) {
        c.playOnAwake = false;
        c.to = {5, 0, 0};
        c.duration = 0.1f;
    });
    bool second = false;
    int first = 0;
    move->PlayTween([&] {
        ++first;
        // The inner play starts from within the completion of the outer one. Its 0.1 s move has
        // ample time to end in the 0.5 s run, so `second` staying false means its callback was
        // dropped, not that it is still waiting. Chained plays therefore can't rely on a callback
        // handed over here.
        move->PlayTween([&] { second = true; });
    });
    RunFor(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(second);
}

TEST_F(TweenComponents, AScalePathCompletesAfterItsLegsAndDelayThenCallsBack) {
    auto* path = Make<Vantora::VantoraTweenPathScale>([](auto& c) {
        c.playOnAwake = false;
        c.points = {{2, 2, 2}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}};
        c.listDuration = {0.1f, 0.1f, 0.1f};
        // The delay comes once, before the first leg: 0.2 + 3 × 0.1 = 0.5 s in all.
        c.startDelay = 0.2f;
        c.type = EASE_TYPE::LINEAR;
    });
    bool done = false;
    path->PlayTween([&] { done = true; });
    RunFor(0.3, 0.01);
    EXPECT_NEAR(path->GetTransform()->LocalScale().x, 2, 1e-3);  // the first leg's end
    // At 0.48 s the last leg is still running; the next 0.04 s pass the end at 0.5 s. The fine
    // 0.01 s steps keep both checks on their own side of it.
    RunFor(0.18, 0.01);
    EXPECT_FALSE(done);
    RunFor(0.04, 0.01);
    EXPECT_TRUE(done);
    EXPECT_EQ(path->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(TweenComponents, ARelativePathOffsetsEachLegFromWhereItStarts) {
    auto* path = Make<Vantora::VantoraTweenPathPosition>([](auto& c) {
        c.playOnAwake = false;
        c.isRelative = true;
        c.points = {{10, 0, 0}, {0, 10, 0}};
        c.listDuration = {0.1f, 0.1f};
    });
    // Moved after the wake and before the play, so the start must be read when playing. From (1,
    // 1) the first leg leads to (11, 1) and the second to (11, 11); offsets taken from the path's
    // start would end at (1, 11).
    path->GetTransform()->SetLocalPosition({1, 1, 0});
    path->PlayTween();
    RunFor(0.3, 0.01);
    EXPECT_EQ(path->GetTransform()->LocalPosition(), (Vector3{11, 11, 0}));
}

TEST_F(TweenComponents, APathWithTooFewDurationsStopsAtTheFirstPointWithout) {
    auto* path = Make<Vantora::VantoraTweenPathPosition>([](auto& c) {
        c.playOnAwake = false;
        c.points = {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        // Durations pair with points by index. Points two and three have none, so the path ends at
        // (10, 0, 0) instead of jumping on or reusing the first duration.
        c.listDuration = {0.1f};
    });
    path->PlayTween();
    RunFor(0.5, 0.01);
    EXPECT_EQ(path->GetTransform()->LocalPosition(), (Vector3{10, 0, 0}));
}

TEST_F(TweenComponents, ResetTweenActsOnlyWhenAskedToKill) {
    auto* move = Make<Vantora::VantoraTweenPosition>([](auto& c) {
        c.playOnAwake = false;
        c.to = {10, 0, 0};
        c.duration = 1;
        c.resetToStart = true;
    });
    // Without the kill flag neither the target nor the transform may change, even though new ends
    // are passed.
    move->ResetTween({3, 3, 0}, {9, 9, 0}, false);
    EXPECT_EQ(move->to, (Vector3{10, 0, 0}));
    EXPECT_EQ(move->GetTransform()->LocalPosition(), (Vector3{0, 0, 0}));
    bool finished = false;
    move->PlayTween([&] { finished = true; });
    RunFor(0.5);
    move->ResetTween({3, 3, 0}, {9, 9, 0}, true);  // the first move stops without finishing
    // The new start applies within the call, before the clock moves. The duration of 1 s carries
    // over, so the 1.1 s run covers the whole replay.
    EXPECT_EQ(move->GetTransform()->LocalPosition(), (Vector3{3, 3, 0}));
    RunFor(1.1);
    EXPECT_EQ(move->GetTransform()->LocalPosition(), (Vector3{9, 9, 0}));
    EXPECT_TRUE(finished);  // the pending callback went with the replay's completion
}

TEST_F(TweenComponents, KillTweenStopsWithoutTheCallback) {
    auto* move = Make<Vantora::VantoraTweenPosition>([](auto& c) {
        c.playOnAwake = false;
        c.to = {10, 0, 0};
        c.duration = 1;
    });
    bool finished = false;
    move->PlayTween([&] { finished = true; });
    RunFor(0.5);
    move->KillTween();
    // Half a second was left of the move, so a tween still alive would reach 10 and call back
    // within this second.
    RunFor(1);
    EXPECT_FALSE(finished);
    EXPECT_LT(move->GetTransform()->LocalPosition().x, 10);
}

// Counts its plays.
class CountingTween : public Vantora::VantoraMyTween {
public:
    // The base still does the playing; only the engine time of each play is added, from which the
    // test derives the gaps.
    void PlayTween(std::function<void()> cb = nullptr) override {
        VantoraMyTween::PlayTween(std::move(cb));
        times.push_back(Platform::Engine::Current().Time());
    }
    std::vector<double> times;

protected:
    Vantora::TweenType Property() const override { return Vantora::TweenType::localPosition; }
};

TEST_F(TweenComponents, ReplaysComeAtWholeSecondsFromFiveToNine) {
    auto* go = GameObject::Create("Replayed", nullptr, false);
    auto* tween = go->AddComponent<CountingTween>();
    // Keeps the wake from adding a play of its own, which would put a gap of about 0 into the set.
    tween->playOnAwake = false;
    go->AddComponent<Vantora::PlayTweenByTime>();
    go->SetActive(true);
    RunFor(400, 0.05);
    // Even if every wait were 9 s, 400 s would hold 44 plays. That many draws make it very
    // unlikely that one of the five lengths never turns up, which the exact set below depends on.
    ASSERT_GT(tween->times.size(), 40u);
    std::set<long> gaps;
    double last = 0;
    for (double at : tween->times) {
        // The first gap counts from time 0. Rounding absorbs the 0.05 s frames, since a play comes
        // on the first frame after its wait is over.
        gaps.insert(std::lround(at - last));
        last = at;
    }
    EXPECT_EQ(gaps, (std::set<long>{5, 6, 7, 8, 9}));
}

TEST_F(TweenComponents, ParticlesRestartEveryFifteenSecondsTheFirstTimeAfterFifteen) {
    auto* go = GameObject::Create("Sparkles", nullptr, false);
    auto* own = go->AddComponent<Platform::ParticleSystem>();
    auto* child = GameObject::Create("Child", go)->AddComponent<Platform::ParticleSystem>();
    auto* hidden = GameObject::Create("Hidden", go, false)->AddComponent<Platform::ParticleSystem>();
    // With play on awake off, PlayCount counts just the restarts by the timer.
    for (auto* p : {own, child, hidden}) p->SetPlayOnAwake(false);
    go->AddComponent<Vantora::PlayParticleByTime>();
    go->SetActive(true);
    RunFor(14.9, 0.1);
    EXPECT_EQ(own->PlayCount(), 0);
    RunFor(0.2, 0.1);
    EXPECT_EQ(own->PlayCount(), 1);
    EXPECT_EQ(child->PlayCount(), 1);
    own->Stop(false);  // the burst is over
    child->Stop(false);
    // Now at 29.8 s, just short of the second restart at 30 s; the 0.4 s after it lead to 30.2 s.
    RunFor(14.7, 0.1);
    EXPECT_EQ(own->PlayCount(), 1);
    RunFor(0.4, 0.1);
    EXPECT_EQ(own->PlayCount(), 2);
    EXPECT_EQ(child->PlayCount(), 2);
    EXPECT_EQ(hidden->PlayCount(), 0);  // not active when collected
}

}  // namespace

namespace {

// Stands in for the coin's view and counts the calls that the relay passes on.
class FakeCoin : public Platform::Component, public Vantora::ICoinLoopView {
public:
    void WaitPlayLoop() override { ++waits; }
    int waits = 0;
};

TEST_F(TweenComponents, TheCoinSpinsRelayReachesTheCoinViewUntilCleared) {
    auto* coin = GameObject::Create("Coin")->AddComponent<FakeCoin>();
    auto* relay = GameObject::Create("Image", coin->GetGameObject())->AddComponent<Vantora::WaitLoopCoin>();
    relay->Wait();  // no coin view yet: logged, nothing else
    relay->SetUp(coin);
    relay->Wait();
    relay->Wait();
    relay->Clear();
    relay->Wait();
    // Two of the four waits count: the one before SetUp and the one after Clear have no view to
    // reach.
    EXPECT_EQ(coin->waits, 2);
}

}  // namespace
