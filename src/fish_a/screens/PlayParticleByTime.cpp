/*
 * Adds up frame time and plays the whole list together at the interval; any overshoot is dropped,
 * not carried over.
 */
#include "fish_a/screens/PlayParticleByTime.h"

#include "platform/engine/core/Engine.h"

namespace Vurev {

void PlayParticleByTime::Update() {
    countTime += static_cast<float>(Platform::Time::deltaTime());
    if (countTime < timePlayParticle) return;
    countTime = 0;
    for (const auto& particles : pars)
        if (Platform::ParticleSystem* p = particles.Get()) p->Play();
}

}  // namespace Vurev
