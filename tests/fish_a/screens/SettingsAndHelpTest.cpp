// The sound window's stored switches, the help pager (swipes at 19, 20 and 21 % of a page both
// ways, the arrows, the dots, the fish values and the lucky-box tab) and the sliding settings box.
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "fish_a/screens/HelpPopup.h"
#include "fish_a/screens/SettingControlInGame.h"
#include "fish_a/screens/SettingSoundPopup.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Input.h"

namespace {

using namespace Vurev;
using ScreenTesting::ScreenFixture;

class SettingsAndHelpTest : public ScreenFixture {
protected:
    // A new wrapper for each call; the values themselves stay in the fixture's `store`, so what
    // one call writes the next one reads.
    Platform::CheckedSettings Stored() { return Platform::CheckedSettings(store); }
    // Invokes the click handlers directly and sends no mouse press or release. A test that depends
    // on those must send them itself. The path is looked up under the fixture's canvas, so it does
    // not reach a layer made by FreshLayer.
    void Tap(const char* path) { canvas->Find(path)->GetComponent<Platform::Button>()->OnClick().Invoke(); }
    HelpPopup* Help() { return screens->FindHelpPopup(); }
    // Another fish scene's layer, switched on.
    ScreenManager* FreshLayer(Platform::GameObject*& root) {
        // Created inactive and switched on only after the build, in the same order as the
        // fixture's own canvas. The root is handed back because the caller needs it to find nodes
        // and has to destroy it.
        root = Platform::GameObject::Create("Fresh", nullptr, false);
        ScreenManager* layer = ScreenLayer::Build(root);
        root->SetActive(true);
        Step();
        return layer;
    }
    // A drag of the strip that ends at `x`: the press stops the glide, the release decides.
    void SwipeTo(float x) {
        Platform::Input::Current().PressKey(Platform::KeyCode::Mouse0);
        Step();
        // The strip may be moved only after the press has had its step; before that a running
        // glide could still shift it away from `x`.
        Help()->scroll.Get()->GetTransform()->SetLocalPosition({x, 0, 0});
        Platform::Input::Current().ReleaseKey(Platform::KeyCode::Mouse0);
        Step();
    }
};

TEST_F(SettingsAndHelpTest, TheSoundWindowReadsTheStoredSwitchesAndAFlipStoresBoth) {
    // The stored numbers run against the booleans: 0 is on and 1 is off, and a key that is absent
    // counts as on. On a first run, tapping sound turns it off and stores 1, and music, though
    // untouched, is stored as 0 in the same go.
    struct Case {
        const char* name;
        std::optional<int> sound, music;  // stored before the window first opens
        const char* tap;                  // then tapped
        bool soundOn, musicOn;
        int storedSound, storedMusic;
    };
    const Case cases[] = {
        {"first run, sound tapped", {}, {}, "BtnSound", false, true, 1, 0},
        {"first run, music tapped", {}, {}, "BtnMusic", true, false, 0, 1},
        {"music stored off, sound tapped", {}, 1, "BtnSound", false, false, 1, 1},
        {"both off, music tapped on", 1, 1, "BtnMusic", false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the keys of the row before, without which the first-run rows would not find an
        // empty store.
        store.DeleteAll();
        if (c.sound) Stored().SetInt("sound", *c.sound);
        if (c.music) Stored().SetInt("music", *c.music);
        // A new scene: the window reads the store on its first opening.
        Platform::GameObject* root = nullptr;
        ScreenManager* layer = FreshLayer(root);
        layer->ShowSoundPopup();
        Step();  // the window starts
        auto* popup = layer->FindSoundPopup();
        auto shown = [&](const std::string& path) { return root->Find("AbovePopup/SoundPopup/" + path)->ActiveSelf(); };
        EXPECT_EQ(shown("BtnSound/On"), !c.sound || *c.sound == 0);
        EXPECT_EQ(shown("BtnMusic/Off"), c.music && *c.music == 1);
        if (c.music && *c.music == 1) {
            EXPECT_EQ(audio->backgroundAudio.Get()->Volume(), 0.f);  // the music stopped
        }
        // Tap would press the button of the fixture's own layer; this window belongs to the fresh
        // root.
        root->Find(std::string("AbovePopup/SoundPopup/") + c.tap)->GetComponent<Platform::Button>()->OnClick().Invoke();
        EXPECT_EQ(popup->isSound == 0, c.soundOn);
        EXPECT_EQ(popup->isMusic == 0, c.musicOn);
        EXPECT_EQ(shown("BtnSound/On"), c.soundOn);
        EXPECT_EQ(shown("BtnMusic/On"), c.musicOn);
        // The default of -1 is no valid switch value, so a key that was never written cannot pass
        // for a stored 0.
        EXPECT_EQ(Stored().GetInt("sound", -1), c.storedSound);
        EXPECT_EQ(Stored().GetInt("music", -1), c.storedMusic);
        EXPECT_NE(popup->Describe().find("stored sound " + std::to_string(c.storedSound)), std::string::npos);
        Platform::Destroy(root);
        Step();
    }
}

TEST_F(SettingsAndHelpTest, ASwipeBackOfTwentyPercentTurnsBackButASwipeOnNeedsMore) {
    screens->ShowHelpPopup();
    Step();
    HelpPopup* help = Help();
    const float page = help->distanceTwoPoint;
    ASSERT_EQ(page, 1280.f);
    struct Case {
        const char* name;
        float share;  // of the page distance; positive swipes back (the strip moves right)
        int page;
    };
    // All rows start on page 1, at -1280. A fifth of the page is 256: back to -1024 reaches page 0
    // because exactly 20 % is enough that way, while on to -1536 stays on page 1 and only -1548.8,
    // at 21 %, reaches page 2.
    const Case cases[] = {
        {"back 19 %", 0.19f, 1}, {"back 20 %", 0.2f, 0}, {"back 21 %", 0.21f, 0},
        {"on 19 %", -0.19f, 1},  {"on 20 %", -0.2f, 1},  {"on 21 %", -0.21f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a glide for the press to stop, but also moves the page and marks a click. Both
        // are put back by hand: the page to 1, and the mark to false, since a release with the
        // mark set is not read as a swipe.
        help->ClickNextPage();
        help->checkPoint = 1;
        help->isClick = false;
        SwipeTo(help->positionScroll[1] + c.share * page);
        EXPECT_EQ(help->checkPoint, c.page);
        // This holds for the swipes that fall short too, where the strip has to glide back to page
        // 1.
        EXPECT_TRUE(help->isPlay);  // the strip glides to the page
        help->checkPoint = 1;
    }
}

TEST_F(SettingsAndHelpTest, ArrowsStepThroughThePagesAndGreyAtTheEnds) {
    screens->ShowHelpPopup();
    Step();
    HelpPopup* help = Help();
    EXPECT_TRUE(Shown("AbovePopup/HelpPopup/BtnBackOff"));
    EXPECT_FALSE(Shown("AbovePopup/HelpPopup/BtnNextOff"));
    help->ClickBackPage();  // page 0: nothing
    EXPECT_EQ(help->checkPoint, 0);
    // An arrow's own tap: the press stops the glide, the click comes with the release, which is
    // then not a swipe.
    Platform::Input::Current().PressKey(Platform::KeyCode::Mouse0);
    Step();
    Tap("AbovePopup/HelpPopup/BtnNext");
    Platform::Input::Current().ReleaseKey(Platform::KeyCode::Mouse0);
    Step();
    EXPECT_EQ(help->checkPoint, 1);
    // The release used up the click mark, so the next release can be judged as a swipe again.
    EXPECT_FALSE(help->isClick);
    // Dots are numbered from one and pages from zero, so page 1 lights Dot2.
    EXPECT_TRUE(Shown("AbovePopup/HelpPopup/Dots/Dot2"));
    EXPECT_FALSE(Shown("AbovePopup/HelpPopup/Dots/Dot1"));
    EXPECT_FALSE(Shown("AbovePopup/HelpPopup/BtnBackOff"));
    RunFor(2);  // the strip glides to the page
    EXPECT_NEAR(help->scroll.Get()->GetTransform()->LocalPosition().x, -1280, 1);
    // Starting from page 1, two clicks reach page 3, the last, and the third must change nothing.
    help->ClickNextPage(), help->ClickNextPage(), help->ClickNextPage();
    EXPECT_EQ(help->checkPoint, 3);
    Platform::Input::Current().TapKey(Platform::KeyCode::Mouse0);
    Step();
    EXPECT_TRUE(Shown("AbovePopup/HelpPopup/BtnNextOff"));
}

TEST_F(SettingsAndHelpTest, AOnePageHelpStaysOnItsPageWhateverTheSwipe) {
    // Wired by hand and shown without the screen manager, because the game's own help has several
    // pages.
    auto* node = Platform::GameObject::Create("OnePageHelp", nullptr, false);
    auto* help = node->AddComponent<HelpPopup>();
    help->scroll = Platform::GameObject::Create("Strip", node);
    help->positionScroll = {0};
    help->OnShow();
    Step();
    EXPECT_EQ(help->distanceTwoPoint, 0.f);
    // With a page distance of 0 a fifth of it is 0 as well, so each of these positions would reach
    // a threshold measured that way. The target must still stay at 0, the one index positionScroll
    // has.
    for (float x : {-500.f, 0.f, 500.f}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(help->SwipeTarget(x), 0);
    }
    help->ClickNextPage();
    EXPECT_EQ(help->checkPoint, 0);
}

TEST_F(SettingsAndHelpTest, TheHelpShowsTheFishValuesAndTheLuckyBoxTabOnlyWhenOpen) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open);
        // Set before the layer is built, so the popup finds the value whenever it reads it. The
        // fixture writes fresh game data for each test, so the closed state does not carry over.
        RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenTreasure = open;
        Platform::GameObject* fresh = nullptr;
        ScreenManager* other = FreshLayer(fresh);
        other->ShowHelpPopup();
        Step();
        EXPECT_EQ(fresh->Find("AbovePopup/HelpPopup/Strip/PageLuckyBox/TabMiniGame")->ActiveSelf(), open);
        EXPECT_EQ(fresh->Find("AbovePopup/HelpPopup/Strip/PageLuckyBox/TabComing")->ActiveSelf(), !open);
        auto text = [&](const char* node) {
            return fresh->Find(std::string("AbovePopup/HelpPopup/Strip/PageFishValues/") + node)
                ->GetComponent<Platform::Text>()
                ->GetText();
        };
        // Labels count from one, so with the fixture's values {2, 5, 20} TxtFish3 shows the last
        // of them.
        EXPECT_EQ(text("TxtFish1"), "X2");
        EXPECT_EQ(text("TxtFish3"), "X20");
        EXPECT_EQ(text("TxtFish4"), "");  // beyond the game data's list
        Platform::Destroy(fresh);
        Step();
    }
}

