// Tweens on the manual clock: values at chosen times against the closed-form curves, delays,
// loops, sequences, kills, awaiting in a routine and targets that go away.
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/TweenManager.h"
#include "platform/engine/animation/Tweens.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// Routines need a component to run on; this one adds nothing else.
class Host : public Component {};

class Tweening : public EngineTest {
protected:
    // Must run before the first tween is made, so the fixture does it for every test.
    Tweening() { Tweens::Init(); }
    Transform* Thing(const std::string& name = "Thing") { return GameObject::Create(name)->GetTransform(); }
    float X(Transform* t) { return t->LocalPosition().x; }
};

TEST_F(Tweening, CurvesByNumberMatchTheirClosedFormsAtChosenTimes) {
    const float pi = 3.14159265358979f, s = 1.70158f;
    // t is the share of the duration that has passed, and expected the share of the way covered.
    // Out-back at 0.8 gives about 1.046, so x stands near 104.6 of 100; in-back at 0.5 gives about
    // -0.088, so x is near -8.8.
    struct Case {
        int number;
        float t;
        float expected;
    } cases[] = {
        {1, 0.3f, 0.3f},                                            // linear
        {0, 0.25f, 1 - (1 - 0.25f) * (1 - 0.25f)},                  // unset: the default, out-quad
        {3, 1 / 3.f, std::sin(pi / 6)},                             // out-sine
        {5, 0.5f, 0.25f},                                           // in-quad
        {6, 0.25f, 0.4375f},                                        // out-quad
        {10, 0.25f, 4 * 0.25f * 0.25f * 0.25f},                     // in-out-cubic, first half
        {10, 0.75f, 1 - std::pow(-2 * 0.75f + 2, 3.f) / 2},         // in-out-cubic, second half
        {18, 0.2f, 1 - std::pow(2.f, -2.f)},                        // out-expo
        {21, 0.6f, std::sqrt(1 - 0.4f * 0.4f)},                     // out-circ
        {26, 0.5f, 0.25f * ((s + 1) * 0.5f - s)},                   // in-back dips below 0
        {27, 0.8f, 1 + (s + 1) * std::pow(-0.2f, 3.f) + s * 0.04f}, // out-back overshoots
        {30, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.f) + 0.75f},  // out-bounce
    };
    for (const Case& c : cases) {
        // A new object for each case, as the tweens of earlier cases go on running with each step.
        Transform* t = Thing();
        Tweens::LocalMoveX(t, 100, 2).SetEase(c.number);
        Step(2 * c.t);  // exactly t of the way through
        EXPECT_NEAR(X(t), 100 * c.expected, 1e-3) << "ease " << c.number << " at " << c.t;
    }
    // Every standard curve starts at 0 and ends at 1.
    for (int n = 1; n <= 35; ++n) {
        // Checked on the curve itself, without a tween, so neither the clock nor a target plays a
        // part.
        EXPECT_NEAR(Easing::Evaluate(Easing::FromNumber(n), 0), 0, 1e-5) << n;
        EXPECT_NEAR(Easing::Evaluate(Easing::FromNumber(n), 1), 1, 1e-5) << n;
    }
    // A number outside the list falls back to Unset, which a tween plays as the default curve, as
    // case 0 above shows.
    EXPECT_EQ(Easing::FromNumber(99), Ease::Unset);
}

