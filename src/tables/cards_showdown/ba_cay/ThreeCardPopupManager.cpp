/*
 * Shows a question with two possible answers, wiring each button to run its own callback and then
 * close the popup.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardPopupManager.h"

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"

void ThreeCardPopupManager::Show(const std::string& confirmMessage, const std::string& message,
                                 std::function<void()> callbackOk, std::function<void()> callbackFail) {
    if (auto* t = TxtConfirm.Get()) t->SetText(confirmMessage);
    if (auto* t = TxtMessage.Get()) t->SetText(message);
    GetGameObject()->SetActive(true);
    Platform::Handle<ThreeCardPopupManager> self(this);
    auto answer = [self](const std::function<void()>& callback) {
        return [self, callback] {
            if (callback) callback();
            // The handle is read only after the callback has run, so a popup that the callback
            // destroyed is not touched.
            if (auto* popup = self.Get()) popup->Hide();
        };
    };
    Utils::ClickListener(BtnConfirm.Get(), answer(std::move(callbackOk)));
    Utils::ClickListener(BtnCancel.Get(), answer(std::move(callbackFail)));
}

void ThreeCardPopupManager::Hide() { GetGameObject()->SetActive(false); }

// A missing text counts as empty, so with both missing the line is "popup : ".
std::string ThreeCardPopupManager::Describe() const {
    const auto* title = TxtConfirm.Get();
    const auto* text = TxtMessage.Get();
    return "popup " + (title ? title->GetText() : std::string()) + ": " + (text ? text->GetText() : std::string());
}
