// Dialogs, the spinner and the reconnect panel on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhraseFixture.h"
#include "support/ToldNotices.h"
#include "core/LoadingManager.h"
#include "core/MessageConfirm.h"
#include "core/ReconectScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/Transform.h"

namespace {

using Platform::GameObject;

// Builds small scenes of game objects by hand and checks overlays by advancing test time with
// RunFor. The fixture supplies the phrases and the canvas, and its helpers fill in the component
// fields the tests need. Tests then show an overlay, press its buttons or let time pass, and read
// back active flags, texts and the calls recorded in app. The Reconnect fixture builds on the same
// canvas and spinner helper to test a panel that holds both.
class Overlays : public PhraseFixture {
protected:
    Overlays() {
        English({{"mn1", "Reconnecting"}, {"me11", "Connection lost"}, {"me12", "No answer in time"}});
        canvas = GameObject::Create("Canvas");
    }
    LoadingManager* MakeSpinner(GameObject* parent, const char* name) {
        auto* go = GameObject::Create(name, parent, false);
        auto* spinner = go->AddComponent<LoadingManager>();
        // Init scales these images, so the list has to be filled before a test starts the spinner.
        for (int i = 0; i < 6; ++i)
            spinner->ImgLoadings.emplace_back(GameObject::Create("Dot" + std::to_string(i), go)->AddComponent<Platform::Image>());
        return spinner;
    }
    MessageConfirm* MakeDialog(bool withClose) {
        auto* go = GameObject::Create("Dialog", canvas, false);
        auto* dialog = go->AddComponent<MessageConfirm>();
        dialog->TxtMessage = GameObject::Create("Txt", go)->AddComponent<Platform::Text>();
        dialog->BtnOK = GameObject::Create("Ok", go)->AddComponent<Platform::Button>();
        // Without this the dialog has no close button at all, and Show and OK must still work.
        if (withClose) dialog->BtnClose = GameObject::Create("Close", go)->AddComponent<Platform::Button>();
        return dialog;
    }
    GameObject* canvas = nullptr;
};

TEST_F(Overlays, DialogRunsTheCallbackThenHidesAndHidesTheSpinnerWhenShown) {
    auto* dialog = MakeDialog(true);
    int ok = 0, fail = 0;
    dialog->Show("Quit?", [&] { ++ok; }, [&] { ++fail; });
    // The whole list is compared, so Show must make this one call and no other.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"HideLoading"}));
    EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dialog->TxtMessage->GetText(), "Quit?");

    // Each Show replaces both handlers.
    bool hiddenDuringCallback = true;
    dialog->Show("Again", [&] { hiddenDuringCallback = !dialog->GetGameObject()->ActiveSelf(); });
    dialog->BtnOK->Press();
    EXPECT_FALSE(hiddenDuringCallback);  // the callback runs before the dialog hides
    EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
    // The first Show's handler would have raised this to 1 had it survived the second Show.
    EXPECT_EQ(ok, 0);

    dialog->Show("Close me", [&] { ++ok; }, [&] { ++fail; });
    dialog->BtnClose->Press();
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(ok, 0);

    auto* noClose = MakeDialog(false);
    noClose->Show("Only OK", [&] { ++ok; });
    noClose->BtnOK->Press();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(noClose->GetGameObject()->ActiveSelf());
}

TEST_F(Overlays, SpinnerHidesItselfAfterWholeCycles) {
    // A run ends only on a whole cycle of 1.2 s, so the timeout is rounded up: 20 s needs 17
    // cycles (20.4 s), 1 s needs one (1.2 s) and 1.3 s needs two (2.4 s).
    struct Case {
        float timeout;
        double hidesAt;
    } cases[] = {{20, 20.4}, {1, 1.2}, {1.3f, 2.4}};
    for (const Case& c : cases) {
        auto* spinner = MakeSpinner(canvas, "Spinner");
        spinner->GetGameObject()->SetActive(true);
        // The 20 s row goes through Init without an argument, which pins the default timeout.
        if (c.timeout == 20) spinner->Init();
        else spinner->Init(c.timeout);
        // The hiding moment is bracketed by 0.05 s on each side: for a timeout of 1 the spinner is
        // still on at 1.15 s and off at 1.25 s.
        RunFor(c.hidesAt - 0.05, 0.05);
        EXPECT_TRUE(spinner->GetGameObject()->ActiveSelf()) << c.timeout;
        RunFor(0.1, 0.05);
        EXPECT_FALSE(spinner->GetGameObject()->ActiveSelf()) << c.timeout;
        Platform::Destroy(spinner->GetGameObject());
    }

    auto* spinner = MakeSpinner(canvas, "Spinner");
    spinner->GetGameObject()->SetActive(true);
    // A zero timeout hides the spinner inside Init itself, with no time run in between.
    spinner->Init(0);
    EXPECT_FALSE(spinner->GetGameObject()->ActiveSelf());
}

