#pragma once
// Vurev::ConfirmPopup: a yes/no question. The texts are phrase keys. It yields to a command popup
// of a sign-in refusal (OTHER_PLAYER_LOGIN, LOGIN_ERROR) and to an online popup of a broken
// connection; a second question while one is open replaces its text and actions.

#include <functional>
#include <string>

#include "fish_a/screens/BasePopup.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ConfirmPopup : public BasePopup {
public:
    Platform::Handle<Platform::Text> ContentLbl, accept;
    std::function<void()> okDelegate, cancelDelegate;

    void Show(const std::string& textContent, std::function<void()> ok, std::function<void()> cancel,
              const std::string& textAccept);
    // OK: hides the popup, then runs the OK action.
    void ClickAcceptBtn();
    // Cancel and close: runs the cancel action, then hides the popup.
    void Hide();
    void ClickCloseBtn() { Hide(); }
    void OnShowComplete() override;

    // A question would not show now: a sign-in refusal or a broken connection holds the layer.
    static bool IsBlocked();

    std::string Describe() const override;
};

}  // namespace Vurev
