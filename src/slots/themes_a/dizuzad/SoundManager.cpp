#include "slots/themes_a/dizuzad/SoundManager.h"

#include "platform/engine/core/Settings.h"

namespace Dizuzad {

namespace {
const char* SoundName(Sound sound) {
    static const char* const names[] = {
        "Sound_Play_Win", "Sound_Play_Lose", "Sound_Play_StartSpin", "Sound_Play_Spin", "BackgroundMusic",
        "Sound_Bonus_StartMini1", "Sound_Bonus_Hit", "Sound_Bonus_ClickItemMini2", "Sound_Bonus_StartMini2",
        "Sound_X2_Click", "Sound_X2_Win", "Sound_X2_Lose", "Sound_Bigwin", "Sound_Jackpot", "Sound_Bonus",
        "Sound_Tichluy", "Sound_Tientang", "Sound_Button_Line", "Sound_Button_Bet", "Sound_Button_X2",
        "Sound_Button_Auto"};
    return names[static_cast<int>(sound)];
}
}  // namespace

void SoundManager::Play(Sound sound) {
    SoundManager* self = Instance.Get();
    if (!self) return;
    self->LastPlayed = SoundName(sound);
    auto it = self->Sources.find(sound);
    if (it == self->Sources.end()) return;
    if (Platform::AudioSource* source = it->second.Get()) source->Play();
}

void SoundManager::OffSound(bool state) {
    _muted = state;
    for (auto& [sound, handle] : Sources)
        if (Platform::AudioSource* source = handle.Get()) source->SetMute(state);
}

bool Settings::SoundOn() { return Platform::Settings::Shared().GetString(SoundKey) != "false"; }
bool Settings::VibrateOn() { return Platform::Settings::Shared().GetString(VibrateKey) == "true"; }

void Settings::SetSound(bool on) {
    Platform::Settings::Shared().SetString(SoundKey, on ? "true" : "false");
    Platform::Settings::Shared().Save();
}

void Settings::SetVibrate(bool on) {
    Platform::Settings::Shared().SetString(VibrateKey, on ? "true" : "false");
    Platform::Settings::Shared().Save();
}

}  // namespace Dizuzad
