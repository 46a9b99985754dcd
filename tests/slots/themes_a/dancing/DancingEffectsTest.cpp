// The Dancing theme's celebrations on their timelines with the sharing hook and vibration, its
// lights and equaliser bars, and the settings panel with its stored switches.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/SlotThemeEffects.h"
#include "slots/themes_a/dancing/EffectManager.h"
#include "slots/themes_a/dancing/MusicEffect.h"
#include "slots/themes_a/dancing/Setting.h"
#include "slots/themes_a/dancing/SoundManager.h"
#include "slots/themes_a/dancing/ViewContainer.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;

// Counts the calls so that a test can tell one vibration from none or from two. The fixture
// installs it as the static vibrator of SlotThemeEffects.
struct Recorder : ISlotVibrator {
    int times = 0;
    void Vibrate() override { ++times; }
};

// Stands in for the theme's menu with plain fields, so a case can change the mode or the bet
// between two effects. The defaults are real play at a bet of 100.
struct PlayMenu : Dancing::IPlayMenu {
    bool real = true;
    int64_t bet = 100;
    bool PlaysReal() const override { return real; }
    int64_t GetBetValue() const override { return bet; }
};

// A view that counts how often it was shown.
struct CountView : IView {
    int shown = 0;
    void Show() override { ++shown; }
    Platform::Routine IEShow() override { co_return; }
    void Hide() override {}
    Platform::Routine IEHide() override { co_return; }
};

// Builds just enough of the screen for EffectManager to run its coroutines. What the effects do is
// read back from the recorded shares, the vibration count, the view counters, the last sound
// played and the active flags of the effect objects.
class DancingEffects : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        Platform::Settings::SetShared(&store);
        // The hook is static and captures this fixture, so TearDown has to clear it before the
        // fixture goes away. The same holds for the vibrator and the shared settings, which point
        // at members.
        SlotThemeEffects::ShareHook = [this](int32_t tier, int64_t win) { shares.push_back({tier, win}); };
        SlotThemeEffects::Vibrator = &vibrator;
        // The screen is created inactive and switched on at the end of the setup, so whatever its
        // components do on activation finds the references already filled in.
        GameObject* screen = GameObject::Create("Dancing", nullptr, false);
        sounds = screen->AddComponent<Dancing::SoundManager>();
        container = screen->AddComponent<Dancing::View::ViewContainer>();
        container->ImgPrizeValue = GameObject::Create("ImgPrizeValue", screen, false)->AddComponent<Platform::Image>();
        GameObject* prize = GameObject::Create("TxtPrizeValue", screen);
        auto* number = prize->AddComponent<TextNumberHelper>();
        number->number = prize->AddComponent<Platform::Text>();
        container->TxtPrizeValue = number;
        container->TxtWin = GameObject::Create("TxtWin", screen)->AddComponent<Platform::Text>();
        effects = screen->AddComponent<Dancing::EffectManager>();
        effects->Container = container;
        effects->Menu = &menu;
        effects->ViewBonus = &bonus;
        effects->ViewTichLuy = &crazy;
        // The order of these names matters, because the assignments below pick the objects by
        // index, 0 for the big win up to 4 for the crazy game. They start inactive, so an active
        // one has been shown by an effect.
        for (const char* name : {"EffectBigWin", "EffectJackpot", "EffectBonus", "EffectFreeSpin", "EffectCrazy"})
            objects.push_back(GameObject::Create(name, screen, false));
        effects->EffectBigWin = objects[0];
        effects->EffectJackpot = objects[1];
        effects->EffectBonus = objects[2];
        effects->EffectFreeSpin = objects[3];
        effects->EffectCrazy = objects[4];
        screen->SetActive(true);
        start = engine.Time();
    }
    void TearDown() override {
        SlotThemeEffects::ShareHook = nullptr;
        SlotThemeEffects::Vibrator = nullptr;
        Platform::Settings::SetShared(nullptr);
    }
    // Runs the clock to `seconds` after the effect started.
    void At(double seconds) { RunFor(seconds - (engine.Time() - start), Dt); }
    // The start time is taken before the first step, so that step counts towards the timeline. At
    // then takes absolute times: At(0.45) followed by At(0.55) runs only the missing 0.1 s, which
    // means the times after one Begin must rise.
    void Begin(Platform::Routine routine) {
        start = engine.Time();
        effects->StartCoroutine(std::move(routine));
        Step(Dt);
    }

    // A frame of 0.01 s is well below the 0.05 s margin that most checks leave on either side of
    // an expected moment, so rounding to whole frames cannot move an event across a check.
    static constexpr double Dt = 0.01;
    Platform::Settings store;
    Recorder vibrator;
    PlayMenu menu;
    CountView bonus, crazy;
    std::vector<std::pair<int32_t, int64_t>> shares;
    std::vector<Platform::Handle<GameObject>> objects;
    Dancing::SoundManager* sounds = nullptr;
    Dancing::View::ViewContainer* container = nullptr;
    Dancing::EffectManager* effects = nullptr;
    double start = 0;
};

