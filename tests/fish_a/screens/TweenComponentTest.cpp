// The tween components: loop settings handed to the engine unchanged, the finish action run once,
// path tweens, the editor-set tween, the replay on show, the alpha pulse, the frame animators,
// the particle restarts and the merchant's currency word.
#include <gtest/gtest.h>

#include "fish_a/core/model/Config.h"
#include "fish_a/screens/AnimationScript.h"
#include "fish_a/screens/MyAnimation.h"
#include "fish_a/screens/MyBaseDoTween.h"
#include "fish_a/screens/MyVerrinLocalizedText.h"
#include "fish_a/screens/PauseTween.h"
#include "fish_a/screens/PlayParticleByTime.h"
#include "fish_a/screens/TweenAlpha.h"
#include "fish_a/screens/TweenPathPosition.h"
#include "fish_a/screens/TweenPosition.h"
#include "fish_a/screens/TweenRoration.h"
#include "fish_a/screens/TweenScale.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Platform::Ease;
using Platform::GameObject;
using Platform::LoopType;
using Platform::Vector3;
using Vurev::TWEEN_LOOP;

// Checks tween, path, frame animation, particle timer and label components by stepping simulated
// time by hand and reading back the transform, image, particle system or text that each one
// drives. Most tests build their component through the shared helper, which fills in the fields
// while the object is still inactive, then activates it and runs a frame of zero length. After
// that, time moves only through Step and RunFor, so the expected positions and colours follow from
// the durations set. Run lengths often go slightly past an end, so that completion doesn't hang on
// summed frame times landing exactly on it.
class TweenComponentTest : public Platform::Testing::EngineTest {
protected:
    // A component on a new inactive object, set up by `setUp`, then woken (and started by a frame).
    template <class T, class F>
    T* Make(F setUp, bool start = true) {
        // The object starts inactive so that setUp can write the fields before the component
        // wakes. A component that reads its settings or plays on waking would otherwise see the
        // defaults.
        GameObject* object = GameObject::Create(T().TypeName(), nullptr, false);
        T* component = object->AddComponent<T>();
        setUp(*component);
        object->SetActive(true);
        // A frame of zero length lets the component start without using up any time, so a test's
        // first RunFor counts from zero.
        if (start) Step(0);
        return component;
    }
    static float X(const Platform::Component* c) { return c->GetTransform()->LocalPosition().x; }
};

// The setting's number is passed on as it is, so its names and the engine's are one apart: Restart
// with a count of 2 plays as two Yoyo loops, and Yoyo plays as Incremental.
TEST_F(TweenComponentTest, AComponentHandsItsLoopSettingToTheEngineUnchanged) {
    const struct {
        TWEEN_LOOP loop;
        int loops;
        LoopType kind;
    } cases[] = {
        {TWEEN_LOOP::NONE, 1, LoopType::Restart},  // no loops, whatever the count
        {TWEEN_LOOP::Restart, 2, LoopType::Yoyo},
        {TWEEN_LOOP::Yoyo, 2, LoopType::Incremental},
        {TWEEN_LOOP::Incremental, 2, LoopType::Incremental},  // 3 has no engine kind: incremental
    };
    for (const auto& c : cases) {
        auto* tween = Make<Vurev::TweenPosition>([&](Vurev::TweenPosition& t) {
            t.to = {10, 0, 0};
            t.duration = 1;
            t.loop = c.loop;
            t.countLoop = 2;
        });
        auto running = Platform::Tweens::TweensOf(tween->GetTransform());
        // Each case has its own object, so exactly one tween may target its transform. The assert
        // stops the test before running[0] would be read from an empty list.
        ASSERT_EQ(running.size(), 1u);
        EXPECT_EQ(running[0].Core()->loops, c.loops) << static_cast<int>(c.loop);
        EXPECT_EQ(running[0].Core()->loopType, c.kind) << static_cast<int>(c.loop);
        EXPECT_EQ(tween->isLoop, c.loop != TWEEN_LOOP::NONE);
        EXPECT_EQ(tween->propName, "localPosition");
    }
    EXPECT_EQ(Vurev::EngineLoopKind(3), LoopType::Incremental);
    EXPECT_EQ(Vurev::ManagerLoopKind(TWEEN_LOOP::Incremental), LoopType::Incremental);
}

