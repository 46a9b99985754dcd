#pragma once
// Vantora::PlayParticleByTime: restarts the particle effects of its object and of its active
// descendants every `timePlayParticle` seconds (15 by default), the first time one interval after
// it is made, counting only while the object is active.

#include <vector>

#include "platform/engine/core/Component.h"

namespace Platform {
class ParticleSystem;
}

namespace Vantora {

class PlayParticleByTime : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::ParticleSystem>> pars;
    float timePlayParticle = 15;
    float countTime = 0;

    std::string TypeName() const override { return "PlayParticleByTime"; }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Vantora
