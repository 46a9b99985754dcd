/*
 * Asks the player a question and keeps one callback for each answer. Show stores the pair, and
 * ClickAcceptBtn or Hide takes one and drops both, so one question runs at most one of them.
 * IsBlocked is checked twice: before a question opens, and again when its showing completes, as a
 * blocking popup may have come up in between.
 */
#include "fish_a/screens/ConfirmPopup.h"

#include "core/VerrinLocalization.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/OnlinePopup.h"
#include "fish_a/screens/ScreenManager.h"

namespace Vurev {

bool ConfirmPopup::IsBlocked() {
    ScreenManager* screens = ScreenManager::getInst();
    if (!screens) return false;
    // The command code outlives the popup's hiding, so only an active popup counts.
    if (const CommandPopup* command = screens->FindCommandPopup(); command && command->GetGameObject()->ActiveSelf() &&
        (command->commandCode == COMMAND_SERVER::OTHER_PLAYER_LOGIN || command->commandCode == COMMAND_SERVER::LOGIN_ERROR))
        return true;
    const OnlinePopup* online = screens->FindOnlinePopup();
    return online && online->GetGameObject()->ActiveSelf() && online->status == COMMAND_SERVER::OTHER_PLAYER_LOGIN;
}

void ConfirmPopup::Show(const std::string& textContent, std::function<void()> ok, std::function<void()> cancel,
                        const std::string& textAccept) {
    if (IsBlocked()) return;
    // The replaced question's callbacks are dropped without being run, its cancel action included.
    okDelegate = cancelDelegate = nullptr;
    if (const std::string text = VerrinLocalization::GetTranslationText(textContent); !text.empty())
        if (auto* label = ContentLbl.Get()) label->SetText(text);
    if (!GetGameObject()->ActiveSelf()) OnShow();
    // Compares the phrase key, not the translated text, so it works in any language.
    if (textContent == "CONTENT_DISCONNECT")
        if (ScreenManager* screens = ScreenManager::getInst())
            if (BaseScreen* table = screens->inGamePanel.Get()) table->CancelShoot();
    if (auto* label = accept.Get()) label->SetText(VerrinLocalization::GetTranslationText(textAccept));
    okDelegate = std::move(ok);
    cancelDelegate = std::move(cancel);
}

void ConfirmPopup::ClickAcceptBtn() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideConfirmPopup();
    // Taken after the hide and before the call, so an action that asks a new question neither gets
    // it hidden nor loses its callbacks.
    std::function<void()> action = std::move(okDelegate);
    okDelegate = cancelDelegate = nullptr;
    if (action) action();
}

void ConfirmPopup::Hide() {
    // Emptied before the call, so a cancel action that comes back to Hide does not run twice.
    std::function<void()> action = std::move(cancelDelegate);
    okDelegate = cancelDelegate = nullptr;
    if (action) action();
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideConfirmPopup();
}

void ConfirmPopup::OnShowComplete() {
    BasePopup::OnShowComplete();
    // A blocking command popup stays up; any other gives way to the question.
    if (GetGameObject()->ActiveSelf() && !IsBlocked())
        if (ScreenManager* screens = ScreenManager::getInst()) screens->HideCommandePopup();
}

std::string ConfirmPopup::Describe() const {
    const auto* label = ContentLbl.Get();
    return "question: " + (label ? label->GetText() : std::string());
}

}  // namespace Vurev
