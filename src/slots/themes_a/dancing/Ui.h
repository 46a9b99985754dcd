#pragma once
// Small null-safe switches on the Dancing screen's widgets, shared by its panels.

#include <string>
#include <type_traits>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Dancing::Ui {

template <class W>
void SetShown(const Platform::Handle<W>& widget, bool shown) {
    if (W* w = widget.Get()) {
        if constexpr (std::is_same_v<W, Platform::GameObject>) w->SetActive(shown);
        else w->GetGameObject()->SetActive(shown);
    }
}
template <class W>
bool Shown(const Platform::Handle<W>& widget) {
    const W* w = widget.Get();
    if constexpr (std::is_same_v<W, Platform::GameObject>) return w && w->ActiveSelf();
    else return w && w->GetGameObject()->ActiveSelf();
}
inline void SetText(const Platform::Handle<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}
inline void Interactable(const Platform::Handle<Platform::Button>& button, bool on) {
    if (Platform::Button* b = button.Get()) b->SetInteractable(on);
}
// Removes every click handler of a button (none: nothing).
inline void NoClicks(Platform::Button* button) {
    if (button) button->OnClick().RemoveAllListeners();
}

}  // namespace Dancing::Ui
