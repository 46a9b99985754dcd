/*
 * Each enabling starts a one-shot timer that deactivates the object; disabling cancels it.
 */
#include "lobby/Notify.h"

#include "platform/engine/core/GameObject.h"

void Notify::OnEnable() {
    Platform::Handle<Notify> self(this);
    Invoke("Hide", ShownSeconds, [self] {
        if (auto* notice = self.Get()) notice->GetGameObject()->SetActive(false);
    });
}

// A notice hidden early and shown again would otherwise be cut short by the timer of its earlier
// showing.
void Notify::OnDisable() { CancelInvoke("Hide"); }
