#pragma once
// SettingSoundPopup: the sound window's two switches, sound effects and background music, kept in
// the stored settings "sound" and "music" (1 off, 0 on, a missing key on). Its first opening reads
// and applies both; each flip applies one and stores both. The reading, applying and storing are
// the audio settings' own (SettingAudio on the same object); this popup shows each switch's on or
// off picture.

#include "fish_a/screens/BasePopup.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

class SettingAudio;

class SettingSoundPopup : public BasePopup {
public:
    Platform::Handle<Platform::GameObject> onMusic, offMusic, onSound, offSound;
    int32_t isMusic = 0, isSound = 0;

    void ClickSoundBtn();
    void ClickMusicBtn();
    void SaveAudioSetting();
    void Hide();

    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    // Copies the switches from the audio settings and shows their pictures.
    void ShowSwitches();
    Platform::Handle<SettingAudio> audio_;
};

}  // namespace Vurev