TEST_F(TweenComponentTest, RestartTwicePlaysTwoYoyoCyclesAndYoyoAddsEachCycle) {
    auto* restart = Make<Vurev::TweenPosition>([](Vurev::TweenPosition& t) {
        t.to = {10, 0, 0}, t.duration = 1, t.type = Ease::Linear, t.loop = TWEEN_LOOP::Restart, t.countLoop = 2;
    });
    auto* yoyo = Make<Vurev::TweenPosition>([](Vurev::TweenPosition& t) {
        t.to = {10, 0, 0}, t.duration = 1, t.type = Ease::Linear, t.loop = TWEEN_LOOP::Yoyo, t.countLoop = 2;
    });
    // After one cycle both stand at 10 and can't be told apart; only the second cycle separates
    // them. Restart then runs 10 back to 0, while Yoyo adds another 10 and ends at 20.
    RunFor(1.0, 0.05);
    EXPECT_NEAR(X(restart), 10, 1e-3);
    EXPECT_NEAR(X(yoyo), 10, 1e-3);
    RunFor(1.05, 0.05);
    EXPECT_NEAR(X(restart), 0, 1e-3);  // back again
    EXPECT_NEAR(X(yoyo), 20, 1e-3);    // a second pass added on
}

TEST_F(TweenComponentTest, AFinishActionRunsOnceAndAPlayWithoutOneCallsNothing) {
    int finished = 0;
    auto* tween = Make<Vurev::TweenScale>([](Vurev::TweenScale& t) {
        t.to = {2, 2, 2}, t.duration = 0.5f, t.playOnAwake = false, t.resetToStart = true, t.from = {1, 1, 1};
    });
    EXPECT_EQ(tween->propName, "localScale");
    // A scale of 5 matches neither end of the tween, so reading 1 right after PlayTween, with no
    // frame run, shows that the reset happens inside the call.
    tween->GetTransform()->SetLocalScale({5, 5, 5});
    tween->PlayTween([&] { ++finished; });
    EXPECT_FLOAT_EQ(tween->GetTransform()->LocalScale().x, 1);  // back to `from` first
    RunFor(0.6, 0.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(tween->GetTransform()->LocalScale().x, 2);
    // The second play passes no action. The count staying at 1 shows that the action of the first
    // play isn't kept for later ones.
    tween->PlayTween();
    RunFor(0.6, 0.1);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenComponentTest, PopupsPlayTheirTweensByNickName) {
    GameObject* popup = GameObject::Create("Popup");
    auto* show = popup->AddComponent<Vurev::TweenScale>();
    show->nickName = "Show", show->to = {1, 1, 1}, show->duration = 0.2f, show->playOnAwake = false;
    auto* hide = popup->AddComponent<Vurev::TweenScale>();
    hide->nickName = "Hide", hide->to = {0, 0, 0}, hide->duration = 0.2f, hide->playOnAwake = false;
    Step(0);
    int shown = 0;
    // The result is the number of tweens started under that name: 1 for "Show", 0 for the unknown
    // "Spin".
    EXPECT_EQ(Vurev::MyTween::PlayByNickName(popup, "Show", [&] { ++shown; }), 1);
    EXPECT_EQ(Vurev::MyTween::PlayByNickName(popup, "Spin"), 0);
    RunFor(0.3, 0.1);
    EXPECT_EQ(shown, 1);
    // The action went only to the tween whose name matched; its sibling on the same object still
    // has none.
    EXPECT_FALSE(hide->onFinish);
}

// From 0 to 350 the short way is -10 degrees, so halfway the turn stands at -5, which may also
// read as 355. Going the long way would give 175.
TEST_F(TweenComponentTest, ATurnGoesTheShortestWay) {
    auto* turn = Make<Vurev::TweenRoration>([](Vurev::TweenRoration& t) {
        t.to = {0, 0, 350}, t.duration = 1, t.type = Ease::Linear;
    });
    EXPECT_EQ(turn->propName, "rotation");
    RunFor(0.5, 0.1);
    const float z = turn->GetTransform()->LocalEulerAngles().z;
    EXPECT_TRUE(std::abs(z - 355) < 0.5f || std::abs(z + 5) < 0.5f) << z;  // half of -10 degrees
}

// The timeline is a 0.5 s delay, 1 s to x = 10, then 2 s to y = 20, ending at 3.5 s. The checks
// fall at 1.0 s, 2.5 s and 3.6 s.
TEST_F(TweenComponentTest, APathRunsItsLegsAfterTheDelayAndFinishesOnce) {
    int finished = 0;
    auto* path = Make<Vurev::TweenPathPosition>([&](Vurev::TweenPathPosition& t) {
        t.points = {{10, 0, 0}, {10, 20, 0}};
        t.listDuration = {1, 2};
        t.startDelay = 0.5f;
        t.type = Ease::Linear;
        t.onFinish = [&] { ++finished; };
    });
    RunFor(1.0, 0.05);  // 0.5 s into the first leg
    EXPECT_NEAR(X(path), 5, 0.3);
    RunFor(1.5, 0.05);  // 1 s into the second leg
    EXPECT_NEAR(path->GetTransform()->LocalPosition().y, 10, 0.3);
    RunFor(1.1, 0.05);
    EXPECT_NEAR(path->GetTransform()->LocalPosition().y, 20, 1e-3);
    EXPECT_EQ(finished, 1);

    // A path without a time for every point is not played.
    auto* broken = Make<Vurev::TweenPathPosition>([](Vurev::TweenPathPosition& t) {
        t.points = {{10, 0, 0}, {10, 20, 0}};
        t.listDuration = {1};
    });
    EXPECT_FALSE(Platform::Tweens::IsTweening(broken->GetTransform()));
}

TEST_F(TweenComponentTest, TheEditorTweenStartsFromItsFromAndRunsItsEventsOnlyOnce) {
    int events = 0;
    auto* tween = Make<Vurev::MyBaseDoTween>([&](Vurev::MyBaseDoTween& t) {
        t.type = Vurev::TweenType::localPosition;
        t.from = {100, 0, 0}, t.to = {200, 0, 0}, t.duration = 1, t.typeMove = Ease::Linear;
        t.onFinish = {[&] { ++events; }};
    });
    // Half of the way from 100 to 200 is 150; a tween starting from the object's own position at 0
    // would stand at 100 instead.
    Step(0.5);
    EXPECT_NEAR(X(tween), 150, 0.5);
    RunFor(0.6, 0.1);
    EXPECT_EQ(events, 1);
    // The replay runs past its full second, so it reaches its end again, yet the events stay at
    // one run.
    tween->PlayTween();
    RunFor(1.1, 0.1);
    EXPECT_EQ(events, 1);
    // A turn adds its angles.
    auto* turn = Make<Vurev::MyBaseDoTween>([](Vurev::MyBaseDoTween& t) {
        t.type = Vurev::TweenType::rotation, t.from = {0, 0, 0}, t.to = {0, 0, 270}, t.duration = 1;
    });
    RunFor(1.1, 0.1);
    const float z = turn->GetTransform()->LocalEulerAngles().z;
    // 270 and -90 are the same orientation, so either reading is accepted.
    EXPECT_TRUE(std::abs(z - 270) < 0.5f || std::abs(z + 90) < 0.5f) << z;
}

TEST_F(TweenComponentTest, AShownObjectReplaysItsTweenAndHidingStopsItWhereItStands) {
    GameObject* object = GameObject::Create("Icon", nullptr, false);
    auto* tween = object->AddComponent<Vurev::TweenPosition>();
    // With playOnAwake off, the only thing that can start this tween is the PauseTween added
    // below.
    tween->to = {10, 0, 0}, tween->duration = 1, tween->type = Ease::Linear, tween->playOnAwake = false;
    tween->resetToStart = true;
    object->AddComponent<Vurev::PauseTween>()->myTween = tween;
    object->SetActive(true);
    Step(0.005);
    EXPECT_FALSE(Platform::Tweens::IsTweening(object->GetTransform()));
    Step(0.005);  // 0.01 s after the show
    EXPECT_TRUE(Platform::Tweens::IsTweening(object->GetTransform()));
    // At 10 units a second the object gets to about 5 before it is hidden.
    RunFor(0.5, 0.05);
    object->SetActive(false);
    const float stopped = X(tween);
    EXPECT_FALSE(Platform::Tweens::IsTweening(object->GetTransform()));
    object->SetActive(true);
    // 0.3 s after the second show a tween begun again from 0 is at 3 at most, below the earlier
    // stop. Continuing from where it stood would have put it beyond that point.
    RunFor(0.3, 0.05);  // played again from the start
    EXPECT_GT(stopped, 3);
    EXPECT_LT(X(tween), stopped);
}

TEST_F(TweenComponentTest, TheAlphaPulseFadesOutFirstAndTurnsAtTheEnds) {
    auto* image = GameObject::Create("Glow")->AddComponent<Platform::Image>();
    auto* pulse = Make<Vurev::TweenAlpha>([&](Vurev::TweenAlpha& a) {
        a.image = image, a.duration = 1, a.ratio = 1;
    });
    pulse->Show();
    RunFor(0.5, 0.1);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4);
    // 1.1 s in all takes the alpha from 1 down past 0, where the direction flips and isScale reads
    // true.
    RunFor(0.6, 0.1);  // passed 0 and turned
    EXPECT_TRUE(pulse->isScale);
    pulse->Hide();
    // Hide stops the pulse at its current alpha and doesn't reset it, so half a second later the
    // value must be the same.
    const float held = image->GetColor().a;
    RunFor(0.5, 0.1);
    EXPECT_FLOAT_EQ(image->GetColor().a, held);
}

