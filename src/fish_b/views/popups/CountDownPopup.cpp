/*
 * Asks a question with a time limit, where running out of time counts as a cancel. Show stores the
 * callbacks and the seconds, Update counts down and calls ClickCancelHandle itself, and both click
 * handlers take their callback, clear the popup, run the callback and then close through the
 * panel.
 */
#include "fish_b/views/popups/CountDownPopup.h"

#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/logic/VantoraCountTimeInGame.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

void CountDownPopup::Awake() {
    textContent = PelumoUtils::FindChildByName<Platform::Text>(GetGameObject(), "TextContent");
    textTime = PelumoUtils::FindChildByName<Platform::Text>(GetGameObject(), "ImgComment/TimeText");
    BindButton(this, "BtnAccept", &CountDownPopup::ClickOkHandle);
    BindButton(this, "BtnCancel", &CountDownPopup::ClickCancelHandle);
}

void CountDownPopup::Show(const std::string& textContents, int seconds, std::function<void()> okDelegate,
                          std::function<void()> cancalDelegate) {
    OnShow();
    callBackOK = nullptr;
    callBackCancel = nullptr;
    if (textContent) textContent->SetText(textContents);
    callBackOK = std::move(okDelegate);
    callBackCancel = std::move(cancalDelegate);
    timeCountDown = static_cast<float>(seconds);
    if (textTime) textTime->SetText(std::to_string(seconds));
}

void CountDownPopup::Update() {
    // Counting stops once the close has begun: the cancel path runs once.
    if (playingTween == "Hide") return;
    timeCountDown -= static_cast<float>(Platform::Engine::Current().DeltaTime());
    // The cast drops the fraction, so 4.7 shows 4 and the last second shows 0. The cancel needs a
    // value below 0; a popup opened with 0 seconds therefore cancels on the first frame that takes
    // any time.
    if (textTime) textTime->SetText(std::to_string(static_cast<int>(timeCountDown)));
    if (timeCountDown < 0) ClickCancelHandle();
}

void CountDownPopup::Clear() {
    callBackOK = nullptr;
    callBackCancel = nullptr;
    if (textContent) textContent->SetText("");
}

void CountDownPopup::ClickCancelHandle() {
    // Taken out before Clear, which would otherwise discard it. Clear also drops the OK action, so
    // only one of the two answers can run.
    auto action = std::move(callBackCancel);
    Clear();
    if (action) action();
    if (PopupPanel* panel = Panel()) panel->HideCountDownPopup();
}

void CountDownPopup::ClickOkHandle() {
    auto action = std::move(callBackOK);
    Clear();
    if (action) action();
    if (auto* idle = Platform::Engine::Current().FindObjectOfType<VantoraCountTimeInGame>()) idle->OnAction();
    if (PopupPanel* panel = Panel()) panel->HideCountDownPopup();
}

void CountDownPopup::OnHide() {
    BasePopup::OnHide();
    Clear();
}

}  // namespace Vantora