TEST_F(DancingEffects, AJackpotShowsAtOnceCountsFromHalfASecondAndIsGoneAtSevenAndAHalf) {
    // Vibration has to be switched on in the store first. The big win test leaves the key unset
    // and expects a count of 0.
    store.SetString(Dancing::Settings::VibrateKey, "true");
    Begin(effects->ShowEffect_Jackpot(1000));
    EXPECT_TRUE(effects->EffectJackpot->ActiveSelf());
    EXPECT_EQ(sounds->LastPlayed, "Sound_Jackpot");
    At(0.45);
    EXPECT_EQ(vibrator.times, 0);
    At(0.55);
    EXPECT_EQ(vibrator.times, 1);
    EXPECT_EQ(sounds->LastPlayed, "Sound_Tientang");
    At(5.45);
    EXPECT_TRUE(shares.empty());
    At(5.55);
    ASSERT_EQ(shares.size(), 1u);
    // The pair holds the tier and the win. A jackpot is shared as tier 1, while the big wins below
    // use tiers 2 and 3.
    EXPECT_EQ(shares[0], (std::pair<int32_t, int64_t>{1, 1000}));
    At(7.45);
    EXPECT_TRUE(effects->EffectJackpot->ActiveSelf());
    At(7.55);
    EXPECT_FALSE(effects->EffectJackpot->ActiveSelf());
}

// The tier follows from win divided by bet: 60,000 / 100 = 600 gives tier 2 and 8,000,000 / 1,000
// = 8,000 gives tier 3. 49,999 / 100 is just under 500 and shares nothing. The trial case is
// 80,000 times the bet and still shares nothing, so the mode outweighs the size.
TEST_F(DancingEffects, BigWinsShareByTheirSizeInRealPlayOnlyAndRunTwiceWhenStartedTwice) {
    struct Case {
        const char* what;
        int64_t win, bet;
        bool real;
        std::vector<std::pair<int32_t, int64_t>> shared;
    } cases[] = {
        {"600 x", 60000, 100, true, {{2, 60000}}},
        {"8,000 x", 8000000, 1000, true, {{3, 8000000}}},
        {"under 500 x", 49999, 100, true, {}},
        {"trial play", 8000000, 100, false, {}},
    };
    for (const auto& c : cases) {
        // One fixture serves all the cases, so the shares of the case before must go. The menu is
        // set before Begin because the effect reads it through the pointer given in SetUp.
        shares.clear();
        menu.bet = c.bet;
        menu.real = c.real;
        Begin(effects->ShowEffect_Bigwin(c.win));
        At(4.45);
        EXPECT_TRUE(shares.empty()) << c.what;
        At(4.55);
        EXPECT_EQ(shares, c.shared) << c.what;
        At(6.55);
        EXPECT_FALSE(effects->EffectBigWin->ActiveSelf()) << c.what;
    }
    // Two at once run both; without the vibration switch nothing vibrates.
    shares.clear();
    // The last case left the menu in trial play, in which nothing would be shared. At a bet of 100
    // the win of 60,000 is again 600 times the bet.
    menu.real = true;
    menu.bet = 100;
    effects->StartCoroutine(effects->ShowEffect_Bigwin(60000));
    effects->StartCoroutine(effects->ShowEffect_Bigwin(60000));
    RunFor(7, Dt);
    // Two shares show that the second start neither cancels the first nor is swallowed by it. The
    // 7 s run outlasts the whole effect, which is gone by 6.55 s.
    EXPECT_EQ(shares.size(), 2u);
    EXPECT_EQ(vibrator.times, 0);
}

