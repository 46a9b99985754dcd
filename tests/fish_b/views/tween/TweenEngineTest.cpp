// The tween starter: its curves, what it writes at once and what the engine's tween reads later,
// the shorthand forms' forwarding, and the lifetimes after which objects go back to their pools.
#include <gtest/gtest.h>

#include <cmath>

#include "fish_b/views/scene/ObjectPool.h"
#include "fish_b/views/tween/EffectCollection.h"
#include "fish_b/views/tween/TweenManager.h"
#include "fish_b/views/tween/TweenTime.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using Vantora::EASE_TYPE;
using Vantora::TWEEN_LOOP;
using Vantora::TWEEN_TYPE;

constexpr double Pi = 3.14159265358979323846;

// Four parabolas joined end to end for t from 0 to 1. Because 7.5625 is 2.75 squared, the first
// reaches exactly 1 at t = 1/2.75, and the later ones dip to 0.75, 0.9375 and 0.984375 before
// climbing back to 1. For t = 0.5 the second branch applies: t is 1.375/2.75, so the result is
// (1.375 - 1.5)² + 0.75 = 0.765625.
double Bounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

// The closed forms of curves 1 to 31 with the library defaults: back overshoot 1.70158 (×1.525
// in-out), elastic amplitude 1.70158 with periods 0.3 and 0.45.
double Closed(int e, double t) {
    // The in-out back curve uses the larger overshoot s2, about 2.5949, because each of its halves
    // is scaled down by two.
    const double s = 1.70158, s2 = s * 1.525, a = 1.70158;
    const double p = 0.3, q = 0.45;
    // Phase shifts that make the elastic curves meet their ends: at the start of the out curve the
    // sine is -1/a, so a times it plus 1 is 0. The asin needs a to be at least 1. With these
    // values es is about 0.03 and eq about 0.045.
    const double es = p / (2 * Pi) * std::asin(1 / a), eq = q / (2 * Pi) * std::asin(1 / a);
    auto powIn = [&](int n) { return std::pow(t, n); };
    // The in curve turned half round: for n = 2 and t = 0.25 this is 1 - 0.75² = 0.4375.
    auto powOut = [&](int n) { return 1 - std::pow(1 - t, n); };
    // The factor 2^(n-1) makes the first half end at 0.5, where the second half starts. The base
    // -2t + 2 stays at or above 0 up to t = 1, so odd and even powers both work. For n = 2 and t =
    // 0.75 the result is 1 - 0.5²/2 = 0.875.
    auto powInOut = [&](int n) { return t < 0.5 ? std::pow(2, n - 1) * std::pow(t, n) : 1 - std::pow(-2 * t + 2, n) / 2; };
    switch (e) {
        case 1: return t;
        case 2: return 1 - std::cos(t * Pi / 2);
        case 3: return std::sin(t * Pi / 2);
        case 4: return -(std::cos(Pi * t) - 1) / 2;
        case 5: return powIn(2);
        case 6: return powOut(2);
        case 7: return powInOut(2);
        case 8: return powIn(3);
        case 9: return powOut(3);
        case 10: return powInOut(3);
        case 11: return powIn(4);
        case 12: return powOut(4);
        case 13: return powInOut(4);
        case 14: return powIn(5);
        case 15: return powOut(5);
        case 16: return powInOut(5);
        // The power alone would give 2^-10, about 0.00098, at t = 0, so the start needs its own
        // case.
        case 17: return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        // The mirror of the case above: without the test for 1 the curve would stop at about
        // 0.99902.
        case 18: return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        // Both ends are special here, since each half misses its end by 2^-10/2. At t = 0.5 the
        // second half gives (2 - 1)/2 = 0.5, which is also the limit of the first.
        case 19: return t == 0 ? 0 : t == 1 ? 1 : t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        // A quarter of a unit circle. The root needs t within 0 to 1, as do the two circular cases
        // below.
        case 20: return 1 - std::sqrt(1 - t * t);
        case 21: return std::sqrt(1 - (t - 1) * (t - 1));
        // Two quarter circles at half size. Both roots fall to 0 at t = 0.5, so each half gives
        // 0.5 there.
        case 22: return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The power is the envelope, growing from 2^-10 to 1, and the sine swings inside it. The
        // envelope is not 0 at t = 0, hence the separate start.
        case 23: return t == 0 ? 0 : t == 1 ? 1 : -(a * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - es) * 2 * Pi / p));
        case 24: return t == 0 ? 0 : t == 1 ? 1 : a * std::pow(2, -10 * t) * std::sin((t - es) * 2 * Pi / p) + 1;
        case 25: {
            if (t == 0 || t == 1) return t;
            // u runs from -1 to 1, so the swing grows up to the middle and dies away after it. At
            // u = 0 the sine is -1/a, and the second half gives -0.5 + 1 = 0.5.
            const double u = 2 * t - 1;
            return t < 0.5 ? -0.5 * a * std::pow(2, 10 * u) * std::sin((u - eq) * 2 * Pi / q)
                           : 0.5 * a * std::pow(2, -10 * u) * std::sin((u - eq) * 2 * Pi / q) + 1;
        }
        // Falls below 0 before rising: at t = 0.25 it is 0.0625 × (0.6754 - 1.7016), about -0.064.
        // A comparison that clamped values to 0 to 1 would therefore be wrong for the back and
        // elastic curves.
        case 26: return t * t * ((s + 1) * t - s);
        case 27: return (t - 1) * (t - 1) * ((s + 1) * (t - 1) + s) + 1;
        case 28: {
            // u runs from 0 to 2, each half using one unit of it. At u = 1 both forms give 0.5
            // whatever the overshoot, because the s2 terms cancel.
            const double u = 2 * t;
            return u < 1 ? 0.5 * u * u * ((s2 + 1) * u - s2) : 0.5 * ((u - 2) * (u - 2) * ((s2 + 1) * (u - 2) + s2) + 2);
        }
        // The in curve is the bounce played backwards and upside down, so the small bounces come
        // first.
        case 29: return 1 - Bounce(1 - t);
        case 30: return Bounce(t);
        // Each half runs a whole bounce at half height. For t = 0.75 this is (1 + Bounce(0.5))/2 =
        // (1 + 0.765625)/2 = 0.8828125.
        case 31: return t < 0.5 ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2;
    }
    // Reached only for a number without a case, which the loop from 1 to 31 does not pass.
    return -1;
}

