/*
 * Plays one looping tone at a time on the object's audio source, adding that source on first use.
 */
#include "voice/chat/VChatSound.h"

#include "platform/engine/core/GameObject.h"

void VChatSound::Play(Tone tone, const Platform::AudioClipPtr& clip) {
    _tone = tone;
    auto* source = GetGameObject()->GetComponent<Platform::AudioSource>();
    if (!source) source = GetGameObject()->AddComponent<Platform::AudioSource>();
    // Stopping before the clip check silences the previous tone even when the new one has no clip.
    source->Stop();
    if (!clip) return;
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
}

void VChatSound::StopSound() {
    _tone = Tone::None;
    if (auto* source = GetGameObject()->GetComponent<Platform::AudioSource>()) source->Stop();
}

std::string VChatSound::Describe() const {
    return _tone == Tone::Calling ? "calling" : _tone == Tone::Ringing ? "ringing" : "silent";
}
