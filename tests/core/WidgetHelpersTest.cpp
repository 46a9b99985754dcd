// Button and toggle states, animation control by short names, the delayed leave notice and the
// particle shader.
#include <gtest/gtest.h>

#include "core/AnimationControl.h"
#include "core/ParticleHelper.h"
#include "core/UITouch.h"
#include "core/Utils.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;

// Drives small UI helpers on real engine objects and checks what they leave on the components.
// Each test builds its objects, calls the helper and, where the effect takes time, advances the
// engine with Step or RunFor before looking again. Order matters in the timed tests: an action
// within the waiting time has to cancel what was pending, and a shader changed from outside has to
// be put back by the next frame.
class WidgetHelpers : public Platform::Testing::EngineTest {};

TEST_F(WidgetHelpers, EnableAndDisableSetDirectChildrenToAbsoluteAlphas) {
    auto* go = GameObject::Create("BtnBet");
    auto* own = go->AddComponent<Platform::Image>();
    auto* button = go->AddComponent<Platform::Button>();
    // The button's own image is its target graphic, yet only EnableWithSprite changes that image's
    // alpha.
    button->SetTargetGraphic(own);
    auto* icon = GameObject::Create("Icon", go)->AddComponent<Platform::Image>();
    auto* label = GameObject::Create("Label", go)->AddComponent<Platform::Text>();
    auto* deep = GameObject::Create("Deep", icon->GetGameObject())->AddComponent<Platform::Text>();
    // A starting alpha other than 1 tells setting apart from scaling, and shows that Enable later
    // gives 1 and does not restore the 0.2.
    icon->SetAlpha(0.2f);

    Utils::Disable(button);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FLOAT_EQ(icon->Alpha(), 0.4f);  // absolute, not 0.2 * 0.4
    EXPECT_FLOAT_EQ(label->Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(own->Alpha(), 1.0f);   // the button's own image only with the sprite forms
    EXPECT_FLOAT_EQ(deep->Alpha(), 1.0f);  // grandchildren are left alone
    Utils::Enable(button);
    EXPECT_TRUE(button->Interactable());
    EXPECT_FLOAT_EQ(icon->Alpha(), 1.0f);

    Utils::EnableWithSprite(button, false);
    EXPECT_FLOAT_EQ(own->Alpha(), 0.4f);
    EXPECT_FLOAT_EQ(label->Alpha(), 0.4f);
    Utils::EnableWithSprite(button, true);
    EXPECT_FLOAT_EQ(own->Alpha(), 1.0f);

    auto* toggle = GameObject::Create("Tg")->AddComponent<Platform::Toggle>();
    auto* check = GameObject::Create("Check", toggle->GetGameObject())->AddComponent<Platform::Image>();
    // Toggles follow the same rule as buttons: the flag false blocks input and dims the direct
    // children to 0.4.
    Utils::Enable(toggle, false);
    EXPECT_FALSE(toggle->Interactable());
    EXPECT_FLOAT_EQ(check->Alpha(), 0.4f);
    Utils::Disable(nullptr);  // absent controls are ignored
}

TEST_F(WidgetHelpers, ClickListenerKeepsOnlyTheLastAction) {
    auto* button = GameObject::Create("Btn")->AddComponent<Platform::Button>();
    std::vector<int> calls;
    // This listener is added directly, not through the helper, and has to go as well:
    // ClickListener replaces everything registered before it.
    button->OnClick().AddListener([&] { calls.push_back(0); });
    Utils::ClickListener(button, [&] { calls.push_back(1); });
    Utils::ClickListener(button, [&] { calls.push_back(2); });
    button->Press();
    EXPECT_EQ(calls, (std::vector<int>{2}));
    Utils::ClickListener(nullptr, [] {});
}

TEST_F(WidgetHelpers, AnimationControlPlaysByShortName) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    // The short name is the part after the underscore, or the whole name without one. Hero_Run and
    // Boss_Run both shorten to Run; the first one keeps the name and the second gets no entry in
    // the table.
    for (const char* name : {"Hero_Idle", "Hero_Run", "Boss_Run", "Jump"}) {
        Platform::AnimatorState s;
        s.name = name;
        s.length = 0.5f;
        if (std::string(name) == "Hero_Run") {
            Platform::AnimationEvent finish;
            // The event lies at the very end of the half-second clip. It calls OnFinish by name,
            // which is how FinishAction learns that the state is over.
            finish.time = 0.5f;
            finish.functionName = "OnFinish";
            s.events.push_back(finish);
        }
        controller->states.push_back(s);
    }
    // The object stays inactive until the controller is in place, so AnimationControl does not
    // become active before there are states to read.
    auto* go = GameObject::Create("Hero", nullptr, false);
    go->AddComponent<Platform::Animator>()->SetController(controller);
    auto* control = go->AddComponent<AnimationControl>();
    go->SetActive(true);
    auto* animator = go->GetComponent<Platform::Animator>();

    using Table = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(control->StateList(), (Table{{"Idle", "Hero_Idle"}, {"Run", "Hero_Run"}, {"Jump", "Jump"}}));
    std::vector<std::string> finished;
    control->FinishAction = [&](const std::string& s) { finished.push_back(s); };

    control->Play("Run");
    EXPECT_EQ(animator->CurrentStateName(), "Hero_Run");
    EXPECT_EQ(control->CurrentState(), "Run");
    // 0.6 seconds pass the event at 0.5. FinishAction receives the short name, not the
    // controller's.
    RunFor(0.6);
    EXPECT_EQ(finished, (std::vector<std::string>{"Run"}));

    // An unknown name is ignored and the state played last stays current.
    control->Play("Fly");  // not in the table
    EXPECT_EQ(control->CurrentState(), "Run");

    Platform::LogCapture log;
    // The table has three entries, so index 5 finds nothing; the log line names the object.
    control->Play(5);
    EXPECT_TRUE(log.Contains("Cannot Find Clip in Hero"));
    // The index counts in the shortened table, not in the controller: entry 2 is Jump here, while
    // the controller's third state is Boss_Run.
    control->Play(2);
    EXPECT_EQ(animator->CurrentStateName(), "Jump");

    // Stopping returns the animator to the first state, Hero_Idle.
    control->Stop();
    EXPECT_EQ(animator->CurrentStateName(), "Hero_Idle");
    EXPECT_EQ(control->CurrentState(), "Jump");  // Stop does not change the state played last
}

