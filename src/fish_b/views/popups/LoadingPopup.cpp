#include "fish_b/views/popups/LoadingPopup.h"

#include "fish_b/logic/CONFIG.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vantora {

void LoadingPopup::Show(std::function<void()> onTimeOut) {
    isCountTimeOut = true;
    callBackTimeOut = std::move(onTimeOut);
    GetGameObject()->SetActive(true);
    GetGameObject()->SetAsLastSibling();
}

void LoadingPopup::Hide() {
    callBackTimeOut = nullptr;
    isCountTimeOut = false;
    countTimeOut = 0;
    GetGameObject()->SetActive(false);
}

void LoadingPopup::Update() {
    if (!isCountTimeOut) return;
    countTimeOut += static_cast<float>(Platform::Engine::Current().DeltaTime());
    if (countTimeOut < static_cast<float>(CONFIG::TIMEOUT_LOADING)) return;
    auto action = callBackTimeOut;
    if (action) action();
    Hide();
}

}  // namespace Vantora