// The three effects run one after the other on the same screen, and each Begin restarts the
// timeline. The bonus opens its view at about 3 s, the free spin just hides at about 2 s, and the
// crazy game appears at about 1.5 s and opens its view some 5 s later.
TEST_F(DancingEffects, BonusFreeSpinAndCrazyLeadIntoTheirViewsOnTime) {
    store.SetString(Dancing::Settings::VibrateKey, "true");
    Begin(effects->ShowEffect_Bonus());
    EXPECT_TRUE(effects->EffectBonus->ActiveSelf());
    EXPECT_EQ(sounds->LastPlayed, "Sound_Bonus");
    At(2.95);
    EXPECT_EQ(bonus.shown, 0);
    At(3.05);
    EXPECT_EQ(bonus.shown, 1);
    EXPECT_FALSE(effects->EffectBonus->ActiveSelf());

    Begin(effects->ShowEffect_Freespin());
    EXPECT_TRUE(effects->EffectFreeSpin->ActiveSelf());
    At(1.95);
    EXPECT_TRUE(effects->EffectFreeSpin->ActiveSelf());
    At(2.05);
    EXPECT_FALSE(effects->EffectFreeSpin->ActiveSelf());

    Begin(effects->ShowEffect_Crazy());
    At(1.45);
    EXPECT_FALSE(effects->EffectCrazy->ActiveSelf());
    At(1.55);
    EXPECT_TRUE(effects->EffectCrazy->ActiveSelf());
    // The count is not reset between the effects, so 1 is the total for the bonus, the free spin
    // and the crazy game up to this moment, although vibration was on from the start.
    EXPECT_EQ(vibrator.times, 1);
    At(6.45);
    EXPECT_EQ(crazy.shown, 0);
    At(6.55);
    EXPECT_EQ(crazy.shown, 1);
    EXPECT_FALSE(effects->EffectCrazy->ActiveSelf());
}

TEST_F(DancingEffects, AnOrdinaryWinCountsItsPrizeAndThenWritesTheWin) {
    Begin(effects->Show_Flycoin(12000));
    EXPECT_TRUE(container->ImgPrizeValue->GetGameObject()->ActiveSelf());
    At(0.2);
    EXPECT_NE(sounds->LastPlayed, "Sound_Play_Win");
    At(0.3);
    EXPECT_EQ(sounds->LastPlayed, "Sound_Play_Win");
    At(2.2);
    // The win text must stay empty while the prize is still counting. It is written between 2.2
    // and 2.3 s, with dots between the thousands.
    EXPECT_EQ(container->TxtWin->GetText(), "");
    At(2.3);
    EXPECT_EQ(container->TxtWin->GetText(), "12.000");
}

TEST_F(DancingEffects, BarsBounceBetweenTheirBoundsAndStopForGoodWhenSwitchedOff) {
    GameObject* bar = GameObject::Create("Bar", nullptr, false);
    // The bar's own size supplies the starting values: x is taken from the width 8 and the
    // movement begins at the height 10.
    bar->GetTransform()->SetSizeDelta({8, 10});
    auto* music = bar->AddComponent<Dancing::MusicEffect>();
    music->Speed = 4;
    music->MinHeight = 0;
    music->MaxHeight = 20;
    bar->SetActive(true);
    EXPECT_EQ(music->x, 8);
    std::vector<float> heights;
    for (int i = 0; i < 8; ++i) {
        // The height is read before the clock runs, so the first entry, 14, shows that one step of
        // 4 was already made on activation. The direction turns only after a bound has been
        // passed, which is why 22 appears although MaxHeight is 20.
        heights.push_back(music->y);
        RunFor(Dancing::MusicEffect::StepSeconds, 0.04);
    }
    // 10 -> 14, 18, 22 (turns back), 18, 14, 10 ...
    EXPECT_EQ(heights, (std::vector<float>{14, 18, 22, 18, 14, 10, 6, 2}));
    EXPECT_EQ(bar->GetTransform()->SizeDelta().x, 8);

    effects->ListMusicEff = {Platform::Handle<Dancing::MusicEffect>(music)};
    effects->OnOffMusicEff();
    EXPECT_FALSE(music->IsAction);
    const float still = music->y;
    RunFor(0.5, 0.04);
    EXPECT_EQ(music->y, still);
    effects->OnOffMusicEff();
    EXPECT_TRUE(music->IsAction);
    RunFor(0.5, 0.04);
    EXPECT_EQ(music->y, still);  // the movement does not start again by itself

    // The tilt goes to -25 and back to 0 in steps of 5.
    music->StartCoroutine(music->SpinState());
    // From 0 to -25 in steps of 5 takes five steps, and one second leaves room for them. The run
    // goes on past the end, so the check also shows that the tilt stops there.
    RunFor(1, 0.04);
    EXPECT_EQ(music->Angle(), -25);
    music->StartCoroutine(music->IdleState());
    RunFor(1, 0.04);
    EXPECT_EQ(music->Angle(), 0);
}

