/*
 * Turns effect1 about z by the share of `duration` elapsed, and starts again from zero once
 * progress has passed 1.
 */
#include "fish_a/battle/EffectLightBattle.h"

#include "platform/engine/core/Engine.h"

namespace Vurev {

void EffectLightBattle::Update() {
    if (progress > 1) {
        progress = 0;
        return;
    }
    progress += static_cast<float>(Platform::Time::deltaTime()) / duration;
    if (Platform::Transform* t = effect1.Get()) t->SetLocalEulerAngles({0, 0, Platform::Mathf::Lerp(0, 360, progress)});
}

}  // namespace Vurev
