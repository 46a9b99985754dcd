#pragma once
// Visibility: showing, hiding and removing the optional objects of a layout (or the widgets on
// them) through their weak handles; one that is absent, gone or being destroyed is skipped.

#include <type_traits>

#include "platform/engine/core/GameObject.h"

namespace Visibility {

template <class T>
Platform::GameObject* ObjectOf(const Platform::Handle<T>& handle) {
    if constexpr (std::is_same_v<T, Platform::GameObject>) {
        return handle.Get();
    } else {
        T* p = handle.Get();
        return p ? p->GetGameObject() : nullptr;
    }
}

template <class T>
void SetShown(const Platform::Handle<T>& handle, bool on) {
    if (Platform::GameObject* go = ObjectOf(handle); go && !go->IsDestroying()) go->SetActive(on);
}

// Whether the object's own active flag is set (its parents aside).
template <class T>
bool IsShown(const Platform::Handle<T>& handle) {
    const Platform::GameObject* go = ObjectOf(handle);
    return go && go->ActiveSelf() && !go->IsDestroying();
}

// Destroys the object for the rest of the scene and forgets the handle.
template <class T>
void Remove(Platform::Handle<T>& handle) {
    if (Platform::GameObject* go = ObjectOf(handle)) Platform::Destroy(go);
    handle.Reset();
}

}  // namespace Visibility
