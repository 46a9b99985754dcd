/*
 * Runs whenever the base class looks the phrase up; a translation without a clip silences the
 * source instead of taking the fallback.
 */
#include "core/VerrinLocalizedAudioSource.h"

#include "platform/engine/core/GameObject.h"

#include "platform/engine/audio/AudioSource.h"

void VerrinLocalizedAudioSource::UpdateTranslation(const std::shared_ptr<VerrinTranslation>& translation) {
    auto* source = GetComponent<Platform::AudioSource>();
    if (!source) return;
    if (translation) {
        // The pointer form of any_cast gives null on another type instead of throwing.
        const auto* clip = std::any_cast<Platform::AudioClipPtr>(&translation->Object);
        source->SetClip(clip ? *clip : nullptr);
    } else if (AllowFallback) {
        source->SetClip(FallbackAudioClip);
    }
}
