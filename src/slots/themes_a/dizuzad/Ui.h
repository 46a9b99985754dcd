#pragma once
// Small switches on the screen's widgets that may be missing from a layout (then nothing happens).

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Dizuzad::Ui {

inline void Interactable(const Platform::Handle<Platform::Button>& button, bool on) {
    if (Platform::Button* b = button.Get()) b->SetInteractable(on);
}
inline void SetText(const Platform::Handle<Platform::Text>& text, const std::string& value) {
    if (Platform::Text* t = text.Get()) t->SetText(value);
}
inline void SetShown(const Platform::Handle<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}
// The object of a widget component, shown or hidden.
template <class W>
void SetShown(const Platform::Handle<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->GetGameObject()->SetActive(shown);
}

}  // namespace Dizuzad::Ui
