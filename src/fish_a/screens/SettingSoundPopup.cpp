/*
 * Draws the sound and music switches of the SettingAudio component on the same object as pairs of
 * on and off pictures. A click goes to that component first, then both of its values are copied
 * back into the popup and drawn, so the pictures follow what the component holds after the click.
 */
#include "fish_a/screens/SettingSoundPopup.h"

#include "fish_a/core/model/Config.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/core/util/SettingAudio.h"
#include "fish_a/screens/ScreenManager.h"

namespace Vurev {

namespace {

// With both handles live, exactly one picture of the pair is active afterwards; a lost handle is
// skipped.
void ShowSwitch(const Platform::Handle<Platform::GameObject>& on, const Platform::Handle<Platform::GameObject>& off,
                bool isOn) {
    if (auto* o = on.Get()) o->SetActive(isOn);
    if (auto* o = off.Get()) o->SetActive(!isOn);
}

}  // namespace

void SettingSoundPopup::Awake() {
    SettingAudio* audio = GetGameObject()->GetComponent<SettingAudio>();
    if (!audio) audio = GetGameObject()->AddComponent<SettingAudio>();
    audio_ = audio;
}

void SettingSoundPopup::Start() {
    if (SettingAudio* audio = audio_.Get()) audio->StartSetting();
    ShowSwitches();
}

void SettingSoundPopup::ShowSwitches() {
    // Without the component the popup's last values stay and are drawn. In both values 0 means on.
    if (const SettingAudio* audio = audio_.Get()) isSound = audio->isSound, isMusic = audio->isMusic;
    ShowSwitch(onSound, offSound, isSound == 0);
    ShowSwitch(onMusic, offMusic, isMusic == 0);
}

void SettingSoundPopup::ClickSoundBtn() {
    if (SettingAudio* audio = audio_.Get()) audio->ClickSoundBtn();
    ShowSwitches();
}

void SettingSoundPopup::ClickMusicBtn() {
    if (SettingAudio* audio = audio_.Get()) audio->ClickMusicBtn();
    ShowSwitches();
}

// Copies in the opposite direction to ShowSwitches: the popup's own values overwrite the
// component's before it saves.
void SettingSoundPopup::SaveAudioSetting() {
    SettingAudio* audio = audio_.Get();
    if (!audio) return;
    audio->isSound = isSound;
    audio->isMusic = isMusic;
    audio->SaveAudioSetting();
}

void SettingSoundPopup::Hide() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideSoundPopup();
}

std::string SettingSoundPopup::Describe() const {
    const auto store = AudioManager::SwitchStore();
    const auto config = Config::GetInstance();
    // A key not in the store gives "none", which keeps it apart from a stored 0.
    auto stored = [&](const std::string& key) {
        return store.HasKey(key) ? std::to_string(store.GetInt(key)) : std::string("none");
    };
    return std::string("sound ") + (isSound == 0 ? "on" : "off") + ", music " + (isMusic == 0 ? "on" : "off") +
           "; stored sound " + stored(config->KEY_SOUND) + ", music " + stored(config->KEY_MUSIC);
}

}  // namespace Vurev