TEST_F(Tweening, DelayedTweenReadsItsStartWhenItBeginsAndCompletesOnce) {
    Transform* t = Thing();
    int completions = 0;
    Tween tw = Tweens::LocalMoveX(t, 10, 1).SetDelay(1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Step(0.5);
    t->SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
    Step(0.5);
    // At time 1 the delay is just over and no part of the move is done, so x is still the 4 set by
    // hand.
    EXPECT_FLOAT_EQ(X(t), 4);
    Step(0.5);
    // Halfway from 4 to 10. Had the start been read when the tween was made, x would be 5.
    EXPECT_FLOAT_EQ(X(t), 7);
    Step(0.5);
    EXPECT_FLOAT_EQ(X(t), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.IsActive());
    // Steps after the end must not call the callback again.
    Step(1);
    EXPECT_EQ(completions, 1);

    // A given start value wins over the target's, also with a delay.
    Transform* u = Thing("U");
    Tweens::LocalMoveX(u, 10, 1).SetDelay(1).SetEase(Ease::Linear).ChangeStartValue(Vector3{-10, 0, 0});
    // One second of delay and half of the move: midway between -10 and 10 is 0.
    Step(1.5);
    EXPECT_FLOAT_EQ(X(u), 0);
}

TEST_F(Tweening, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        // Times count from the start of the tween, and final is x after the last pass. Incremental
        // adds the whole distance for each pass done, so at 2.75 x is 20 + 7.5 = 27.5. Yoyo at
        // 1.75 is three quarters of the way back, so 2.5.
        std::vector<std::pair<double, float>> samples;  // time -> x
        float final;
    } cases[] = {
        {LoopType::Restart, 2, {{0.5, 5}, {1.25, 2.5}}, 10},
        {LoopType::Yoyo, 3, {{0.5, 5}, {1.25, 7.5}, {1.75, 2.5}, {2.5, 5}}, 10},
        {LoopType::Yoyo, 2, {{1.5, 5}}, 0},  // an even count ends where it began
        {LoopType::Incremental, 3, {{0.5, 5}, {1.5, 15}, {2.75, 27.5}}, 30},
    };
    for (const Case& c : cases) {
        Transform* t = Thing();
        int completions = 0;
        Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        double now = 0;
        for (auto [time, x] : c.samples) {
            // Sample times are absolute but Step takes a difference, so the last time is kept in
            // now.
            Step(time - now);
            now = time;
            EXPECT_NEAR(X(t), x, 1e-4) << "loop type " << static_cast<int>(c.type) << " at " << time;
        }
        // Goes half a second past the last pass, so the end is reached whatever the last sample
        // was. With two loops and a last sample at 1.25 the step is 1.25.
        Step(c.loops - now + 0.5);
        EXPECT_NEAR(X(t), c.final, 1e-4) << static_cast<int>(c.type);
        EXPECT_EQ(completions, 1);
    }
    // Endless loops never complete.
    Transform* t = Thing();
    bool done = false;
    Tween endless = Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    // Ten whole passes bring x back to 0, and a quarter of the next gives 2.5.
    RunFor(10.25, 0.25);
    EXPECT_FALSE(done);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_NEAR(X(t), 2.5, 1e-3);  // pass 11 runs back
}

TEST_F(Tweening, KillStopsWhereItStandsOrCompletesAndFindsTweensByTarget) {
    Transform* a = Thing("A");
    Transform* b = Thing("B");
    int completions = 0;
    Tweens::LocalMoveX(a, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::Scale(a, 2, 1).SetEase(Ease::Linear);
    Tween other = Tweens::LocalMoveX(b, 10, 1).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The count covers both tweens on a, the move and the scale; the one on b is left alone.
    EXPECT_EQ(Tweens::Kill(a), 2);
    Step(1);
    EXPECT_FLOAT_EQ(X(a), 5);
    // Scale was halfway from 1 to 2 when killed, and a plain kill leaves the value there without
    // calling OnComplete.
    EXPECT_FLOAT_EQ(a->LocalScale().x, 1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(X(b), 10);  // untouched by the kill

    // Killed with completion: at the end at once, callback called.
    Tween t = Tweens::LocalMoveX(a, 20, 1).OnComplete([&] { ++completions; });
    Step(0.1);
    // Only 0.1 s of the second has run, so reaching 20 comes from the kill and not from the clock.
    t.Kill(true);
    EXPECT_FLOAT_EQ(X(a), 20);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(other.IsActive());
    // The move of b ended by itself at 1 s and the others were killed, so the manager must hold
    // none.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

// The handles are taken by value, so the coroutine frame has its own copies across each wait.
// marks is a plain pointer and must outlive the routine.
Routine AwaitBoth(Tween first, Tween second, std::vector<double>* marks) {
    co_await first;
    marks->push_back(Engine::Current().Time());
    co_await second;  // killed meanwhile: resumes all the same
    marks->push_back(Engine::Current().Time());
}

TEST_F(Tweening, RoutineAwaitsTheEndOrTheKill) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    Transform* t = Thing();
    Tween first = Tweens::LocalMoveX(t, 10, 1);
    Tween second = Tweens::Scale(t, 3, 5);
    std::vector<double> marks;
    host->StartCoroutine(AwaitBoth(first, second, &marks));
    RunFor(1, 0.25);
    // The tween ends on the fourth step, at 1.0, but the mark is made on the fifth, at 1.25.
    EXPECT_TRUE(marks.empty());  // ended in this frame; the routine resumes in the next
    Step(0.25);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0], 1.25);
    // This tween would run for 5 s, so only the kill can let the routine go on by now.
    second.Kill();
    Step(0.25);
    EXPECT_EQ(marks.size(), 2u);
    // An empty handle (a tween of nothing) does not hold a routine up.
    LogCapture log;
    // A ready handle makes co_await carry straight on without suspending.
    EXPECT_TRUE(Tweens::LocalMoveX(nullptr, 1, 1).await_ready());
    EXPECT_TRUE(log.Contains("without a target"));
}

