/*
 * Scales a pooled explosion by its elapsed time and destroys it at the end; Init must run first,
 * since Update does nothing until isComplete is set.
 */
#include "fish_a/battle/BoomEffectScript.h"

#include "fish_a/battle/FrameAnimation.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void BoomEffectScript::Init(Platform::Vector3 at) {
    GetTransform()->SetPosition(at);
    GetTransform()->SetLocalScale({1, 1, 1});
    time = 0;
    isComplete = true;
}

void BoomEffectScript::Update() {
    if (!isComplete) return;
    time += static_cast<float>(Platform::Time::deltaTime());
    // With the default 0.8 s duration, 0.4 s gives half of 3.2, a scale of 1.6.
    const float s = Platform::Mathf::Lerp(0, 3.2f, time / duration);
    GetTransform()->SetLocalScale({s, s, s});
    if (time >= duration) Destroy();
}

std::string BoomEffectScript::Describe() const {
    return isComplete ? "explosion back in " + TwoDecimals(duration - time) + " s" : "explosion idle";
}

}  // namespace Vurev
