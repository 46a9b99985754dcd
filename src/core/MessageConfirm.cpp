/*
 * Rebinds both buttons at each Show, so that callbacks of an earlier message cannot run for a
 * later one. An empty callback leaves a button that only hides the dialog.
 */
#include "core/MessageConfirm.h"

#include "core/IGameManagerServices.h"
#include "platform/engine/core/GameObject.h"

namespace {

// All the button's handlers become one that runs `callback` and then hides the dialog.
void Bind(Platform::Button* button, MessageConfirm* dialog, std::function<void()> callback) {
    if (!button) return;
    button->OnClick().RemoveAllListeners();
    // The handler holds a handle and not a bare pointer, because the callback may destroy the
    // dialog; Get is asked again after it has run.
    Platform::Handle<MessageConfirm> self(dialog);
    button->OnClick().AddListener([self, callback = std::move(callback)] {
        if (callback) callback();
        if (auto* d = self.Get()) d->Hide();
    });
}

}  // namespace

void MessageConfirm::Show(const std::string& message, std::function<void()> callbackOk, std::function<void()> callbackFail) {
    IGameManagerServices::Current().HideLoading();
    if (auto* t = TxtMessage.Get()) t->SetText(message);
    GetGameObject()->SetActive(true);
    Bind(BtnOK.Get(), this, std::move(callbackOk));
    Bind(BtnClose.Get(), this, std::move(callbackFail));
}

void MessageConfirm::Hide() { GetGameObject()->SetActive(false); }

void MessageConfirm::OnCloned(const Platform::CloneMap& map) {
    map.Remap(TxtMessage);
    map.Remap(BtnOK);
    map.Remap(BtnClose);
}
