#include "fish_b/views/popups/LoadingPopup.h"

#include "core/VerrinLocalization.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

void LoadingPopup::Show(std::function<void()> onTimeOut) {
    callBackTimeOut = std::move(onTimeOut);
    GetGameObject()->SetActive(true);
    GetGameObject()->SetAsLastSibling();
    if (wait_.Waiting(kWait)) return;
    Platform::Handle<LoadingPopup> self(this);
    // The message is the action's own, or the one TimedOut shows without an action.
    wait_.Wait(*this, kWait, {static_cast<double>(CONFIG::TIMEOUT_LOADING), [self] {
                                  if (LoadingPopup* popup = self.Get()) popup->TimedOut();
                              }, ""});
}

void LoadingPopup::Hide() {
    wait_.Done(kWait);
    callBackTimeOut = nullptr;
    GetGameObject()->SetActive(false);
}

void LoadingPopup::TimedOut() {
    auto action = std::move(callBackTimeOut);
    Hide();
    if (action) return action();
    if (PopupPanel* panel = Panel())
        panel->ShowCommandPopup(VerrinLocalization::GetTranslationText("me12"), COMMAND_SERVER::NONE,
                                POPUP_LEVEL_PRIORITY::NONE);
}

}  // namespace Vantora
