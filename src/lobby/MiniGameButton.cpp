/*
 * Connects the object's click to the virtual BtnClick, so a derived button changes its reaction by
 * overriding that method alone. Without a Button component both the click and the greying out are
 * skipped.
 */
#include "lobby/MiniGameButton.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/core/GameObject.h"

void MiniGameButton::Start() {
    if (auto* button = GetComponent<Platform::Button>()) {
        Platform::Handle<MiniGameButton> self(this);
        button->OnClick().AddListener(this, [self] {
            if (auto* b = self.Get()) b->BtnClick();
        });
    }
}

void MiniGameButton::ShowGameDisable() {
    disabled_ = true;
    if (auto* button = GetComponent<Platform::Button>()) button->SetInteractable(false);
}

std::string MiniGameButton::Describe() const {
    return "mini game " + std::to_string(Id) + (disabled_ ? " disabled" : "");
}
