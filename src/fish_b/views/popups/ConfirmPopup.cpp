/*
 * Asks a question with two possible answers and closes through the panel. Show stores the two
 * callbacks after the priority check, both buttons meet in Answer, and OnHide clears whatever
 * callbacks are left and releases the priority for the next question.
 */
#include "fish_b/views/popups/ConfirmPopup.h"

#include "core/VerrinLocalization.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

void ConfirmPopup::Awake() {
    textContent = PelumoUtils::FindChildByName<Platform::Text>(GetGameObject(), "TextContent");
    textBtnOk = PelumoUtils::FindChildByName<Platform::Text>(GetGameObject(), "BtnAccept/Text");
    BindButton(this, "BtnAccept", &ConfirmPopup::ClickOkHandle);
    BindButton(this, "BtnCancel", &ConfirmPopup::ClickCancelHandle);
}

void ConfirmPopup::Show(const std::string& textContents, POPUP_LEVEL_PRIORITY levelPriority,
                        std::function<void()> okDelegate, std::function<void()> cancelDelegate,
                        const std::string& textAccept) {
    if (currentLevelPriority != POPUP_LEVEL_PRIORITY::NONE &&
        static_cast<int32_t>(levelPriority) < static_cast<int32_t>(currentLevelPriority))
        return;
    currentLevelPriority = levelPriority;
    OnShow();
    callBackOK = nullptr;
    callBackCancel = nullptr;
    if (textContent) textContent->SetText(textContents);
    // The accept button says what the caller asked for.
    if (textBtnOk && !textAccept.empty()) textBtnOk->SetText(VerrinLocalization::GetTranslationText(textAccept));
    callBackOK = std::move(okDelegate);
    callBackCancel = std::move(cancelDelegate);
}

void ConfirmPopup::Answer(bool ok) {
    // The chosen callback is moved out and both members are emptied before it runs, so a second
    // click or a close started from inside the action finds nothing to run. The popup is told to
    // close only after the action returns.
    auto action = std::move(ok ? callBackOK : callBackCancel);
    callBackOK = nullptr;
    callBackCancel = nullptr;
    if (action) action();
    if (PopupPanel* panel = Panel()) panel->HideConfirmPopup();
}

void ConfirmPopup::ClickOkHandle() { Answer(true); }

void ConfirmPopup::ClickCancelHandle() { Answer(false); }

void ConfirmPopup::OnHide() {
    BasePopup::OnHide();
    currentLevelPriority = POPUP_LEVEL_PRIORITY::NONE;
    callBackOK = nullptr;
    callBackCancel = nullptr;
}

}  // namespace Vantora
