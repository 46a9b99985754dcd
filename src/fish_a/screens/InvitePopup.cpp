/*
 * Shows one invitation at a time. Accepting runs the OK action, while closing or running out of
 * time goes through Hide and runs the cancel action. Both paths move their action out and empty
 * both delegates before calling it, so a nested call finds nothing left to run. The load hooks
 * reach the same accept path.
 */
#include "fish_a/screens/InvitePopup.h"

#include "fish_a/core/model/Config.h"
#include "fish_a/screens/ScreenManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

bool InvitePopup::IsShown() const { return GetGameObject()->ActiveSelf(); }

void InvitePopup::Show(const std::string& textContent, std::function<void()> ok, std::function<void()> cancel) {
    // While the popup is active, a second call changes nothing: the first invitation keeps its
    // text, actions and elapsed time.
    if (IsShown()) return;
    OnShow();
    okDelegate = std::move(ok);
    cancelDelegate = std::move(cancel);
    if (auto* label = description.Get()) label->SetText(textContent);
    countTimeOut = 0;
}

void InvitePopup::Update() {
    if (!isShowPopup) return;
    // Loading pauses the count without resetting it: after 3 seconds it goes on from 3.
    if (!isLoading) countTimeOut += static_cast<float>(GetEngine().DeltaTime());
    if (countTimeOut >= Config::GetInstance()->TIMEOUT_INVITE) Hide();
}

void InvitePopup::ClickAcceptBtn() {
    // Taken out first: the action or the closing of every popup may show another invitation.
    auto ok = std::move(okDelegate);
    okDelegate = cancelDelegate = nullptr;
    if (ok) ok();
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideAllPopup();
    OnHide();
}

void InvitePopup::Hide() {
    auto cancel = std::move(cancelDelegate);
    okDelegate = cancelDelegate = nullptr;
    if (cancel) cancel();
    OnHide();
}

void InvitePopup::LoadInGameSuccess() {
    isLoadInGameSuccess = true;
    AcceptWhenLoaded();
}

void InvitePopup::LoadEffectAndFishSuccess() {
    isLoadEffectAndFishSuccess = true;
    AcceptWhenLoaded();
}

void InvitePopup::LoadWaitingSuccess() {
    isLoadWaitingSuccess = true;
    AcceptWhenLoaded();
}

void InvitePopup::AcceptWhenLoaded() {
    // The hooks may report in any order; the one that completes the set accepts.
    if (!isLoadInGameSuccess || !isLoadEffectAndFishSuccess || !isLoadWaitingSuccess) return;
    isLoading = false;
    ClickAcceptBtn();
}

std::string InvitePopup::Describe() const {
    const auto* label = description.Get();
    return std::string("invitation: ") + (IsShown() ? "shown " : "hidden ") + (label ? label->GetText() : std::string());
}

}  // namespace Vurev
