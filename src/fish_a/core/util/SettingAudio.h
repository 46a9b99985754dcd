#pragma once
// SettingAudio: the settings panel's sound and music buttons. Opening the panel reads the two
// stored switches and applies them; each button flips its switch, the player's sources and the
// button's picture, and stores both switches (1 off, 0 on).

#include <cstdint>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Vurev {

class SettingAudio : public Platform::Component {
public:
    Platform::SpritePtr noSoundImg, noMusicImg, soundImg, musicImg;
    Platform::Handle<Platform::Image> soundImage, musicImage;
    int32_t isMusic = 0, isSound = 0;

    void StartSetting();
    void ClickSoundBtn();
    void ClickMusicBtn();
    void SaveAudioSetting();
};

}  // namespace Vurev
