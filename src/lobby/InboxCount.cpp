#include "lobby/InboxCount.h"

#include <memory>

#include "core/appcore/GameManager.h"

void RequestInboxCount(const Platform::Object* owner, std::function<void(int)> onCount) {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector || !owner || !onCount) return;
    std::weak_ptr<const void> alive = owner->LifeToken();
    gm->Connector->CountMessageInbox([alive, onCount = std::move(onCount)](const int32_t& count) {
        if (!alive.expired()) onCount(count);
    });
}
