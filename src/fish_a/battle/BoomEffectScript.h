#pragma once
// BoomEffectScript: the explosion of a big kill: it grows from nothing to 3.2 times its size over
// 0.8 s and goes back to the pool.

#include <string>

#include "fish_a/battle/TimedEffect.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class BoomEffectScript : public TimedEffect {
public:
    // At the world point `at`.
    void Init(Platform::Vector3 at);
    std::string Describe() const override;

    float duration = 0.8f;

protected:
    void Update() override;
};

}  // namespace Vurev
