/*
 * Switches the launcher's jackpot list on each click: _isShow decides between ShowListJackpot and
 * the HideListJackpot coroutine, which runs on this button. The flag flips even when no
 * QuickLinkManager exists.
 */
#include "lobby/ListJackpotButton.h"

#include "lobby/QuickLinkManager.h"
#include "platform/engine/ui/Button.h"

void ListJackpotButton::Start() {
    if (auto* button = GetComponent<Platform::Button>()) {
        Platform::Handle<ListJackpotButton> self(this);
        button->OnClick().AddListener(this, [self] {
            if (auto* b = self.Get()) b->ShowJackpot();
        });
    }
}

void ListJackpotButton::ShowJackpot() {
    auto manager = QuickLinkManager::Instance();
    if (_isShow) {
        _isShow = false;
        if (manager) StartCoroutine(manager->HideListJackpot());
    } else {
        _isShow = true;
        if (manager) manager->ShowListJackpot();
    }
}
