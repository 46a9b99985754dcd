#pragma once
// TableTweens: the fish table's tween service over the engine's tweens, with the timed list
// counted down once a frame.

#include <string>

#include "fish_a/battle/ITweenService.h"
#include "platform/engine/core/Component.h"

namespace Vurev {

class TableTweens : public Platform::Component, public ITweenService {
public:
    void PlayTween(Platform::Transform* transform, TweenType tweenType, Platform::Vector3 startValue,
                   Platform::Vector3 endValue, float duration, float startDelay, bool isDestroyAfterComplete) override;
    EffectCollection& Effects() override { return effectCollection; }
    std::string Describe() const override { return effectCollection.Describe(); }

    EffectCollection effectCollection;

protected:
    void Update() override;
};

}  // namespace Vurev
