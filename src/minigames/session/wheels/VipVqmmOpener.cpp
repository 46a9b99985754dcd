/*
 * Turns a click on this object's button into showing the window. The listener holds a handle
 * instead of a raw pointer, so a click that outlives the component does nothing, and a click while
 * the window shows leaves its order alone.
 */
#include "minigames/session/wheels/VipVqmmOpener.h"

#include "lobby/QuickLinkManager.h"
#include "platform/engine/ui/Button.h"

void VipVqmmOpener::Start() {
    if (auto* button = GetComponent<Platform::Button>()) {
        Platform::Handle<VipVqmmOpener> self(this);
        button->OnClick().AddListener(this, [self] {
            if (auto* o = self.Get()) o->Open();
        });
    }
}

void VipVqmmOpener::Open() {
    Platform::GameObject* window = Window.Get();
    if (!window || window->ActiveInHierarchy()) return;
    window->SetActive(true);
    window->SetAsLastSibling();
    if (auto launcher = QuickLinkManager::Instance(); launcher.IsAlive()) launcher->SetSiblingMenu();
}
