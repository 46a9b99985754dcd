// A slot theme heard through a sound device: the Dizuzad screen with its bundle's sounds, the mix
// written to a WAV. The win sound is heard when the payout counts up, and nothing of the next win
// after the player's sound switch in the settings panel is off.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DizuzadScreenFixture.h"
#include "HeardMix.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Button.h"
#include "slots/themes_a/dizuzad/SoundManager.h"

namespace {

using namespace DizuzadTest;
using SoundTesting::HeardMix;

class SlotSoundsTest : public DizuzadScreenTest {
protected:
    void SetUp() override {
        Platform::Settings::SetShared(&store);
        std::ifstream in(PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/bundles/1.0.0/Android/games/dizuzadcanvas", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), error;
        bundle = Platform::AssetBundle::Load("games/dizuzadcanvas", {}, bytes, error);
        ASSERT_TRUE(bundle) << error;
        mix.FollowFrames();
        DizuzadScreenTest::SetUp();
    }
    void TearDown() override {
        DizuzadScreenTest::TearDown();
        if (bundle) bundle->Unload(true);
        Platform::Settings::SetShared(nullptr);
    }
    // One winning spin; the time the payout starts counting up on the screen.
    double WinningSpin(int64_t id) {
        c->TxtPrizeValue->targetNum = 0;
        Spin();
        At(0.1);
        Push("ResultSpin", Result(id, WinText, 2512000));
        EXPECT_TRUE(RunUntil([&] { return c->TxtPrizeValue->targetNum > 0; }, 10, Dt));
        const double payout = mix.Now();
        RunFor(3, Dt);  // the presentation ends
        return payout;
    }

    Platform::Settings store;
    std::shared_ptr<Platform::AssetBundle> bundle;
    HeardMix mix{engine, "slot-sounds"};
};

TEST_F(SlotSoundsTest, TheWinIsHeardAtThePayoutAndNotWithTheSoundSwitchOff) {
    Join();
    auto* sounds = Dizuzad::SoundManager::Instance.Get();
    ASSERT_NE(sounds, nullptr);
    ASSERT_TRUE(sounds->Sources.at(Dizuzad::Sound::BackgroundMusic)->IsPlaying());  // from the start
    sounds->Sources.at(Dizuzad::Sound::BackgroundMusic)->Stop();  // the effects alone
    RunFor(0.5, Dt);
    const double quiet = mix.Now();
    RunFor(0.3, Dt);
    const double payout = WinningSpin(5);
    EXPECT_EQ(sounds->LastPlayed, "Sound_Tientang");  // the win sound, then the count-up's

    c->BtnSetting->OnClick().Invoke();
    Step(Dt);
    c->PanelSetting->Find("ButtonSoundON")->GetComponent<Platform::Button>()->OnClick().Invoke();
    RunFor(3.5, Dt);  // what played has ended
    ASSERT_TRUE(sounds->Muted());
    const double muted = mix.Now();
    WinningSpin(6);

    mix.Finish();
    // The payout is 1.5 s after `quiet` at the earliest: the spin and the reels' sounds come between.
    EXPECT_LT(mix.Rms(quiet, quiet + 0.3), HeardMix::Silent) << "nothing plays before the spin";
    mix.ExpectHeardOnlyWhileOn(payout - 0.05, payout, "the win sound at the payout", muted, mix.Now());
}

}  // namespace
