#include "fish_b/views/tween/PlayParticleByTime.h"

#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

using Platform::GameObject;

// Its own effects and those of descendants whose objects are active below it (the hierarchy may
// still be waking when this runs).
void PlayParticleByTime::Awake() {
    GameObject* self = GetGameObject();
    for (auto* p : self->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
        bool active = true;
        for (const GameObject* g = p->GetGameObject(); g && g != self; g = g->Parent()) active = active && g->ActiveSelf();
        if (active) pars.emplace_back(p);
    }
}

void PlayParticleByTime::Update() {
    countTime += static_cast<float>(Platform::Engine::Current().DeltaTime());
    if (countTime < timePlayParticle) return;
    countTime = 0;
    for (auto& p : pars)
        if (auto* system = p.Get()) system->Play(false);  // each collected effect once
}

}  // namespace Vantora