TEST_F(TweenComponentTest, FrameAnimationCyclesAndPausesHidden) {
    std::vector<Platform::SpritePtr> frames;
    for (const char* name : {"f0", "f1", "f2", "f3"}) {
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->name = name;
        frames.push_back(sprite);
    }
    auto* image = GameObject::Create("Frames")->AddComponent<Platform::Image>();
    auto* anim = Make<Vurev::MyAnimation>([&](Vurev::MyAnimation& a) {
        a.texture = frames, a.timePerTexture = 0.25f, a.image = image, a.isChangeSize = true;
    });
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        Step(0.25);
        seen += image->SpriteName() + " ";
    }
    // The first frame is already on display when counting starts, so the first step shows f1, and
    // f3 wraps round to f0.
    EXPECT_EQ(seen, "f1 f2 f3 f0 f1 ");

    auto* paused = GameObject::Create("Paused")->AddComponent<Platform::Image>();
    auto* withPause = Make<Vurev::MyAnimation>([&](Vurev::MyAnimation& a) {
        a.texture = frames, a.timePerTexture = 0.25f, a.image = paused, a.isChangeSize = true, a.delayTime = 2;
    });
    RunFor(1.0, 0.25);  // frames 1, 2, 3, then 0 and the pause
    EXPECT_EQ(paused->SpriteName(), "f0");
    EXPECT_FALSE(paused->Enabled());
    // Exactly 2 s of waiting doesn't end the pause; the next frame, at 2.25 s, brings the image
    // back, and the one after that moves on to f1.
    RunFor(2.0, 0.25);
    EXPECT_FALSE(paused->Enabled());  // a little over 2 s
    Step(0.25);
    EXPECT_TRUE(paused->Enabled());
    Step(0.25);
    EXPECT_EQ(paused->SpriteName(), "f1");
    (void)anim, (void)withPause;
}

