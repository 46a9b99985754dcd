#pragma once
// BulletParticleView: the particles where a bullet lands, 0.5 s; nothing starts them yet.

#include "fish_a/battle/TimedEffect.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class BulletParticleView : public TimedEffect {
public:
    static constexpr float kLife = 0.5f;
    // At the world point `at`.
    void Init(Platform::Vector3 at);

protected:
    void Update() override { CountLife(kLife); }
};

}  // namespace Vurev
