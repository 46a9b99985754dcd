// The Gold Kingdom settings window and sound bank: stored keys, their defaults, and mute.

#include <gtest/gtest.h>

#include "KingdomFixture.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Button.h"
#include "slots/themes_b/kingdom/Setting.h"
#include "slots/themes_b/kingdom/SoundManager.h"

namespace KingdomTest {
namespace {

// Clicks the settings window's buttons by name and checks the stored texts, the buttons shown and
// the mute state of the sound bank. Each switch is a pair of buttons of which the visible one
// names the present state, so clicking an ON button switches off. The settings store is shared by
// all tests, so SetUp deletes the keys before the base class builds the screen and the window
// opens on its defaults.
class SettingTest : public KingdomFixture {
protected:
    void SetUp() override {
        for (const char* key : {"SoundKingdom", "VibrateKingdom", "SoundOcean", "VibrateOcean"}) Platform::Settings::Shared().DeleteKey(key);
        KingdomFixture::SetUp();
        panel = view->Container->PanelSetting.Get();
        panel->SetActive(true);
        Step();
    }
    void Click(const char* name) { panel->Find(name)->GetComponent<Platform::Button>()->OnClick().Invoke(); }
    bool Shown(const char* name) const { return panel->Find(name)->ActiveSelf(); }
    // The fallback "absent" tells a key that was never written from one that holds "false".
    static std::string Stored(const char* key) { return Platform::Settings::Shared().GetString(key, "absent"); }

    Platform::GameObject* panel = nullptr;
};

TEST_F(SettingTest, FirstRunSoundOnVibrationOff) {
    EXPECT_TRUE(Shown("ButtonSoundON"));
    EXPECT_FALSE(Shown("ButtonSoundOFF"));
    EXPECT_TRUE(SlotSoundBank::StoredSoundOn(KingdomManager::SOUND_SAVE));
    EXPECT_FALSE(SlotSoundBank::StoredVibrateOn(KingdomManager::VIBRATE_SAVE));
}

TEST_F(SettingTest, SwitchesStoreTheirKeysAndMuteKeepsTheMusicPlaying) {
    auto* bank = Managers::SoundManager::Instance().Get();
    ASSERT_TRUE(bank);
    bank->Sound_Music_Bg->SetClip(Platform::AudioClip::Make("music", 60));
    // The music must be running before the switch is clicked, or the later check could not tell
    // muting from stopping.
    bank->Sound_Music_Bg->Play();
    Click("ButtonSoundON");
    EXPECT_EQ(Stored("SoundKingdom"), "false");
    EXPECT_TRUE(Shown("ButtonSoundOFF"));
    EXPECT_TRUE(bank->Sound_Music_Bg->Mute());
    EXPECT_TRUE(bank->Sound_Spin->Mute());
    EXPECT_TRUE(bank->Sound_Music_Bg->IsPlaying());
    // The Ocean key was deleted in SetUp, so any write to the wrong game's key would show here.
    EXPECT_EQ(Stored("SoundOcean"), "absent");
    Click("ButtonSoundOFF");
    EXPECT_EQ(Stored("SoundKingdom"), "true");
    EXPECT_FALSE(bank->Sound_Music_Bg->Mute());

    Click("ButtonRungOFF");
    EXPECT_EQ(Stored("VibrateKingdom"), "true");
    EXPECT_TRUE(SlotSoundBank::StoredVibrateOn(KingdomManager::VIBRATE_SAVE));
    Click("ButtonRungON");
    EXPECT_EQ(Stored("VibrateKingdom"), "false");

    // Notifications hide the big-win ticker for this visit only.
    Click("ButtonNotifyON");
    EXPECT_FALSE(view->Container->PanelVinhdanh->ActiveSelf());
    Click("ButtonNotifyOFF");
    EXPECT_TRUE(view->Container->PanelVinhdanh->ActiveSelf());

    Click("BtnClose");
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(SettingTest, AStoredSoundOffShowsTheOffButtonNextTime) {
    Platform::Settings::Shared().SetString("SoundKingdom", "false");
    auto* setting = panel->GetComponent<Managers::Setting>();
    // SetUp has already opened the window with sound on, so Init has to run again to pick up the
    // text stored just now.
    setting->Init();
    EXPECT_TRUE(Shown("ButtonSoundOFF"));
    EXPECT_FALSE(Shown("ButtonSoundON"));
}

}  // namespace
}  // namespace KingdomTest
