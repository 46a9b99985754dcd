/*
 * Runs one timed question at a time. Show stores the two actions and starts the count, Update
 * counts down, and a button or the end of the time leads to one of the click methods. Each of
 * these takes its action out of the popup before running it, so an action runs at most once.
 * `isShow` is the shared flag that blocks a second question and stops the counting.
 */
#include "fish_a/screens/OnlinePopup.h"

#include <cmath>

#include "core/VerrinLocalization.h"
#include "fish_a/core/protocol/CountTimeInGame.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/ScreenManager.h"
#include "platform/engine/core/Engine.h"

namespace Vurev {

namespace {

// The command popup shows a sign-in refusal by another login.
bool OtherLoginShown() {
    ScreenManager* screens = ScreenManager::getInst();
    const CommandPopup* command = screens ? screens->FindCommandPopup() : nullptr;
    return command && command->GetGameObject()->ActiveSelf() && command->commandCode == COMMAND_SERVER::OTHER_PLAYER_LOGIN;
}

void ShowNode(const Platform::Handle<Platform::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

void OnlinePopup::Show(float seconds, const std::string& info, const std::string& acceptText, ONLINE_STATE state,
                       std::function<void()> ok, std::function<void()> cancel, COMMAND_SERVER statusValue) {
    // A refused call changes nothing in the running question, and the actions it brought are
    // dropped without being run.
    if (OtherLoginShown() || isShow) return;
    status = statusValue;
    okDelegate = cancelDelegate = nullptr;
    isShow = true;
    time = seconds;
    okDelegate = std::move(ok);
    cancelDelegate = std::move(cancel);
    ShowNode(btnOk, state == ONLINE_STATE::HAVE_CHOOSE);
    ShowNode(btnCancel, state == ONLINE_STATE::HAVE_CHOOSE);
    ShowNode(btnAccept, state == ONLINE_STATE::NO_CHOOSE);
    if (auto* label = acceptTextLocalied.Get()) label->SetText(VerrinLocalization::GetTranslationText(acceptText));
    if (auto* label = content.Get()) label->SetText(VerrinLocalization::GetTranslationText(info));
    // Cut to whole seconds, not rounded: 9.98 shows as 9, and 0 stands during the last second.
    if (auto* label = timeCount.Get()) label->SetText(std::to_string(static_cast<int32_t>(std::trunc(time))));
    OnShow();
}

void OnlinePopup::ClickAcceptBtn() {
    if (CountTimeInGame* idle = CountTimeInGame::instance()) idle->OnAction();
    // Hiding comes before the action and clears `isShow`, so the OK action can itself open the
    // next question.
    OnHide();
    std::function<void()> action = std::move(okDelegate);
    okDelegate = cancelDelegate = nullptr;
    if (action) action();
}

void OnlinePopup::ClickCloseBtn() {
    // Taken out first, because the clearing two lines below would otherwise lose it.
    std::function<void()> action = std::move(cancelDelegate);
    isShow = false;
    okDelegate = cancelDelegate = nullptr;
    if (action) action();
    OnHide();
}

void OnlinePopup::Hide() {
    isShow = false;
    okDelegate = cancelDelegate = nullptr;
    OnHide();
}

void OnlinePopup::OnShowComplete() {
    BasePopup::OnShowComplete();
    // Once the question is fully shown it replaces the command popup, except for the other-login
    // refusal, which must stay visible.
    if (GetGameObject()->ActiveSelf() && !OtherLoginShown())
        if (ScreenManager* screens = ScreenManager::getInst()) screens->HideCommandePopup();
}

void OnlinePopup::OnHide() {
    BasePopup::OnHide();
    // Callers such as ClickAcceptBtn rely on this to stop the count-down; they do not clear the
    // flag themselves.
    isShow = false;
}

void OnlinePopup::Update() {
    if (!isShow) return;
    time -= static_cast<float>(GetEngine().DeltaTime());
    // The lower bound matters after a long frame: a time of -1.5 would otherwise read "-1".
    if (auto* label = timeCount.Get()) label->SetText(std::to_string(static_cast<int32_t>(std::trunc(std::max(time, 0.f)))));
    // Exactly 0 still counts as running; the cancel path is taken on the first update below it.
    if (time < 0) {
        isShow = false;
        ClickCloseBtn();
    }
}

std::string OnlinePopup::Describe() const {
    const auto* label = content.Get();
    return "online question: " + (label ? label->GetText() : std::string()) + (isShow ? ", counting" : "");
}

}  // namespace Vurev
