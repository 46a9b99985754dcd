#pragma once
// Vantora::ConfirmPopup: a yes/no question with the command popup's priority rule. A button
// runs its action at most once and closes the popup; closed any other way (the back key, the
// close of every popup) it runs neither.

#include <functional>
#include <string>

#include "fish_b/logic/Codes.h"
#include "fish_b/views/popups/BasePopup.h"

namespace Platform {
class Text;
}

namespace Vantora {

class ConfirmPopup : public BasePopup {
public:
    void Show(const std::string& textContents, POPUP_LEVEL_PRIORITY levelPriority, std::function<void()> okDelegate,
              std::function<void()> cancelDelegate, const std::string& textAccept);
    void OnHide() override;
    void ClickOkHandle();
    void ClickCancelHandle();

    POPUP_LEVEL_PRIORITY currentLevelPriority = POPUP_LEVEL_PRIORITY::NONE;
    std::function<void()> callBackOK, callBackCancel;

    std::string TypeName() const override { return "Vantora.ConfirmPopup"; }

protected:
    void Awake() override;

private:
    void Answer(bool ok);
    Platform::Text* textContent = nullptr;
    Platform::Text* textBtnOk = nullptr;
};

}  // namespace Vantora