TEST_F(TweenComponentTest, TheSlowAnimationStepsEveryHalfSecondAndParticlesRestartByPeriod) {
    std::vector<Platform::SpritePtr> frames;
    for (const char* name : {"a", "b"}) {
        auto sprite = std::make_shared<Platform::Sprite>();
        sprite->name = name;
        frames.push_back(sprite);
    }
    auto* image = GameObject::Create("Slow")->AddComponent<Platform::Image>();
    auto* anim = Make<Vurev::AnimationScript>([&](Vurev::AnimationScript& a) {
        a.spriteArray = frames, a.animationImage = image;
    });
    EXPECT_EQ(image->SpriteName(), "a");
    RunFor(0.5, 0.05);
    EXPECT_EQ(image->SpriteName(), "b");
    RunFor(0.5, 0.05);
    EXPECT_EQ(image->SpriteName(), "a");
    EXPECT_EQ(anim->index, 0);

    auto* particles = GameObject::Create("Sparks")->AddComponent<Platform::ParticleSystem>();
    auto* timer = Make<Vurev::PlayParticleByTime>([&](Vurev::PlayParticleByTime& p) {
        p.pars = {particles}, p.timePlayParticle = 1;
    });
    // Stopped by hand, so that playing later can only be the timer's doing.
    particles->Stop();
    RunFor(0.9, 0.1);
    EXPECT_FALSE(particles->IsPlaying());
    RunFor(0.2, 0.1);
    EXPECT_TRUE(particles->IsPlaying());
    // The counter starts over once it passes the 1 s period; without that it would read about 1.1
    // here.
    EXPECT_LT(timer->countTime, 0.2f);
}

TEST_F(TweenComponentTest, TheCurrencyWordBecomesTheMerchantsForMerchantOneOnly) {
    const struct {
        int merchant;
        const char* shown;
    } cases[] = {{1, "Buy ZUL with ZUL"}, {2, "Buy Qeb with Qeb"}, {3, "Buy Qeb with Qeb"}};
    // The merchant is a static setting shared by the whole program, so it is saved here and put
    // back after the loop to keep other tests unaffected.
    const int merchant = Vurev::Config::Merchant;
    for (const auto& c : cases) {
        // Must be set before UpdateTranslation, which picks the word while writing the text. For
        // merchant 1 both occurrences of the word in the phrase are replaced, not just the first.
        Vurev::Config::Merchant = c.merchant;
        GameObject* object = GameObject::Create("Label");
        auto* text = object->AddComponent<Platform::Text>();
        auto* label = object->AddComponent<Vurev::MyVerrinLocalizedText>();
        label->AddEndText = ":";  // the base component's ending and case are not applied
        label->IsUpper = true;
        auto phrase = std::make_shared<VerrinTranslation>();
        phrase->Text = "Buy Qeb with Qeb";
        label->UpdateTranslation(phrase);
        EXPECT_EQ(text->GetText(), c.shown) << c.merchant;
    }
    Vurev::Config::Merchant = merchant;
}

}  // namespace
