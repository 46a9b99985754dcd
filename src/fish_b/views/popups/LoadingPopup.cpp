#include "fish_b/views/popups/LoadingPopup.h"

#include "fish_b/logic/CONFIG.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

void LoadingPopup::Show(std::function<void()> onTimeOut) {
    callBackTimeOut = std::move(onTimeOut);
    GetGameObject()->SetActive(true);
    GetGameObject()->SetAsLastSibling();
    if (wait_.Waiting(kWait)) return;
    Platform::Handle<LoadingPopup> self(this);
    // The deadline tells the player through the discipline's notice ("me12"), as every wait does;
    // the action (the start-up's failure, a list given up) is the way on after it.
    wait_.Wait(*this, kWait, {static_cast<double>(CONFIG::TIMEOUT_LOADING), [self] {
                                  if (LoadingPopup* popup = self.Get()) popup->TimedOut();
                              }});
}

void LoadingPopup::Hide() {
    wait_.Done(kWait);
    callBackTimeOut = nullptr;
    GetGameObject()->SetActive(false);
}

void LoadingPopup::TimedOut() {
    auto action = std::move(callBackTimeOut);
    Hide();
    if (action) action();
}

}  // namespace Vantora
