#pragma once
// What the fish table's effects ask of the table's tween service: straight-line tweens of a
// position, scale or turn, and the timed list that returns finished effects to the pool. The
// screens' tween manager provides it: it installs `maker`, which each table calls for its node.

#include <cstdint>
#include <functional>

#include "fish_a/battle/EffectCollection.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

enum class TweenType : int32_t { localPosition = 0, position = 1, localScale = 2, rotation = 3 };

class ITweenService {
public:
    virtual ~ITweenService() = default;
    // Sets the property to `startValue` at once, then moves it linearly to `endValue` over
    // `duration` after `startDelay`, from the value it has when it begins. With
    // `isDestroyAfterComplete` the object enters the timed list for the delay and the duration.
    virtual void PlayTween(Platform::Transform* transform, TweenType tweenType, Platform::Vector3 startValue,
                           Platform::Vector3 endValue, float duration, float startDelay,
                           bool isDestroyAfterComplete) = 0;
    virtual EffectCollection& Effects() = 0;

    // Makes the service of a table node (it lives on that node); unset, tables have none and
    // their effects do not move.
    static inline std::function<ITweenService*(Platform::GameObject* node)> maker;
    static ITweenService* AddTo(Platform::GameObject* node) { return maker ? maker(node) : nullptr; }
};

}  // namespace Vurev
