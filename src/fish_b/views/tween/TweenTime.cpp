/*
 * Takes each frame's time off the registered effects and removes an expired one from the
 * collection. TweenManager::PlayTween finds or makes the component and supplies that collection,
 * which is not owned here.
 */
#include "fish_b/views/tween/TweenTime.h"

#include "fish_b/views/tween/EffectCollection.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

TweenTime* TweenTime::Instance() {
    auto& engine = Platform::Engine::Current();
    if (auto* existing = engine.FindObjectOfType<TweenTime>()) return existing;
    return Platform::GameObject::Create("TweenTime")->AddComponent<TweenTime>();
}

void TweenTime::Update() {
    // Null until SetUp has run.
    if (!effectCollection) return;
    auto& effects = effectCollection->Effects();
    const float dt = static_cast<float>(Platform::Engine::Current().DeltaTime());
    // The test comes before the decrement takes effect, so the unsigned index never wraps: two
    // effects are visited as 1, then 0.
    for (size_t i = effects.size(); i-- > 0;) {
        effects[i].duration -= dt;
        if (effects[i].duration <= 0) {
            effectCollection->RemoveEffect(i);
            return;
        }
    }
}

}  // namespace Vantora
