#pragma once
// BDontDestroySingleton<T>: the base of the app-lifetime components (the app core, the overlay
// installer, the phrase table). The first instance survives every scene change; a later copy that
// arrives with a reloaded scene runs LoadedAction (so the kept instance can take over what the new
// scene brought) and removes its whole object in the same frame, before its first-frame code.
//
// Instance() re-finds the component whenever the kept one is gone, and marks what it finds to
// survive scene loads. It is a weak handle: it reports "gone" instead of dangling.
//
// `Base` lets a component that a lower layer reaches through an abstract component derive from
// that abstraction instead of Component itself.

#include <functional>
#include <mutex>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

template <class T, class Base = Platform::Component>
class BDontDestroySingleton : public Base {
public:
    static Platform::Handle<T> Instance() {
        std::lock_guard lock(Lock);
        if (!_instance.IsAlive()) {
            Platform::Engine* engine = Platform::Engine::CurrentOrNull();
            T* found = engine ? engine->template FindObjectOfType<T>() : nullptr;
            _instance = Platform::Handle<T>(found);
            if (found) Platform::DontDestroyOnLoad(found->GetGameObject());
        }
        return _instance;
    }

    // Run by a duplicate's creation hook just before it removes itself.
    std::function<void()> LoadedAction;

protected:
    // The creation hook. Subclasses that override it call this first.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_instance.IsAlive()) {
            _instance = Platform::Handle<T>(self);
            Platform::DontDestroyOnLoad(this->GetGameObject());
        } else if (_instance.Get() != self) {
            if (LoadedAction) LoadedAction();
            Platform::Destroy(this->GetGameObject());
        }
    }

    // True for a duplicate that is removing itself; its remaining hooks should do nothing.
    bool IsDuplicate() const { return this->GetGameObject() && this->GetGameObject()->IsDestroying(); }

private:
    static inline Platform::Handle<T> _instance;
    static inline std::recursive_mutex Lock;
};