// Ties the numeric values of the ease enumeration to the curves: each number is cast, converted to
// the engine's ease and compared with the reference of the same number. Reordering the enumeration
// or changing a mapping breaks it, even if every curve on its own is still right.
TEST(TweenCurves, EveryNumberedCurveFollowsItsClosedFormWithExactEnds) {
    for (int e = 1; e <= 31; ++e) {
        const Platform::Ease ease = Vantora::SwitchTween::SwitchEaseType(static_cast<EASE_TYPE>(e));
        SCOPED_TRACE(e);
        // The ends are compared with plain 0 and 1 and not with the reference. The float
        // comparison allows four units in the last place, which around 0 is next to nothing.
        EXPECT_FLOAT_EQ(Platform::Easing::Evaluate(ease, 0), 0.0f);
        EXPECT_FLOAT_EQ(Platform::Easing::Evaluate(ease, 1), 1.0f);
        // The samples lie on both sides of 0.5 and in each of the four bounce pieces: three below
        // 0.364, three up to 0.727, two up to 0.909, and 0.97. The tolerance of 2e-5 leaves room
        // for the engine's float results against double arithmetic.
        for (double t : {0.05, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.97})
            EXPECT_NEAR(Platform::Easing::Evaluate(ease, static_cast<float>(t)), Closed(e, t), 2e-5) << t;
    }
}

// Gives each test a fresh object to move, while the tween manager is the process-wide instance.
// What one test registers there for return would be visible to the next unless it is cleared.
class TweenEngine : public Platform::Testing::EngineTest {
protected:
    TweenEngine() {
        // Entries left from an earlier test would spoil the checks on the number of registered
        // effects. The collection may be null at this point, so it is tested first; the tests
        // themselves read it only after a call to PlayTween.
        if (auto* c = manager.effectCollection()) c->Effects().clear();
        target = GameObject::Create("Coin");
        t = target->GetTransform();
    }
    // Bound by its initializer before the constructor body runs, which is why the body can already
    // use it.
    Vantora::TweenManager& manager = Vantora::TweenManager::Instance();
    GameObject* target = nullptr;
    Platform::Transform* t = nullptr;
};

