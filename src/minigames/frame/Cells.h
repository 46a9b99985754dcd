#pragma once
// Cells: the small writes the mini-game panels make to their widgets through handles that may be
// empty (a layout without that widget): a cell's text and colour, whether an object is shown.

#include <initializer_list>
#include <string>
#include <type_traits>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Cells {

inline void SetText(const Platform::Handle<Platform::Text>& h, const std::string& text) {
    if (auto* t = h.Get()) t->SetText(text);
}

inline void Write(const Platform::Handle<Platform::Text>& h, const std::string& text, Platform::Color color) {
    if (auto* t = h.Get()) {
        t->SetText(text);
        t->SetColor(color);
    }
}

inline void Paint(std::initializer_list<const Platform::Handle<Platform::Text>*> cells, Platform::Color color) {
    for (auto* h : cells)
        if (auto* t = h->Get()) t->SetColor(color);
}

// Shows or hides an object, or the object of a component.
template <class T>
void SetShown(const Platform::Handle<T>& h, bool on) {
    if (auto* c = h.Get()) {
        if constexpr (std::is_same_v<T, Platform::GameObject>)
            c->SetActive(on);
        else
            c->GetGameObject()->SetActive(on);
    }
}

// Whether an object, or the object of a component, is shown itself.
template <class T>
bool ShownSelf(const Platform::Handle<T>& h) {
    if (auto* c = h.Get()) {
        if constexpr (std::is_same_v<T, Platform::GameObject>)
            return c->ActiveSelf();
        else
            return c->GetGameObject()->ActiveSelf();
    }
    return false;
}

}  // namespace Cells
