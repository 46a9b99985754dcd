// Fades, the move-and-hide flight, the toast and the scene-change bar on the manual clock.
#include <gtest/gtest.h>

#include "PhraseFixture.h"
#include "core/FlashMessageManager.h"
#include "core/LoadingScene.h"
#include "core/Utils.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Transform.h"

namespace {

using Platform::GameObject;

// Drives the fade, flight, toast and loading-bar routines frame by frame and reads alpha,
// position, text and active state between steps. The Fades tests start the routines themselves on
// an empty component, since a coroutine needs one to run on; the Toast tests call the toast or the
// bar and only watch the result. An awaited routine resumes a frame late, so the checks leave some
// slack around the end times, and a change of frame length can shift them.
class Host : public Platform::Component {};

class Fades : public PhraseFixture {
protected:
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(Fades, TextsAndImagesUseTheirOwnEasing) {
    auto* text = GameObject::Create("T")->AddComponent<Platform::Text>();
    auto* image = GameObject::Create("I")->AddComponent<Platform::Image>();
    // At half time out-quad gives 1 - 0.5 * 0.5 = 0.75 and in-quad 0.5 * 0.5 = 0.25; an out-quad
    // fade-out is 1 - 0.75 = 0.25. Each fade is held as a function so that its routine is made
    // only when its case runs.
    struct Case {
        const char* name;
        std::function<Platform::Routine()> fade;
        Platform::Graphic* graphic;
        float atStart, atHalf, atEnd;
    } cases[] = {
        {"text in", [&] { return Utils::FadeIn(text, 1); }, text, 0, 0.75f, 1},     // out-quad
        {"image in", [&] { return Utils::FadeIn(image, 1); }, image, 0, 0.25f, 1},  // in-quad
        {"text out", [&] { return Utils::FadeOut(text, 1); }, text, 1, 0.25f, 0},   // out-quad
        {"image out", [&] { return Utils::FadeOut(image, 1); }, image, 1, 0.25f, 0},
    };
    for (const Case& c : cases) {
        // Neither 0 nor 1, so the check right after the start shows that the fade sets its own
        // first value without waiting for a frame.
        c.graphic->SetAlpha(0.5f);
        bool done = false;
        // The lambda captures nothing: it is a temporary, gone after this statement, while its
        // parameters live on in the coroutine's frame.
        host->StartCoroutine([](std::function<Platform::Routine()> f, bool* d) -> Platform::Routine {
            co_await f();
            *d = true;
        }(c.fade, &done));
        EXPECT_FLOAT_EQ(c.graphic->Alpha(), c.atStart) << c.name;
        RunFor(0.5, 0.05);
        EXPECT_NEAR(c.graphic->Alpha(), c.atHalf, 1e-3) << c.name;
        EXPECT_FALSE(done) << c.name;
        // 1.05 s in all: one frame beyond the fade, for the waiting routine to resume and set
        // done.
        RunFor(0.55, 0.05);
        EXPECT_FLOAT_EQ(c.graphic->Alpha(), c.atEnd) << c.name;
        EXPECT_TRUE(done) << c.name;  // the routine ends with the fade
    }
}

TEST_F(Fades, MoveNHidePutsTheObjectBackAndHidesIt) {
    auto* chip = GameObject::Create("Chip");
    chip->GetTransform()->SetLocalPosition({10, 20, 0});
    host->StartCoroutine(Utils::MoveNHide(chip->GetTransform(), {110, 20, 0}, 1));
    RunFor(0.5, 0.05);
    // Linear motion would be at 60 here; out-quad is near 10 + 100 * 0.75 = 85.
    EXPECT_GT(chip->GetTransform()->LocalPosition().x, 60);  // out-quad: past half way
    EXPECT_TRUE(chip->ActiveSelf());
    RunFor(0.55, 0.05);
    EXPECT_EQ(chip->GetTransform()->LocalPosition(), (Platform::Vector3{10, 20, 0}));
    EXPECT_FALSE(chip->ActiveSelf());
}

class Toast : public PhraseFixture {
protected:
    Toast() {
        // Kept inactive while it is put together, so Content is set before activation hooks can
        // run; ShowMessage turns the object on.
        auto* go = GameObject::Create("Toast", nullptr, false);
        background = go->AddComponent<Platform::Image>();
        toast = go->AddComponent<FlashMessageManager>();
        toast->Content = GameObject::Create("Content", go)->AddComponent<Platform::Text>();
    }
    bool Shown() const { return toast->GetGameObject()->ActiveSelf(); }
    std::string Text() const { return toast->Content->GetText(); }
    FlashMessageManager* toast = nullptr;
    Platform::Image* background = nullptr;
};

TEST_F(Toast, TimedToastIsOnScreenForTimerPlusDelay) {
    toast->ShowMessage("x", 3, 1);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(background->Alpha(), 0);
    RunFor(0.8, 0.05);
    EXPECT_FLOAT_EQ(background->Alpha(), 1);  // 0.75 s in
    EXPECT_FLOAT_EQ(toast->Content->Alpha(), 1);
    // 3.25 s in all: the 0.75 s fade-in plus 2.5 s at full alpha, which leaves 0.75 s of the 4 s
    // for the fade-out.
    RunFor(2.45, 0.05);
    EXPECT_FLOAT_EQ(background->Alpha(), 1);  // 2.5 s shown
    RunFor(0.4, 0.05);
    EXPECT_LT(background->Alpha(), 1);        // fading out
    EXPECT_TRUE(Shown());
    RunFor(0.5, 0.05);
    EXPECT_FALSE(Shown());                    // gone after 4 s (each awaited fade ends a frame late)
}

TEST_F(Toast, NewToastReplacesTheOldOneAndEmptyTextsAreIgnored) {
    toast->ShowMessage("first", 3);
    RunFor(2.5, 0.05);  // in the fade-out
    toast->ShowMessage("");  // ignored: no hiding either
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "first");
    toast->ShowMessage("second", 3);
    EXPECT_EQ(Text(), "second");
    EXPECT_FLOAT_EQ(background->Alpha(), 0);  // a fresh fade-in
    // Ends 3.5 s after the first toast began, past its 3 s, so its routine would have hidden the
    // object by now.
    RunFor(1.0, 0.05);
    EXPECT_TRUE(Shown());  // the first toast's routine no longer hides it
    EXPECT_FLOAT_EQ(background->Alpha(), 1);
    RunFor(2.1, 0.05);
    EXPECT_FALSE(Shown());
}

TEST_F(Toast, StayingAndImmediateToasts) {
    toast->ShowMessageNotHide("stays");
    RunFor(10, 0.1);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(toast->Content->Alpha(), 1);
    toast->Hide();
    EXPECT_FALSE(Shown());

    // After a fade-out the toast is transparent; shown at once it must be seen.
    toast->ShowMessageNotEffect("now");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "now");
    EXPECT_FLOAT_EQ(toast->Content->Alpha(), 1);

