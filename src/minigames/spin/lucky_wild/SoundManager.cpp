/*
 * Muting and clone remapping both walk the pointers from Sources(), so a source left out there
 * would miss both; playback skips empty or inactive sources.
 */
#include "minigames/spin/lucky_wild/SoundManager.h"

namespace LuckyWild {

void SoundManager::OffSound(bool state) {
    muted_ = state;
    for (auto* s : Sources())
        if (auto* source = s->Get()) source->SetMute(state);
}

void SoundManager::Play(const Platform::Handle<Platform::AudioSource>& source) {
    if (auto* s = source.Get(); s && s->IsActiveAndEnabled()) s->Play();
}

void SoundManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* s : Sources()) map.Remap(*s);
}

}  // namespace LuckyWild