// The value at half time tells the curves apart: quadratic out gives 1 - 0.5² = 0.75 of the way,
// linear 0.5, quadratic in 0.5² = 0.25. Leaving the ease unset is therefore not the same as asking
// for linear.
TEST_F(TweenEngine, UnsetIsQuadraticOutAndLinearIsLinear) {
    const std::pair<EASE_TYPE, float> cases[] = {{EASE_TYPE::UNSET, 75}, {EASE_TYPE::LINEAR, 50}, {EASE_TYPE::EASE_IN_QUAD, 25}};
    for (auto [ease, half] : cases) {
        // The last argument is the destroy flag. With false the object is not sent back to a pool,
        // so the same transform can serve all three cases.
        manager.PlayTween(t, TWEEN_TYPE::localPosition, Vector3{0, 0, 0}, Vector3{100, 0, 0}, 1.0f, ease, false);
        RunFor(0.5, 0.05);
        EXPECT_NEAR(t->LocalPosition().x, half, 1e-3) << static_cast<int>(ease);
        // Brings the total to 1.1 s for a tween of 1 s. The margin keeps rounding in the summed
        // steps from leaving it short, so the end can be compared exactly and no tween is left
        // over for the next case.
        RunFor(0.6, 0.05);
        EXPECT_EQ(t->LocalPosition(), (Vector3{100, 0, 0}));
    }
}

TEST_F(TweenEngine, TheStartValueIsWrittenAtOnceAndTheTweenReadsItsOwnStartAfterTheDelay) {
    // Differs from the start given below, so the next check shows that the call itself moved the
    // object, before any frame has run.
    t->SetLocalPosition({5, 5, 0});
    manager.PlayTween(t, TWEEN_TYPE::localPosition, Vector3{0, 0, 0}, Vector3{100, 0, 0}, 0.5f, false);
    EXPECT_EQ(t->LocalPosition(), (Vector3{0, 0, 0}));  // the explicit start, at once
    // Started together, delayed by the first one's length: it continues from where that ended.
    manager.PlayTween(t, TWEEN_TYPE::localPosition, Vector3{100, 100, 0}, 0.5f, 0.5f, false);
    EXPECT_EQ(t->LocalPosition(), (Vector3{0, 0, 0}));  // the current value: no jump
    // The delay of 0.5 s and the length of 0.5 s end at 1.0 s; one more step of 0.05 covers
    // rounding.
    RunFor(1.05, 0.05);
    EXPECT_EQ(t->LocalPosition(), (Vector3{100, 100, 0}));
    RunFor(0.1);
    t->SetLocalPosition({7, 7, 0});
    // A form without a start value, on a property that nothing has touched. The arguments after
    // the end value are the duration, then the start delay.
    manager.PlayTween(t, TWEEN_TYPE::localScale, Vector3{2, 2, 2}, 0.5f, 0.3f, false);
    // No frame has run and the delay of 0.3 s is still ahead, so writing the current scale at once
    // must leave it at 1 instead of jumping to the end value.
    EXPECT_EQ(t->LocalScale(), (Vector3{1, 1, 1}));
}

// From 350 to 10 degrees the short way is 20 degrees up through 360, so half time lies at 0.
// Blending the plain numbers would give 180 there.
TEST_F(TweenEngine, RotationTurnsTheShortestWay) {
    manager.PlayTween(t, TWEEN_TYPE::rotation, Vector3{0, 0, 350}, Vector3{0, 0, 10}, 1.0f, false);
    RunFor(0.5, 0.05);
    // The angle may be reported just below or just above 0, or as nearly 360. Adding a full turn
    // before the remainder brings small negative angles into 0 to 360 as well.
    const float z = std::fmod(t->EulerAngles().z + 360.0f, 360.0f);
    // Accepts 5 degrees on either side of 0, since the halfway point sits on the wrap and a single
    // range could not hold it.
    EXPECT_TRUE(z > 355 || z < 5) << z;
}

