/*
 * Switches its own interactable state, by a one-shot timer after the base button's start and by
 * polling for presses.
 */
#include "lobby/PlayButton.h"

#include "platform/engine/ui/Input.h"

void PlayButton::Start() {
    Platform::Button::Start();
    Platform::Handle<PlayButton> self(this);
    Invoke("DisableButton", 0.1, [self] {
        if (auto* b = self.Get()) b->SetInteractable(false);
    });
}

void PlayButton::Update() {
    if (Platform::Input::GetMouseButtonDown(0)) SetInteractable(true);
}
