#pragma once
// HelpPanel: a mini-game window's rules page, built hidden: a picture, one text and a close button
// that hides the page again. The window's help button shows it.

#include <string>

#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace HelpPanel {

inline Platform::GameObject* Build(Platform::GameObject* parent, const std::string& name, const std::string& textName,
                                   const std::string& text, const std::string& closeName) {
    auto* panel = LayoutKit::Node(name, parent, false);
    panel->AddComponent<Platform::Image>();
    LayoutKit::AddText(panel, textName, text);
    Platform::Handle<Platform::GameObject> self(panel);
    LayoutKit::AddButton(panel, closeName, "X")->OnClick().AddListener(panel, [self] {
        if (auto* p = self.Get()) p->SetActive(false);
    });
    return panel;
}

}  // namespace HelpPanel