class DancingSetting : public Platform::Testing::EngineTest {
protected:
    void SetUp() override { Platform::Settings::SetShared(&store); }
    void TearDown() override { Platform::Settings::SetShared(nullptr); }
    // Called by the test itself rather than from SetUp, because the panel takes its sound state
    // from the store when it is built, so the key must be written first.
    void Build() {
        GameObject* screen = GameObject::Create("Dancing");
        sounds = screen->AddComponent<Dancing::SoundManager>();
        source = GameObject::Create("Bgm", screen)->AddComponent<Platform::AudioSource>();
        sounds->Sources[Dancing::Sound::BackgroundMusic] = source;
        ticker = GameObject::Create("PanelVinhdanh", screen);
        panel = GameObject::Create("PanelSetting", screen, false);
        // Setting is given no button references, only the ticker, so it has to find the buttons
        // under these names. They are created before the component is added and the panel
        // activated.
        for (const char* name : {"BtnClose", "ButtonSoundON", "ButtonSoundOFF", "ButtonNotifyON", "ButtonNotifyOFF",
                                 "ButtonRungON", "ButtonRungOFF"})
            GameObject::Create(name, panel)->AddComponent<Platform::Button>();
        // Sets the starting half of two pairs: notification shown as on, vibration as off. The
        // sound pair is left alone, since the stored key has to decide it.
        panel->Find("ButtonNotifyOFF")->SetActive(false);
        panel->Find("ButtonRungON")->SetActive(false);
        setting = panel->AddComponent<Dancing::Setting>();
        setting->PanelVinhdanh = ticker;
        panel->SetActive(true);
    }
    bool Shown(const char* name) const { return panel->Find(name)->ActiveSelf(); }
    // Invokes the handler directly, without the event system, so a click reaches a button whether
    // or not it is shown.
    void Click(const char* name) { panel->Find(name)->GetComponent<Platform::Button>()->OnClick().Invoke(); }

    Platform::Settings store;
    Dancing::SoundManager* sounds = nullptr;
    Platform::AudioSource* source = nullptr;
    GameObject* ticker = nullptr;
    GameObject* panel = nullptr;
    Dancing::Setting* setting = nullptr;
};

// Only the exact word "false" turns the sound off. An absent key, an empty text and "FALSE" in
// capitals all leave it on.
TEST_F(DancingSetting, ThePanelShowsTheStoredSoundAndItsSwitchesStoreTheirExactWords) {
    struct Case {
        const char* stored;
        bool soundOnShown;
    } cases[] = {{nullptr, true}, {"true", true}, {"false", false}, {"FALSE", true}, {"", true}};
    for (const auto& c : cases) {
        if (c.stored) store.SetString(Dancing::Settings::SoundKey, c.stored);
        else store.DeleteKey(Dancing::Settings::SoundKey);
        Build();
        EXPECT_EQ(Shown("ButtonSoundON"), c.soundOnShown) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(Shown("ButtonSoundOFF"), !c.soundOnShown) << (c.stored ? c.stored : "absent");
        // Removes the whole screen and runs a frame, so the next Build starts from a new one. The
        // pointers kept by the fixture are stale until then.
        Platform::Destroy(panel->Parent());
        Step();
    }

    // Sound on, pressed twice: the key ends at "true" and every sound is unmuted.
    store.DeleteKey(Dancing::Settings::SoundKey);
    Build();
    Click("ButtonSoundON");
    // The ON button is the one shown while the sound is on, so pressing it switches the sound off,
    // stores "false" and brings up its OFF partner.
    EXPECT_EQ(store.GetString(Dancing::Settings::SoundKey), "false");
    EXPECT_TRUE(source->Mute());
    EXPECT_TRUE(Shown("ButtonSoundOFF"));
    Click("ButtonSoundOFF");
    EXPECT_EQ(store.GetString(Dancing::Settings::SoundKey), "true");
    EXPECT_FALSE(source->Mute());
    EXPECT_FALSE(sounds->Muted());

    // Vibration is stored; the honours ticker is only shown or hidden.
    Click("ButtonRungOFF");
    EXPECT_EQ(store.GetString(Dancing::Settings::VibrateKey), "true");
    // Reads the key back through the function shared by the slot themes, which proves that the
    // word written by the panel is the one understood there.
    EXPECT_TRUE(SlotThemeEffects::VibrateOn(Dancing::Settings::VibrateKey));
    Click("ButtonRungON");
    EXPECT_EQ(store.GetString(Dancing::Settings::VibrateKey), "false");
    Click("ButtonNotifyON");
    EXPECT_FALSE(ticker->ActiveSelf());
    Click("ButtonNotifyOFF");
    EXPECT_TRUE(ticker->ActiveSelf());
    EXPECT_FALSE(store.HasKey("ButtonNotify"));
    Click("BtnClose");
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