// The spinner stands for an answer awaited: when it goes by its own time nobody hid it, the answer
// never came, and the player is told once; hidden by its caller first (the answer came) or asked
// for no time, it tells nothing.
TEST_F(Overlays, ASpinnerThatGoesByItsOwnTimeTellsThePlayer) {
    // Times count from the first Init. A default run lasts 20.4 s, so a restart at 10 s moves the
    // end to 30.4 s: nothing is told by 30.3 s, one notice by 30.5 s.
    struct Case {
        const char* what;
        double restartAt;  // Init again after this long (negative: never)
        double hideAt;     // hidden by its caller after this long (negative: never)
        double until;
        size_t told;
    } cases[] = {
        {"left alone", -1, -1, 20.5, 1},
        {"answered before its time", -1, 19, 40, 0},
        {"asked again at 10 s", 10, -1, 30.3, 0},
        {"asked again at 10 s, left", 10, -1, 30.5, 1},
        {"answered after telling", -1, 21, 40, 1},
    };
    for (const Case& c : cases) {
        // A new collector for each row keeps one row's notices out of the next row's count.
        Platform::Testing::ToldNotices notices;
        auto* spinner = MakeSpinner(canvas, "Spinner");
        spinner->GetGameObject()->SetActive(true);
        spinner->Init();
        double at = 0;
        // Turns a time since the first Init into the stretch still to run. A time already reached
        // runs nothing.
        auto until = [&](double t) {
            if (t > at) RunFor(t - at, 0.05);
            at = std::max(at, t);
        };
        if (c.restartAt >= 0) {
            until(c.restartAt);
            spinner->Init();
        }
        if (c.hideAt >= 0) {
            until(c.hideAt);
            spinner->GetGameObject()->SetActive(false);
        }
        until(c.until);
        // Only rows that expect a notice require the spinner to be hidden; the row ending at 30.3
        // s stops while it is still on.
        EXPECT_FALSE(c.told && spinner->GetGameObject()->ActiveSelf()) << c.what;
        // ASSERT rather than EXPECT, because front() below must not be reached with an empty list.
        ASSERT_EQ(notices.texts.size(), c.told) << c.what;
        if (c.told) EXPECT_EQ(notices.texts.front(), "No answer in time") << c.what;
        Platform::Destroy(spinner->GetGameObject());
    }

    Platform::Testing::ToldNotices notices;
    auto* spinner = MakeSpinner(canvas, "Spinner");
    spinner->GetGameObject()->SetActive(true);
    spinner->Init(0);
    EXPECT_TRUE(notices.texts.empty());
}

TEST_F(Overlays, SpinnerRestartsItsTimeOnInitAndPulsesItsDots) {
    auto* spinner = MakeSpinner(canvas, "Spinner");
    // Created after the spinner, so it is the last child until Init moves the spinner behind it in
    // the list.
    GameObject::Create("InFront", canvas);
    spinner->GetGameObject()->SetActive(true);
    spinner->Init(1);
    EXPECT_FLOAT_EQ(spinner->ImgLoadings[0]->GetTransform()->LocalScale().x, 0.2f);
    EXPECT_EQ(canvas->GetChild(canvas->ChildCount() - 1), spinner->GetGameObject());  // moved in front
    RunFor(0.4, 0.05);
    EXPECT_NEAR(spinner->ImgLoadings[0]->GetTransform()->LocalScale().x, 1.0f, 1e-4);
    // Brings the first run to 1.1 s, just short of its end at 1.2 s, so the next Init meets a
    // spinner still running.
    RunFor(0.7, 0.05);
    spinner->Init(1);  // a second start begins a new run
    RunFor(1.1, 0.05);
    // 2.2 s after the first Init but only 1.1 s into the second run: an end left over from the
    // first run would have hidden it by now.
    EXPECT_TRUE(spinner->GetGameObject()->ActiveSelf());
    RunFor(0.2, 0.05);
    EXPECT_FALSE(spinner->GetGameObject()->ActiveSelf());
}

class Reconnect : public Overlays {
protected:
    Reconnect() {
        auto* go = GameObject::Create("Reconnect", canvas, false);
        panel = go->AddComponent<ReconectScript>();
        panel->TxtContent = GameObject::Create("Txt", go)->AddComponent<Platform::Text>();
        panel->Loading = MakeSpinner(go, "Loading");
        panel->BtnOke = GameObject::Create("Ok", go)->AddComponent<Platform::Button>();
        // Switched on last, when the text, spinner and button are already in place.
        go->SetActive(true);
    }
    ReconectScript* panel = nullptr;
};

TEST_F(Reconnect, FailedStateAfterTwentySecondsUnlessTheConnectionCameBack) {
    panel->ShowReconnecting();
    EXPECT_EQ(panel->TxtContent->GetText(), "Reconnecting");
    EXPECT_TRUE(panel->Loading->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->BtnOke->GetGameObject()->ActiveSelf());
    RunFor(19.9, 0.1);
    EXPECT_EQ(panel->TxtContent->GetText(), "Reconnecting");
    // Crosses the 20 s deadline, from 19.9 s to 20.1 s.
    RunFor(0.2, 0.1);
    EXPECT_EQ(panel->TxtContent->GetText(), "Connection lost");
    EXPECT_FALSE(panel->Loading->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(panel->BtnOke->GetGameObject()->ActiveSelf());
    RunFor(30, 0.5);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());  // stays until OK
}

TEST_F(Reconnect, BackInTimeHidesThePanelAndEndsTheDeadline) {
    panel->ShowReconnecting();
    RunFor(10, 0.1);
    panel->HideReconnect();
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    panel->GetGameObject()->SetActive(true);  // shown again later for another reason
    // Reaches 25 s after ShowReconnecting, so a deadline that outlived HideReconnect would have
    // fired at 20 s and changed the text.
    RunFor(15, 0.1);
    EXPECT_NE(panel->TxtContent->GetText(), "Connection lost");
}

TEST_F(Reconnect, OkLeavesForTheLobbyWithOrWithoutACurrentHub) {
    panel->ShowResetGame();
    panel->BtnOke->Press();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"CloseGame"}));
    // Cleared so that the second comparison sees only the calls of the second press.
    app.calls.clear();
    app.hasHub = true;
    panel->BtnOke->Press();
    // With a hub the order matters: the hub is reset and the current game set to 0 before the game
    // closes.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"ResetCurGameHub", "SetCurGame 0", "CloseGame"}));
}

}  // namespace