// Pins down that neither form of KillTween stops a running move. Callers that kill a group must
// expect the object to travel on to its end value.
TEST_F(TweenEngine, StoppingAGroupLeavesTheMoveRunningToItsEnd) {
    // This form takes a group name and no id, so the id stays at its default of 0. The two kills
    // below therefore both use a key that this tween really carries.
    manager.PlayTween(t, TWEEN_TYPE::localPosition, Vector3{0, 0, 0}, Vector3{-800, 0, 0}, 6.0f, "notify", false);
    RunFor(1);
    manager.KillTween("notify");
    manager.KillTween(0);
    // With the second already run this makes 6.1 s, just past the length of 6 s.
    RunFor(5.1);
    EXPECT_EQ(t->LocalPosition(), (Vector3{-800, 0, 0}));
}

// Creating the tween and registering the object for its return are separate steps: the type
// decides the first and the destroy flag the second. A caller can thus use the type none as a
// plain timed return.
TEST_F(TweenEngine, NoTweenTypeMakesNoTweenButStillRegistersTheReturn) {
    manager.PlayTween(t, TWEEN_TYPE::none, Vector3{3, 3, 3}, Vector3{9, 9, 9}, 0.5f, true);
    EXPECT_FALSE(Platform::Tweens::IsTweening(t));
    // Exactly one entry, which holds only because the fixture emptied the collection beforehand.
    EXPECT_EQ(manager.effectCollection()->Effects().size(), 1u);
}

// The full form as the shorthand forms call it.
struct Forwarded {
    // The fields are filled by position, both in the recorder and in the table of expected values,
    // so their order must stay the same in all three places. The type, end value, duration and
    // flags are missing because every row shares them; the recorder checks those itself.
    float endDelay;
    Vector3 start;
    float startDelay;
    EASE_TYPE ease;
    int id;
    TWEEN_LOOP loop;
    // A value of -1 is what the forms without a count pass on.
    int countLoop;
    std::string nameGroup;
    // Compares member by member and exactly. That works for the floats because a forwarded value
    // must arrive unchanged, with no arithmetic on the way.
    bool operator==(const Forwarded&) const = default;
};

// Implements the interface with a full form that only notes its arguments, so the inherited
// shorthand forms can be tested without starting a tween. The using declaration is needed because
// overriding one PlayTween would otherwise hide all the inherited overloads of that name.
class Recorder : public Vantora::IMyTween {
public:
    using IMyTween::PlayTween;
    void PlayTween(Platform::Transform*, TWEEN_TYPE type, float endDelay, Vector3 startValue, Vector3 endValue,
                   float duration, float startDelay, EASE_TYPE easeType, int id, TWEEN_LOOP loop, int countLoop,
                   bool isRelative, const std::string& nameGroup, bool destroy) override {
        // Covers the arguments that are the same in every row. The end value has to be the End of
        // the table, so a form that swapped start and end would fail here.
        ok = type == TWEEN_TYPE::localPosition && endValue == Vector3{1, 2, 3} && duration == 0.5f && !isRelative && destroy;
        got = {endDelay, startValue, startDelay, easeType, id, loop, countLoop, nameGroup};
    }
    void KillTween(const std::string&) override {}
    void KillTween(int) override {}
    // Any kind of loop other than NONE counts, whatever the repeat count.
    bool IsLoop(TWEEN_LOOP loop) const override { return loop != TWEEN_LOOP::NONE; }
    Forwarded got{};
    // True only after a call has arrived with the shared arguments intact.
    bool ok = false;
};

