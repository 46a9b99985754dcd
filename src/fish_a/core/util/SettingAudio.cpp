/*
 * Keeps the panel's two fields, the audio player, the button pictures and the store in step.
 * StartSetting has to run before a click, because clicks flip the fields and SaveAudioSetting
 * writes both: without it, a music click would store the default isSound 0 over a saved 1.
 */
#include "fish_a/core/util/SettingAudio.h"

#include "fish_a/core/model/Config.h"
#include "fish_a/core/util/AudioManager.h"

namespace Vurev {

namespace {

void Show(Platform::Handle<Platform::Image>& button, const Platform::SpritePtr& picture) {
    if (auto* image = button.Get()) image->SetSprite(picture);
}

// Applies one switch to the player and its button; `on` per the stored value.
void ApplySound(SettingAudio& panel, bool on) {
    // Without a player the picture and the stored switch still change, and the next player reads
    // the switch in its Start.
    if (AudioManager* audio = AudioManager::getInst()) on ? audio->TurnOnEffectAudio() : audio->TurnOffEffectAudio();
    Show(panel.soundImage, on ? panel.soundImg : panel.noSoundImg);
}

void ApplyMusic(SettingAudio& panel, bool on) {
    if (AudioManager* audio = AudioManager::getInst())
        on ? audio->TurnOnBackgroundAudio() : audio->TurnOffBackgroundAudio();
    Show(panel.musicImage, on ? panel.musicImg : panel.noMusicImg);
}

}  // namespace

void SettingAudio::StartSetting() {
    auto store = AudioManager::SwitchStore();
    const auto config = Config::GetInstance();
    isSound = store.GetInt(config->KEY_SOUND);
    isMusic = store.GetInt(config->KEY_MUSIC);
    ApplySound(*this, isSound == 0);
    ApplyMusic(*this, isMusic == 0);
}

void SettingAudio::ClickSoundBtn() {
    // Any value other than 0 counts as off, so a stored 2 turns the sound on and becomes 0.
    const bool turnOn = isSound != 0;
    ApplySound(*this, turnOn);
    isSound = turnOn ? 0 : 1;
    SaveAudioSetting();
}

void SettingAudio::ClickMusicBtn() {
    const bool turnOn = isMusic != 0;
    ApplyMusic(*this, turnOn);
    isMusic = turnOn ? 0 : 1;
    SaveAudioSetting();
}

void SettingAudio::SaveAudioSetting() {
    auto store = AudioManager::SwitchStore();
    const auto config = Config::GetInstance();
    store.SetInt(config->KEY_SOUND, isSound);
    store.SetInt(config->KEY_MUSIC, isMusic);
}

}  // namespace Vurev