TEST_F(WidgetHelpers, DelayedLeaveNoticeIsDroppedWhenThePointerComesBack) {
    auto* touch = GameObject::Create("Gate")->AddComponent<UITouch>();
    std::vector<std::string> notes;
    touch->EnterEvent = [&] { notes.push_back("enter"); };
    touch->ExitEvent = [&] { notes.push_back("exit"); };
    Platform::PointerEventData e;

    touch->OnPointerExit(e);
    EXPECT_EQ(notes, (std::vector<std::string>{"exit"}));  // without the wait: at once

    notes.clear();
    touch->isHaveWait = true;
    touch->OnPointerExit(e);
    // 0.05 seconds is less than the wait, so the pointer returns while the notice is still
    // pending.
    RunFor(0.05);
    touch->OnPointerEnter(e);
    // Long enough for a notice that was not cancelled to arrive; only "enter" may be in the list.
    RunFor(0.5);
    EXPECT_EQ(notes, (std::vector<std::string>{"enter"}));
    touch->OnPointerExit(e);
    // The wait is bracketed: nothing has come after 0.09 seconds, and the notice is there after
    // 0.11. A new leave after a cancelled one therefore waits its full time again.
    RunFor(0.09);
    EXPECT_EQ(notes.size(), 1u);
    RunFor(0.02);
    EXPECT_EQ(notes, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(WidgetHelpers, ParticleHelperKeepsForcingItsShader) {
    auto* go = GameObject::Create("Fx");
    auto* particles = go->AddComponent<Platform::ParticleSystem>();
    go->AddComponent<ParticleHelper>()->ShaderType = "";
    Step();
    EXPECT_EQ(particles->ShaderName(), "Mobile/Particles/Alpha Blended");
    // Setting the shader once would pass the first check only. Replacing it from outside shows
    // that the helper applies its choice again on later frames.
    particles->SetShaderName("Broken");
    Step();
    EXPECT_EQ(particles->ShaderName(), "Mobile/Particles/Alpha Blended");
}

}  // namespace