TEST_F(Tweening, SequencePlaysAppendedJoinedAndCallbacksOnOneTimeLine) {
    Transform* t = Thing();
    std::vector<double> calls;
    Sequence seq;
    // Join starts with the tween appended before it. The time line is move and scale from 0 to 1,
    // a gap to 1.5, the callback at 1.5, then the move in y from 1.5 to 2.5.
    seq.Append(Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back(engine.Time()); })
        .Append(Tweens::LocalMoveY(t, 10, 1).SetEase(Ease::Linear));
    bool done = false;
    seq.OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Step(0.5);
    EXPECT_FLOAT_EQ(X(t), 5);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 1.5f);
    // At 1.25 the sequence is inside the gap: x is done and the callback is still to come.
    Step(0.75);
    EXPECT_FLOAT_EQ(X(t), 10);
    EXPECT_TRUE(calls.empty());
    Step(0.25);
    EXPECT_EQ(calls, (std::vector<double>{1.5}));
    // At 2.0 the last tween, begun at 1.5, is halfway.
    Step(0.5);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 5);
    Step(0.5);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 10);
    EXPECT_EQ(calls.size(), 1u);

    // A sequence of legs restarts from its first leg on each loop; Kill(target) finds it.
    Transform* u = Thing("U");
    Sequence path;
    // The second leg must start at 10, where the first one ends, so start values are those of the
    // moment a leg begins.
    path.Append(Tweens::LocalMoveX(u, 10, 1).SetEase(Ease::Linear)).Append(Tweens::LocalMoveX(u, 0, 1).SetEase(Ease::Linear));
    path.SetLoops(-1);
    // One loop lasts 2 s, so 2.5 is halfway through the first leg of the second loop.
    Step(2.5);
    EXPECT_FLOAT_EQ(X(u), 5);
    // The sequence counts as one tween, though two of its legs move u.
    EXPECT_EQ(Tweens::Kill(u), 1);
    Step(0.25);
    EXPECT_FLOAT_EQ(X(u), 5);
}

TEST_F(Tweening, RotationsJumpsPathsFadesAndFills) {
    Transform* r = Thing("R");
    r->SetLocalEulerAngles({0, 0, 10});
    // From 10 to 350 the short way is 20 degrees down, so halfway the angle is 0; the long way
    // would give 180.
    Tweens::LocalRotate(r, {0, 0, 350}, 1).SetEase(Ease::Linear);  // the short way: through 0
    Transform* spin = Thing("Spin");
    // This mode adds the angle as given, so two full turns are really made and halfway stands at
    // 360.
    Tweens::LocalRotate(spin, {0, 0, 720}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Transform* j = Thing("J");
    Tweens::LocalJump(j, {10, 0, 0}, 10, 1, 1).SetEase(Ease::Linear);
    Transform* p = Thing("P");
    // Two legs of 10 units from the origin, over 2 s.
    Tweens::LocalPath(p, {{10, 0, 0}, {10, 10, 0}}, 2).SetEase(Ease::Linear);
    auto* img = GameObject::Create("Img")->AddComponent<Image>();
    Tweens::Fade(img, 0, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(img, 0, 1).SetEase(Ease::Linear);
    auto* text = GameObject::Create("Txt")->AddComponent<Text>();
    // The fade starts from the current alpha, so it is set to 0 first. In-quad halfway is 0.5 *
    // 0.5 = 0.25.
    text->SetAlpha(0);
    Tweens::Fade(text, 1, 1).SetEase(Ease::InQuad);
    auto* group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
    Tweens::Fade(group, 0.5f, 1).SetEase(Ease::Linear);

    Step(0.5);
    EXPECT_NEAR(r->LocalEulerAngles().z, 0, 1e-4);
    EXPECT_NEAR(spin->LocalEulerAngles().z, 360, 1e-3);
    EXPECT_NEAR(j->LocalPosition().x, 5, 1e-4);
    EXPECT_NEAR(j->LocalPosition().y, 10, 1e-4);  // the top of the arc
    EXPECT_FLOAT_EQ(img->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(img->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(text->Alpha(), 0.25f);
    // From the full alpha of 1 down to 0.5, so halfway is 0.75.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
    // Now at 1.5: the tweens of one second have ended, and the path is three quarters done,
    // halfway up its second leg.
    Step(1);
    EXPECT_EQ(p->LocalPosition(), (Vector3{10, 5, 0}));
    EXPECT_NEAR(r->LocalEulerAngles().z, -10, 1e-4);  // 350 the short way round
    EXPECT_NEAR(j->LocalPosition().y, 0, 1e-4);
}

TEST_F(Tweening, TweenOfADestroyedObjectEndsSilently) {
    Transform* t = Thing();
    bool completed = false;
    Tween tw = Tweens::LocalMoveX(t, 10, 1).OnComplete([&] { completed = true; });
    Step(0.25);
    // Destroyed a quarter of the way in. The steps after this go past the time when the tween
    // would have completed, and neither a write to the target nor the callback may follow.
    Destroy(t->GetGameObject());
    RunFor(2, 0.25);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tw.IsActive());
}

}  // namespace
}  // namespace Platform
