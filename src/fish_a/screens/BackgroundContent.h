#pragma once
// BackgroundContent: the fish scene's table backgrounds: entries 0 to 2 are the normal-room tiers
// and the battle backgrounds (1 also the offline table), entry 3 the lobby's. The first one awoken
// is the shared one while it lives.

#include <memory>
#include <vector>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/core/Component.h"

namespace Vurev {

class BackgroundContent : public Platform::Component {
public:
    static constexpr size_t kLobby = 3, kOffline = 1;

    static BackgroundContent* getInst() { return instance.Get(); }

    std::vector<std::shared_ptr<const Platform::Picture>> bg;

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }

private:
    static inline Platform::Handle<BackgroundContent> instance;
};

}  // namespace Vurev
