#pragma once
// VerrinLocalizedAudioSource: gives the audio source of its object the clip of a phrase that is a
// sound (none when the phrase has no clip); without a translation it takes the fallback clip when
// allowed, else stays as it is.

#include "core/VerrinLocalizedBehaviour.h"
#include "platform/engine/assets/AudioClip.h"

class VerrinLocalizedAudioSource : public VerrinLocalizedBehaviour {
public:
    void UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) override;

    bool AllowFallback = false;
    Platform::AudioClipPtr FallbackAudioClip;
};