    // While a timed toast runs: the new text shows and the timed toast still hides at its end.
    toast->ShowMessage("timed", 2);
    RunFor(1, 0.05);
    // Unlike ShowMessage, this leaves the running routine alone: 1 + 1.2 s passes the 2 s of the
    // timed toast.
    toast->ShowMessageNotEffect("swap");
    EXPECT_EQ(Text(), "swap");
    RunFor(1.2, 0.05);
    EXPECT_FALSE(Shown());
}

TEST_F(Toast, ToastUnderAHiddenParentShowsItselfButDoesNothingMore) {
    auto* parent = GameObject::Create("Canvas", nullptr, false);
    toast->GetGameObject()->SetParent(parent);
    toast->Content->SetText("old");
    toast->ShowMessage("new");
    // Only the object's own flag is on; the hidden parent still keeps it off screen.
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "old");
}

TEST_F(Toast, SceneChangeBarNeverPassesOneHundredPercent) {
    English({{"app004", "Loading "}});
    auto& scenes = Platform::SceneManager::Current();
    scenes.SetAsyncLoadFrames(30);
    bool built = false;
    scenes.RegisterScene("MenuScene", [&] { built = true; });
    auto* go = GameObject::Create("LoadingScene", nullptr, false);
    // The bar has to outlive the scene change: it is hidden only after the load, and the test
    // reads it after that.
    Platform::DontDestroyOnLoad(go);
    auto* bar = go->AddComponent<LoadingScene>();
    bar->LoadingBar = GameObject::Create("Bar", go, false)->AddComponent<Platform::Image>();
    bar->TxtPercent = GameObject::Create("Percent", go, false)->AddComponent<Platform::Text>();

    bar->LoadScene("MenuScene");
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_TRUE(bar->TxtPercent->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bar->TxtPercent->GetText(), "Loading 0%");
    std::vector<float> fills;
    for (int frame = 0; frame < 60 && go->ActiveSelf(); ++frame) {
        Step();
        if (go->ActiveSelf()) fills.push_back(bar->LoadingBar->FillAmount());
        EXPECT_LE(bar->_percent, 1.0f);
    }
    EXPECT_TRUE(built);
    EXPECT_FALSE(go->ActiveSelf());  // hidden once the scene is loaded
    // Ends the test if too few frames were seen, as the next lines index fills[5] and the last but
    // one.
    ASSERT_GT(fills.size(), 6u);
    EXPECT_GE(fills[5], 0.8f);  // past 80 % within a few frames...
    EXPECT_FLOAT_EQ(fills.back(), fills[fills.size() - 2]);  // ...then waiting there
    const std::string last = bar->TxtPercent->GetText();
    // The cast cuts the fraction off: a _percent of 0.876 shows as 87%.
    EXPECT_EQ(last, "Loading " + std::to_string(static_cast<int>(bar->_percent * 100)) + "%");
}

}  // namespace