// Calls each shorthand form once and compares what reaches the full form. Groups 1 to 4 have no
// loop, 5 to 8 add a loop and 9 to 12 a loop with a count; inside each four the order is neither
// delay nor ease, delay, ease, both. Each group has six forms: plain, with a group name or with an
// id, each with and without a start value.
TEST_F(TweenEngine, EveryShorthandFormForwardsItsArgumentsAndTheDefaults) {
    Recorder m;
    // Three different vectors, so a form that mixes up start, end and current position cannot pass
    // by chance.
    const Vector3 Start{4, 5, 6}, End{1, 2, 3}, Current{9, 9, 9};
    // The forms without a start value read this position from the transform and must forward it as
    // the start.
    t->SetLocalPosition(Current);
    struct Row {
        // Printed with a failure, since every row reports from the same lines of the loop.
        const char* form;
        // The literal types choose the overload: 7 is an int and becomes the id, 0.25f is a float
        // and becomes the delay. The argument order also differs between forms: in group 4 the
        // plain forms take the ease before the delay, while those with a name or id take the delay
        // first. An id stands before the loop, a name after the loop and its count.
        std::function<void()> call;
        Forwarded expected;
    } rows[] = {
        {"group 1", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, true); }, {0, Current, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"group 1 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, true); }, {0, Start, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"group 1 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, "g", true); }, {0, Current, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, "g"}},
        {"group 1 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, "g", true); }, {0, Start, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, "g"}},
        {"group 1 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 7, true); }, {0, Current, 0, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::NONE, -1, ""}},
        {"group 1 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 7, true); }, {0, Start, 0, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::NONE, -1, ""}},
        {"group 2", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"group 2 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"group 2 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, "g", true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, "g"}},
        {"group 2 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, "g", true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, "g"}},
        {"group 2 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, 7, true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::NONE, -1, ""}},
        {"group 2 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, 7, true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::NONE, -1, ""}},
        {"group 3", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"group 3 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"group 3 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, "g", true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::NONE, -1, "g"}},
        {"group 3 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, "g", true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::NONE, -1, "g"}},
        {"group 3 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, 7, true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::NONE, -1, ""}},
        {"group 3 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, 7, true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::NONE, -1, ""}},
        {"group 4", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, 0.25f, true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"group 4 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, 0.25f, true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"group 4 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, "g", true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::NONE, -1, "g"}},
        {"group 4 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, "g", true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::NONE, -1, "g"}},
        {"group 4 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::NONE, -1, ""}},
        {"group 4 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::NONE, -1, ""}},
        {"group 5", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, TWEEN_LOOP::Yoyo, true); }, {0, Current, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 5 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, TWEEN_LOOP::Yoyo, true); }, {0, Start, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 5 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, TWEEN_LOOP::Yoyo, "g", true); }, {0, Current, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, -1, "g"}},
        {"group 5 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, TWEEN_LOOP::Yoyo, "g", true); }, {0, Start, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, -1, "g"}},
        {"group 5 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 7, TWEEN_LOOP::Yoyo, true); }, {0, Current, 0, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 5 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 7, TWEEN_LOOP::Yoyo, true); }, {0, Start, 0, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 6", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 6 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 6 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, "g", true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, -1, "g"}},
        {"group 6 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, "g", true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, -1, "g"}},
        {"group 6 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, 7, TWEEN_LOOP::Yoyo, true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 6 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, 7, TWEEN_LOOP::Yoyo, true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 7", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 7 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 7 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, "g", true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, -1, "g"}},
        {"group 7 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, "g", true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, -1, "g"}},
        {"group 7 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 7 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 8", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 8 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 8 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, "g", true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, -1, "g"}},
        {"group 8 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, "g", true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, -1, "g"}},
        {"group 8 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 8 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, -1, ""}},
        {"group 9", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, TWEEN_LOOP::Yoyo, 3, true); }, {0, Current, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 9 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, TWEEN_LOOP::Yoyo, 3, true); }, {0, Start, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 9 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, TWEEN_LOOP::Yoyo, 3, "g", true); }, {0, Current, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, "g"}},
        {"group 9 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, TWEEN_LOOP::Yoyo, 3, "g", true); }, {0, Start, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, "g"}},
        {"group 9 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 7, TWEEN_LOOP::Yoyo, 3, true); }, {0, Current, 0, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 9 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 7, TWEEN_LOOP::Yoyo, 3, true); }, {0, Start, 0, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 10", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, 3, true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 10 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, 3, true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 10 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, 3, "g", true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, "g"}},
        {"group 10 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, TWEEN_LOOP::Yoyo, 3, "g", true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, "g"}},
        {"group 10 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, 7, TWEEN_LOOP::Yoyo, 3, true); }, {0, Current, 0.25f, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 10 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, 7, TWEEN_LOOP::Yoyo, 3, true); }, {0, Start, 0.25f, EASE_TYPE::LINEAR, 7, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 11", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, 3, true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 11 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, 3, true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 11 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, 3, "g", true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, 3, "g"}},
        {"group 11 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, 3, "g", true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, 3, "g"}},
        {"group 11 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, 3, true); }, {0, Current, 0, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 11 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, 3, true); }, {0, Start, 0, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 12", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, 3, true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 12 start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, 3, true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 12 name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, 3, "g", true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, 3, "g"}},
        {"group 12 start name", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, TWEEN_LOOP::Yoyo, 3, "g", true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 0, TWEEN_LOOP::Yoyo, 3, "g"}},
        {"group 12 id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, 3, true); }, {0, Current, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, 3, ""}},
        {"group 12 start id", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, Start, End, 0.5f, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, 3, true); }, {0, Start, 0.25f, EASE_TYPE::EASE_OUT_BACK, 7, TWEEN_LOOP::Yoyo, 3, ""}},
        {"end delay, start, delay", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, 0.125f, Start, End, 0.5f, 0.25f, true); }, {0.125f, Start, 0.25f, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"end delay, start", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, 0.125f, Start, End, 0.5f, true); }, {0.125f, Start, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::NONE, -1, ""}},
        {"end delay, loop", [&] { m.PlayTween(t, TWEEN_TYPE::localPosition, 0.125f, End, 0.5f, TWEEN_LOOP::Yoyo, 3, true); }, {0.125f, Current, 0, EASE_TYPE::LINEAR, 0, TWEEN_LOOP::Yoyo, 3, ""}},
    };
    // Twelve groups of six forms make 72, and the three forms with an end delay bring it to 75. A
    // row lost in editing stops the test here.
    ASSERT_EQ(std::size(rows), 75u);
    for (const auto& r : rows) {
        // Cleared before each call, so a form that never reaches the full form fails instead of
        // passing on the result of the row before.
        m.ok = false;
        r.call();
        EXPECT_TRUE(m.ok) << r.form;
        EXPECT_EQ(m.got, r.expected) << r.form;
    }
    EXPECT_TRUE(m.IsLoop(TWEEN_LOOP::Restart));
    EXPECT_FALSE(m.IsLoop(TWEEN_LOOP::NONE));
}

