#pragma once
// EffectLightBattle: the battle scene's light, one full turn every `duration` seconds.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

class EffectLightBattle : public Platform::Component {
public:
    Platform::Handle<Platform::Transform> effect1;
    float duration = 4;  // seconds a turn
    float progress = 0;

protected:
    void Update() override;
};

}  // namespace Vurev
