#pragma once
// VChatSound: the call sounds of the voice chat: the calling tone while the player's call rings
// out, the ring while a call comes in, looping on the object's audio source until stopped. The
// clips are assets (none in a build without them: the state still follows).

#include <string>

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Component.h"

class VChatSound : public Platform::Component {
public:
    enum class Tone { None, Calling, Ringing };

    Platform::AudioClipPtr CallingClip, RingingClip;

    void SoundCalling() { Play(Tone::Calling, CallingClip); }
    void SoundRinging() { Play(Tone::Ringing, RingingClip); }
    void StopSound();

    Tone Playing() const { return _tone; }
    std::string TypeName() const override { return "VChatSound"; }
    std::string Describe() const override;

private:
    void Play(Tone tone, const Platform::AudioClipPtr& clip);

    Tone _tone = Tone::None;
};
