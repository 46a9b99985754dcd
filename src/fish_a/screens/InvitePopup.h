#pragma once
// Vurev::InvitePopup: a room invitation the server pushes to a player in the lobby. It closes by
// itself after Config.TIMEOUT_INVITE seconds (5) without running either action; a second
// invitation while one shows is dropped. Accepting runs the OK action and closes every popup.

#include <functional>
#include <string>

#include "fish_a/screens/BasePopup.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class InvitePopup : public BasePopup {
public:
    Platform::Handle<Platform::Text> description;
    std::function<void()> okDelegate, cancelDelegate;
    float countTimeOut = 0;
    bool isLoadEffectAndFishSuccess = false, isLoadInGameSuccess = false, isLoadWaitingSuccess = false;
    // While set the time-out waits.
    bool isLoading = false;

    void Show(const std::string& textContent, std::function<void()> ok, std::function<void()> cancel);
    void ClickAcceptBtn();
    void ClickCloseBtn() { Hide(); }
    // Runs the cancel action, if any, and closes.
    void Hide();
    bool IsShown() const;

    // Resource-group hooks: once all three report, the invitation is accepted.
    void LoadInGameSuccess();
    void LoadEffectAndFishSuccess();
    void LoadWaitingSuccess();

    std::string Describe() const override;

protected:
    void Update() override;

private:
    void AcceptWhenLoaded();
};

}  // namespace Vurev
