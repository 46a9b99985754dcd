#pragma once
// BSingleton<T>: the base of scene-local controllers (the lobby's managers, every table, mini
// game and slot controller). The instance lives as long as its scene; the next scene's component
// of the same type replaces it once the old one is gone.
//
// Instance() deliberately keeps returning the registered controller after its scene was unloaded,
// until the next one registers: callers that can run after a scene change (hub callbacks, timers
// of the app core) must test the handle with IsAlive() before using it. A handle, not a pointer,
// so a stale controller is detected instead of used.
//
// `Base` lets a controller that a lower layer reaches through an abstract component (the app core
// calls the lobby controller) derive from that abstraction instead of Component itself.

#include <mutex>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"

template <class T, class Base = Platform::Component>
class BSingleton : public Base {
public:
    static Platform::Handle<T> Instance() {
        std::lock_guard lock(_lock);
        // A plain reference test: a registered controller is returned even when it is gone.
        if (_instance.Identity() == nullptr) {
            Platform::Engine* engine = Platform::Engine::CurrentOrNull();
            _instance = Platform::Handle<T>(engine ? engine->template FindObjectOfType<T>() : nullptr);
        }
        return _instance;
    }

protected:
    // The creation hook. Subclasses that override it call this first. A second live component of
    // the same type neither replaces the first nor is removed.
    void Awake() override {
        if (!_instance.IsAlive()) _instance = Platform::Handle<T>(static_cast<T*>(this));
    }

private:
    static inline Platform::Handle<T> _instance;
    static inline std::recursive_mutex _lock;
};
