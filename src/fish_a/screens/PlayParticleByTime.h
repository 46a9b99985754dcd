#pragma once
// Vurev::PlayParticleByTime: restarts its particle systems every `timePlayParticle` seconds,
// counted from when the object is made.

#include <vector>

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/core/Component.h"

namespace Vurev {

class PlayParticleByTime : public Platform::Component {
public:

    std::vector<Platform::Handle<Platform::ParticleSystem>> pars;
    float timePlayParticle = 1;
    float countTime = 0;

protected:
    void Update() override;
};

}  // namespace Vurev