// Adds a pool to the tween fixture, for tests that pass true for the destroy flag and then watch
// when the object goes back.
class Lifetimes : public TweenEngine {
protected:
    Lifetimes() {
        prefab = GameObject::Create("CoinTemplate");
        // The pool starts with three objects, more than any test here has out at once. The last
        // test counts on this number.
        Vantora::ObjectPool::CreatePool(prefab, 3);
    }
    GameObject* Spawn() { return Vantora::ObjectPool::Spawn(prefab, nullptr); }
    GameObject* prefab = nullptr;
};

// The expected life is start delay + duration × plays + end delay. The third case gives 0.2 + 2 ×
// 0.5 + 0.1 = 1.3 s and the fourth 3 × 0.2 + 0.3 = 0.9 s. A count of -1 on a looping tween means
// it has no end, so its object stays out.
TEST_F(Lifetimes, AnObjectGoesBackToItsPoolAfterItsTweensWholeTime) {
    struct Case {
        TWEEN_LOOP loop;
        int count;
        float duration, startDelay, endDelay;
        double lifetime;  // < 0: never
    } cases[] = {
        {TWEEN_LOOP::NONE, -1, 0.5f, 0.2f, 0.1f, 0.8},
        {TWEEN_LOOP::NONE, 4, 0.5f, 0, 0, 0.5},  // the count of a single play is ignored
        {TWEEN_LOOP::Yoyo, 2, 0.5f, 0.2f, 0.1f, 1.3},
        {TWEEN_LOOP::Incremental, 3, 0.2f, 0, 0.3f, 0.9},
        {TWEEN_LOOP::Restart, -1, 0.5f, 0, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lifetime);
        GameObject* coin = Spawn();
        // The full form takes the end delay ahead of the start value, apart from the duration and
        // start delay. The last two flags are relative (false) and destroy (true).
        manager.PlayTween(coin->GetTransform(), TWEEN_TYPE::position, c.endDelay, Vector3{0, 0, 0}, Vector3{10, 0, 0},
                          c.duration, c.startDelay, EASE_TYPE::LINEAR, 0, c.loop, c.count, false, "", true);
        // For the endless case 5 s stands in for never: ten plays of 0.5 s.
        const double horizon = c.lifetime < 0 ? 5 : c.lifetime;
        // Stops three steps before the expected moment, and the run below ends three steps after
        // it. An early return and a late one are both caught, while rounding in the summed steps
        // is tolerated.
        RunFor(horizon - 0.03, 0.01);
        EXPECT_TRUE(Vantora::ObjectPool::IsSpawned(coin));
        RunFor(0.06, 0.01);
        EXPECT_EQ(Vantora::ObjectPool::IsSpawned(coin), c.lifetime < 0);
        // A returned object must also be inactive, not just marked as free; the endless one must
        // still be active.
        EXPECT_EQ(coin->ActiveSelf(), c.lifetime < 0);
        // Nothing else returns the endless object, and without this each such case would leave one
        // more out of the pool.
        if (c.lifetime < 0) Vantora::ObjectPool::Recycle(coin);
        // The endless tween would otherwise go on driving a transform that is back in the pool and
        // may be handed out again to a later case.
        Platform::Tweens::KillAll();
    }
}