TEST_F(SettingsAndHelpTest, TheSettingsBoxSlidesOpenAndARepeatedCallRestartsTheRunningSlide) {
    auto* host = Platform::GameObject::Create("Settings", nullptr, false);
    auto* box = Platform::GameObject::Create("Box", host);
    auto* button = Platform::GameObject::Create("Button", host);
    auto* control = host->AddComponent<SettingControlInGame>();
    // `from` is the closed place and `to` the open one, 200 units to the left.
    control->from = {700, 0, 0};
    control->to = {500, 0, 0};
    control->duration = 1;
    control->rect = box->GetTransform();
    control->rectSettingButton = button->GetTransform();
    host->SetActive(true);
    control->ShowSettingBox();
    EXPECT_EQ(button->GetTransform()->LocalEulerAngles().z, 180.f);
    // Five steps of 0.1 s bring the box to 620 and not 600: the slide's progress is one step
    // behind the clock, at 0.4.
    RunFor(0.5, 0.1);
    EXPECT_NEAR(box->GetTransform()->LocalPosition().x, 700 - 200 * 0.4f, 1);
    control->HideSettingBox();  // during the open slide: the open slide starts over
    // The button turns at once on the call, even though the box goes on toward its open place.
    EXPECT_EQ(button->GetTransform()->LocalEulerAngles().z, 0.f);
    // Longer than the one-second slide counted from its restart, so the slide has ended when it is
    // checked.
    RunFor(1.2, 0.1);
    EXPECT_FALSE(control->isPlay);
    // One step covers 20 units, so a slide that ends without a last correction may rest up to that
    // far from 500; the tolerance of 25 leaves room for it.
    EXPECT_NEAR(box->GetTransform()->LocalPosition().x, 500, 25);  // rests at the last step toward open
    // Puts the box at its closed place directly, with no slide, so no step is needed before the
    // check.
    control->ResetSettingBox();
    EXPECT_EQ(box->GetTransform()->LocalPosition().x, 700.f);
}

}  // namespace
