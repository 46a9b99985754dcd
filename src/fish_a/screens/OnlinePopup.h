#pragma once
// OnlinePopup: a question with a count-down (are you still there, not enough money, the
// connection broke). While it counts a second question is ignored; when the seconds run out the
// cancel action runs. `status` OTHER_PLAYER_LOGIN marks the broken-connection message.

#include <functional>
#include <string>

#include "fish_a/core/protocol/Codes.h"
#include "fish_a/screens/BasePopup.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class OnlinePopup : public BasePopup {
public:
    Platform::Handle<Platform::GameObject> btnOk, btnCancel, btnAccept;
    Platform::Handle<Platform::Text> timeCount, content, acceptTextLocalied;
    std::function<void()> okDelegate, cancelDelegate;
    float time = 0;
    bool isShow = false;
    COMMAND_SERVER status = COMMAND_SERVER::NONE;

    void Show(float seconds, const std::string& info, const std::string& acceptText, ONLINE_STATE state,
              std::function<void()> ok, std::function<void()> cancel, COMMAND_SERVER status);
    // OK and accept: restarts the idle count, hides the popup, runs the OK action.
    void ClickAcceptBtn();
    // Cancel, and the end of the count-down: runs the cancel action, hides the popup.
    void ClickCloseBtn();
    // Hides the popup without running either action.
    void Hide();
    void OnShowComplete() override;
    void OnHide() override;

    std::string Describe() const override;

protected:
    void Update() override;
};

}  // namespace Vurev
