#pragma once
// Small null-safe switches on a slot screen's widgets, which may be missing from a layout (then
// nothing happens); shared by the themes' panels.

#include <string>
#include <type_traits>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace SlotUi {

// A game object, or the object of a widget component, shown or hidden.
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
// The quick-spin button pair: `on` shown while quick spin runs, else `off`; the shown one is
// pressable unless `pressable` is false.
inline void QuickSpinButtons(const Platform::Handle<Platform::Button>& on, const Platform::Handle<Platform::Button>& off,
                             bool quick, bool pressable = true) {
    SetShown(on, quick);
    SetShown(off, !quick);
    Interactable(quick ? on : off, pressable);
}
// A moving ticker line's rect widened to hold its whole text on one line, so the ticker, which
// spaces its lines by their widths, never runs one line into the next. It grows to the right (its
// left edge stays where the layout put it, so a line waiting at the start point stays off the
// strip) and is never narrowed (a short line keeps the laid-out gap).
inline void FitWidthToText(Platform::Text* text) {
    if (!text) return;
    Platform::Transform* rect = text->GetGameObject()->GetTransform();
    const float width = rect->Size().x;
    const float needed = text->PreferredWidth() + 2;
    if (width <= 0 || needed <= width) return;
    const Platform::Vector2 pivot = rect->Pivot();
    rect->SetPivot({pivot.x * width / needed, pivot.y});
    rect->SetSizeWithCurrentAnchors(0, needed);
}
// Removes every click handler of a button (none: nothing).
inline void NoClicks(Platform::Button* button) {
    if (button) button->OnClick().RemoveAllListeners();
}

}  // namespace SlotUi
