/*
 * Runs the cancel sequence common to the binding forms: Cancel reads the code, a subclass's
 * SendCancel picks the server operation, and the callbacks take down the overlay and move on to
 * the success panel. ContactForm's own Start, OnEnable and OnCloned run before the additions made
 * here.
 */
#include "account/CancelBindingForm.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;

void CancelBindingForm::Start() {
    ContactForm::Start();
    LayoutKit::Bind(this, btnCancel, &CancelBindingForm::Cancel);
}

void CancelBindingForm::OnEnable() {
    ContactForm::OnEnable();
    Empty(inputOTP);
}

void CancelBindingForm::Cancel() {
    // Checked before the overlay goes up, because without a connector no callback would come to
    // hide it.
    if (!Rest()) return;
    ShowLoading();
    Handle<CancelBindingForm> self(this);
    SendCancel(
        Read(inputOTP),
        [self] {
            HideLoading();
            auto* form = self.Get();
            if (!form) return;
            Visibility::SetShown(form->notify, false);
            if (auto* success = form->panelSuccessCancel.Get()) {
                success->GetGameObject()->SetActive(true);
                success->LoadAccountInformation();
            }
            form->GetGameObject()->SetActive(false);
        },
        [self](const std::string& text) {
            HideLoading();
            if (auto* form = self.Get()) Say(form->notify, text);
        });
}

void CancelBindingForm::OnCloned(const Platform::CloneMap& map) {
    ContactForm::OnCloned(map);
    RemapAll(map, btnCancel, panelSuccessCancel);
}
