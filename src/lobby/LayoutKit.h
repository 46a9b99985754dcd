#pragma once
// LayoutKit: the pieces scene builders put layouts together from (plain nodes, texts, buttons
// with a caption, input fields, pictures, toggles, dropdown lists), so that the lobby scene and the
// screens above it build their panels the same way, and the binding of a component's buttons to
// its operations.

#include <string>

#include "lobby/ShowListObject.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace LayoutKit {

Platform::GameObject* Node(const std::string& name, Platform::GameObject* parent, bool active = true);
Platform::Text* AddText(Platform::GameObject* parent, const std::string& name, const std::string& text);
// A text that shows the phrase `key` in the player's language, kept current when the language
// changes; `upper` shows it in capitals.
Platform::Text* AddPhraseText(Platform::GameObject* parent, const std::string& name, const std::string& key,
                              bool upper = false);
// A button with an image and, when `label` is not empty, a caption child "Text".
Platform::Button* AddButton(Platform::GameObject* parent, const std::string& name, const std::string& label,
                           bool active = true);
// An input field with its text and placeholder children; `password` hides what is typed.
Platform::InputField* AddInput(Platform::GameObject* parent, const std::string& name, const std::string& hint,
                              bool password);
// The marks of a tile whose game ships in bundles, all hidden: "Download", "Downloading" and the
// bar "Progress" with its horizontal fill "Progress/Image" at 0.
void AddDownloadMarks(Platform::GameObject* tile);
// Makes `control` usable or not and draws it so: one that cannot be used (the tab on view, a link
// with nowhere to go) at half strength, as a disabled control's tint does.
void SetUsable(Platform::Selectable* control, bool usable);
Platform::RawImage* AddRawImage(Platform::GameObject* parent, const std::string& name, bool active = true);
// A toggle with its check mark "Checkmark" and caption "Label", in `group` when one is given.
Platform::Toggle* AddToggle(Platform::GameObject* parent, const std::string& name, const std::string& label,
                            Platform::ToggleGroup* group = nullptr);
// A dropdown of `kind`: the widget with its caption "TxtName", the hidden list container
// "List" with the content panel "Content" and the row template "Row" in it. The row gets
// its component from the payment screens' hook (LobbyNeighbours::AddDropdownRow).
ShowListObject* AddDropdown(Platform::GameObject* parent, const std::string& name,
                           ShowListObject::KindShowList kind);

// Binds `button` (when present) to `owner`'s `action`; the listener ends with the owner.
template <class C>
void Bind(C* owner, const Platform::Handle<Platform::Button>& button, void (C::*action)()) {
    Platform::Button* b = button.Get();
    if (!b) return;
    Platform::Handle<C> self(owner);
    b->OnClick().AddListener(owner, [self, action] {
        if (C* c = self.Get()) (c->*action)();
    });
}

}  // namespace LayoutKit
