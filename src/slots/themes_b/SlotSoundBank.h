#pragma once
// SlotSoundBank: a second-family theme's eleven audio sources, muted and unmuted together. A muted
// source keeps playing silently, so music that runs is heard again at once when sound comes back.
// The stored switches: sound is on unless its key holds "false"; vibration is on only when its key
// holds "true".

#include <array>
#include <string>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Component.h"

class SlotSoundBank : public Platform::Component {
public:
    Platform::Handle<Platform::AudioSource> Sound_Music_Bg, Sound_Spin_Win, Sound_Spin, Sound_Spin_Done, Sound_Start_Bonus,
        Sound_Bonus_Win, Sound_Bonus_Lose, Sound_Bonus_Bonus, Sound_Effect, Sound_Select_Line, Sound_Select_Room;

    void TurnOffSound() { SetMute(true); }
    void TurnOnSound() { SetMute(false); }
    // Plays a source when it is set.
    static void Play(const Platform::Handle<Platform::AudioSource>& source) {
        if (auto* s = source.Get()) s->Play();
    }

    static bool StoredSoundOn(const std::string& key);
    static bool StoredVibrateOn(const std::string& key);

private:
    void SetMute(bool on);
};
