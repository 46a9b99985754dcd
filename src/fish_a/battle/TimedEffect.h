#pragma once
// TimedEffect: an effect that counts its own clock while it runs and then goes back to the pool.

#include "fish_a/battle/ObjectPool.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"

namespace Vurev {

class TimedEffect : public Platform::Component {
public:
    // Stops it and zeroes its clock.
    void ResetInfo() {
        isComplete = false;
        time = 0;
    }
    // Stops it and gives its object back to the pool.
    void Destroy() {
        ResetInfo();
        ObjectPool::Recycle(GetGameObject());
    }

    float time = 0;
    bool isComplete = false;  // running

protected:
    // One frame of a running effect that lives `life` seconds.
    void CountLife(float life) {
        if (!isComplete) return;
        time += static_cast<float>(Platform::Time::deltaTime());
        if (time >= life) Destroy();
    }
};

}  // namespace Vurev
