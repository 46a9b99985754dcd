#pragma once
// ApplicationPause: the program going to the background and coming back, told to the components
// that listen (a component mixes in IApplicationPause). The host calls SendApplicationPause when
// it notices the change; the headless program's `pause` and `resume` commands do it on demand.

#include "platform/engine/core/Engine.h"

namespace Platform {

class IApplicationPause {
public:
    virtual ~IApplicationPause() = default;
    // True when the program goes to the background, false when it comes back.
    virtual void OnApplicationPause(bool paused) = 0;
};

// Tells every active listening component of `engine`, in scene order.
inline void SendApplicationPause(Engine& engine, bool paused) {
    for (IApplicationPause* listener : engine.FindObjectsOfType<IApplicationPause>()) listener->OnApplicationPause(paused);
}

}  // namespace Platform
