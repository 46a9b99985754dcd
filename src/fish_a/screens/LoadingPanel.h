#pragma once
// LoadingPanel: the fish game's loading overlay, a turning spinner with a text. Every wait behind
// it (the game server's address, the game data, a login, a join, a reconnect) has its deadline:
// shown for Config TIMEOUT_LOADING seconds at most, it then tells the player the server did not
// answer in time, runs its time-out action once (the way on) and hides itself. A second show
// while it is up replaces the text and the action but keeps the running time. Each show's wait has
// its key: a request asked under it learns whether that wait ran out, so that its late answer or
// failure, the player told already at the deadline, is dropped.

#include <functional>
#include <string>

#include "core/MessageContext.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class LoadingPanel : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> loadingImage;
    Platform::Handle<Platform::Text> description, progressLoaded;  // progressLoaded may be absent
    std::function<void()> callBackTimeOut;
    bool isCountTimeOut = false;

    void ShowLoading(const std::string& text, std::function<void()> timeOut);
    void HideLoading();
    bool IsShown() const { return GetGameObject()->ActiveSelf(); }
    // The wait shown now (0 when the panel is hidden), and whether wait `key` ran out its deadline.
    MessageKey Wait() const { return wait_.Waiting("loading") ? shows_ : 0; }
    bool RanOut(MessageKey key) const { return ranOut_.Seen(key); }

    std::string Describe() const override;

protected:
    void Update() override;

private:
    void TimedOut();

    MessageContext wait_{"fish loading"};
    MessageKey shows_ = 0;
    RecordOnce ranOut_;  // the waits that reached their deadline
};

}  // namespace Vurev
