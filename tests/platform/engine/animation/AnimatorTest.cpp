// Animators and particle systems on the manual clock: states, parameters, transitions and the
// named operations that animation events call.
#include <string>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// A component with named operations, as a coin view with its "Wait" operation.
class Receiver : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::pair<std::string, double>> calls;
    // Returning false tells the animator that the operation is unknown here, which the test with
    // "Unknown" expects to see in the log.
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName != "Wait" && e.functionName != "Hit") return false;
        // Keeps the name, joined with the string parameter if there is one ("Hit:mid"), and the
        // engine time of the call, so tests can check order and moment.
        calls.emplace_back(e.functionName + (e.stringParameter.empty() ? "" : ":" + e.stringParameter), GetEngine().Time());
        return true;
    }
};

std::shared_ptr<AnimatorController> CoinController() {
    auto c = std::make_shared<AnimatorController>();
    // Each state has a name, a length in seconds, a loop flag and its timed events. Spin has one
    // event halfway, at 0.25, and one exactly at its end, at 0.5; Blink's event also sits on the
    // end of its pass.
    c->states = {
        {"Idle", 1.0f, true, 1, {}},
        {"Spin", 0.5f, false, 1, {{0.25f, "Hit", 0, 0, "mid"}, {0.5f, "Wait", 0, 0, ""}}},
        {"Die", 0.4f, false, 1, {}},
        {"Blink", 0.2f, true, 1, {{0.2f, "Hit", 0, 0, ""}}},
    };
    c->defaultState = "Idle";
    c->parameters = {{"die", AnimatorParameterType::Bool, 0}, {"hit", AnimatorParameterType::Trigger, 0}};
    // An empty source name means from any state. Spin to Idle has no condition and its flag set,
    // so it waits for the end of the clip, while the other two leave as soon as their parameter is
    // set.
    c->transitions = {
        {"", "Die", {{AnimatorCondition::Mode::If, "die", 0}}, false, 1},
        {"Idle", "Blink", {{AnimatorCondition::Mode::If, "hit", 0}}, false, 1},
        {"Spin", "Idle", {}, true, 1},
    };
    return c;
}

class Animators : public EngineTest {
protected:
    // Receiver and animator sit on the same object, which is how events find their operation. The
    // first step leaves every test in Idle at time 0.1, the base for the times below.
    Animators() {
        GameObject* go = GameObject::Create("Coin");
        receiver = go->AddComponent<Receiver>();
        animator = go->AddComponent<Animator>();
        animator->SetController(CoinController());
        Step(0.1);
    }
    Receiver* receiver;
    Animator* animator;
};

TEST_F(Animators, EndOfClipEventCallsTheNamedOperationAtTheClipsEnd) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->Play("Spin");  // at 0.1
    // 24 steps of 0.01 lead to 0.34, one step short of the event at 0.1 + 0.25.
    RunFor(0.24, 0.01);
    EXPECT_TRUE(receiver->calls.empty());
    Step(0.01);  // 0.35: a quarter second into the clip
    ASSERT_EQ(receiver->calls.size(), 1u);
    EXPECT_EQ(receiver->calls[0].first, "Hit:mid");
    EXPECT_NEAR(receiver->calls[0].second, 0.35, 1e-9);
    // On to 0.59, again one step before the end at 0.1 + 0.5.
    RunFor(0.24, 0.01);
    EXPECT_EQ(receiver->calls.size(), 1u);
    Step(0.01);  // 0.6: the end of the clip
    ASSERT_EQ(receiver->calls.size(), 2u);
    EXPECT_EQ(receiver->calls[1].first, "Wait");
    EXPECT_NEAR(receiver->calls[1].second, 0.6, 1e-9);
    // With exit time the clip then leaves for Idle, and no event repeats.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    // Two more seconds in Idle, which has no events, so the count must stay at two.
    RunFor(2, 0.1);
    EXPECT_EQ(receiver->calls.size(), 2u);

    // Playing again starts from the clip's start; speed scales its time.
    animator->SetSpeed(2);
    animator->Play("Spin");
    // At double speed 0.125 s moves the clip by 0.25 s, just onto "Hit"; the next step reaches 0.5
    // and "Wait".
    Step(0.125);
    EXPECT_EQ(receiver->calls.size(), 3u);
    Step(0.125);
    EXPECT_EQ(receiver->calls.size(), 4u);
}

TEST_F(Animators, ParametersDriveTransitionsAndTriggersAreUsedOnce) {
    // The trigger takes Idle to Blink on the next step and is cleared by that transition, so it
    // cannot fire a second one.
    animator->SetTrigger("hit");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Blink");
    EXPECT_FALSE(animator->GetBool("hit"));  // used up
    // A looping clip fires its event once a pass.
    RunFor(0.6, 0.05);
    // 0.6 s over a clip of 0.2 s is three passes, so three calls.
    EXPECT_EQ(receiver->calls.size(), 3u);
    animator->SetBool("die", true);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Die");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Die");  // from any state, but never into itself again

    // Unknown names are logged and change nothing: the animator stays in Die.
    LogCapture log;
    animator->Play("Nope");
    animator->SetBool("missing", true);
    EXPECT_EQ(animator->CurrentStateName(), "Die");
    EXPECT_TRUE(log.Contains("no state 'Nope'"));
    EXPECT_TRUE(log.Contains("'missing' does not exist"));
}

TEST_F(Animators, EventWithoutAReceiverIsLoggedAndListenersHearEveryEvent) {
    auto c = std::make_shared<AnimatorController>();
    // Both events fall on the same moment. The receiver refuses the first and takes the second, so
    // a refusal must not stop the events after it.
    c->states = {{"Show", 0.3f, false, 1, {{0.3f, "Unknown", 0, 0, ""}, {0.3f, "Wait", 0, 0, ""}}}};
    animator->SetController(c);
    std::vector<std::string> heard;
    LogCapture log;
    Step(0.3);
    EXPECT_TRUE(log.Contains("'Unknown'"));
    EXPECT_EQ(receiver->calls.size(), 1u);
    // Added after the first run, so it hears only the second. It gets "Unknown" too, since
    // listeners do not depend on a receiver accepting the event, and in the listed order.
    animator->OnAnimationEvent().AddListener([&](const AnimationEvent& e) { heard.push_back(e.functionName); });
    animator->Play("Show");
    Step(0.3);
    EXPECT_EQ(heard, (std::vector<std::string>{"Unknown", "Wait"}));
}

TEST_F(Animators, ParticleSystemPlaysForItsDurationWithItsChildren) {
    // Created inactive, so that play-on-awake is already off when SetActive wakes the components.
    GameObject* fx = GameObject::Create("Fx", nullptr, false);
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->SetLoop(false);
    ps->SetDuration(1);
    ps->SetPlayOnAwake(false);
    auto* child = GameObject::Create("Sparks", fx)->AddComponent<ParticleSystem>();
    child->SetLoop(true);
    child->SetPlayOnAwake(false);
    fx->SetActive(true);
    EXPECT_FALSE(ps->IsPlaying());
    // Play and Stop on the parent reach the particle systems of its children as well.
    ps->Play();
    EXPECT_TRUE(child->IsPlaying());
    RunFor(0.9, 0.1);
    EXPECT_TRUE(ps->IsPlaying());
    // Now 1.1 s in, past the duration of 1, so the parent has ended by itself.
    RunFor(0.2, 0.1);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());  // looping
    // The parent has already ended, yet Stop must still reach the looping child.
    ps->Stop();
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_EQ(ps->PlayCount(), 1);
}

}  // namespace
}  // namespace Platform
