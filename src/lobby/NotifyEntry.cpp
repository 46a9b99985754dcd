/*
 * Runs a repeating position check while the entry is enabled, and deactivates the entry once it
 * has moved past the left limit. The check only watches: the movement comes from outside this
 * class.
 */
#include "lobby/NotifyEntry.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

Platform::Text* NotifyEntry::Text() const {
    if (auto* own = GetComponent<Platform::Text>()) return own;
    for (size_t i = 0; i < GetGameObject()->ChildCount(); ++i)
        if (auto* t = GetGameObject()->GetChild(i)->GetComponent<Platform::Text>()) return t;
    return nullptr;
}

float NotifyEntry::Width() const {
    const Platform::Text* text = Text();
    return text ? text->PreferredWidth() : 0.f;
}

void NotifyEntry::OnEnable() {
    Platform::Handle<NotifyEntry> self(this);
    InvokeRepeating("CheckPosition", 0, CheckSeconds, [self] {
        if (auto* entry = self.Get()) entry->CheckPosition();
    });
}

void NotifyEntry::OnDisable() { CancelInvoke("CheckPosition"); }

void NotifyEntry::CheckPosition() {
    if (GetTransform()->LocalPosition().x > ReturnX) return;
    // The parked x of 1000 is greater than ReturnX, so a reused entry does not start from a
    // position that counts as having left.
    GetTransform()->SetLocalPosition({1000, 0, 0});
    GetGameObject()->SetActive(false);
}