// Returns are spread out: one object per frame, the one registered last going first. Two tweens of
// equal length therefore do not release their objects together.
TEST_F(Lifetimes, TwoEndingInOneFrameGoBackInTwoFramesTheNewerFirst) {
    GameObject* older = Spawn();
    GameObject* newer = Spawn();
    manager.PlayTween(older->GetTransform(), TWEEN_TYPE::localScale, Vector3{2, 2, 2}, 0.5f, true);
    manager.PlayTween(newer->GetTransform(), TWEEN_TYPE::localScale, Vector3{2, 2, 2}, 0.5f, true);
    // Leaves both 0.01 s short of their end, so the single step of 0.02 below carries both past
    // 0.5 s in the same frame.
    RunFor(0.49, 0.01);
    EXPECT_TRUE(Vantora::ObjectPool::IsSpawned(older) && Vantora::ObjectPool::IsSpawned(newer));
    Step(0.02);
    // The older one is due as well but has to wait for the next frame.
    EXPECT_TRUE(Vantora::ObjectPool::IsSpawned(older));
    EXPECT_FALSE(Vantora::ObjectPool::IsSpawned(newer));
    Step(0.02);
    EXPECT_FALSE(Vantora::ObjectPool::IsSpawned(older));
}

TEST_F(Lifetimes, ClearingReturnsEveryRegisteredObjectAndSkipsDestroyedOnes) {
    GameObject* a = Spawn();
    GameObject* b = Spawn();
    // Three seconds is far longer than the one frame that runs below, so a return can only come
    // from the clearing and not from the end of a tween.
    manager.PlayTween(a->GetTransform(), TWEEN_TYPE::localPosition, Vector3{1, 0, 0}, 3.0f, true);
    manager.PlayTween(b->GetTransform(), TWEEN_TYPE::localPosition, Vector3{1, 0, 0}, 3.0f, true);
    Platform::Destroy(b);
    // Gives the destruction a frame to take effect, so the collection holds an entry for an object
    // that is gone.
    Step();
    manager.effectCollection()->ClearAllEffect();
    EXPECT_TRUE(manager.effectCollection()->Effects().empty());
    EXPECT_FALSE(Vantora::ObjectPool::IsSpawned(a));
    // Of the three objects made, one was destroyed. The two left are the returned one and the one
    // never spawned, so the destroyed object has not been put back.
    EXPECT_EQ(Vantora::ObjectPool::CountPooled(prefab), 2);
}

}  // namespace
