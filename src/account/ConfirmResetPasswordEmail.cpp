/*
 * Finishes an e-mail password reset by sending the new password and the mailed code for the
 * account named in a label. Local rules run first, and a refusal there sends nothing. Success
 * clears the inputs and the account texts before the success panel replaces the form; a failure
 * keeps what was typed.
 */
#include "account/ConfirmResetPasswordEmail.h"

#include "account/FormFields.h"
#include "account/PasswordRules.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/credentials/CredentialStore.h"

using namespace FormFields;
using Platform::Handle;

void ConfirmResetPasswordEmail::Start() {
    LayoutKit::Bind(this, btnResetPass, &ConfirmResetPasswordEmail::ResetPassword);
}

void ConfirmResetPasswordEmail::OnDisable() { EmptyInputs(); }

void ConfirmResetPasswordEmail::EmptyInputs() {
    for (auto* field : {&inputNewPassword, &inputRepeatNewPassword, &inputOTPMail}) Empty(*field);
}

void ConfirmResetPasswordEmail::ResetPassword() {
    const std::string code = Read(inputOTPMail);
    std::string secret = Read(inputNewPassword), repeated = Read(inputRepeatNewPassword);
    const auto refusal = PasswordRules::Reset({secret, repeated, code}, secret, repeated);
    // The repeat has done its work once the rules have run; the password itself is wiped after the
    // branches, whichever was taken.
    Platform::WipeSecret(repeated);
    ::Connector* connector = Rest();
    if (refusal) {
        Say(notify, Phrase(refusal->c_str()));
    } else if (connector) {
        ShowLoading();
        Handle<ConfirmResetPasswordEmail> self(this);
        // The account name is read from the label at the moment of the press, so an absent label
        // or one already cleared by a success sends an empty name.
        connector->ConfirmPasswordByEmail(
            accountName ? accountName->GetText() : std::string(), secret, code,
            [self] {
                if (auto* form = self.Get()) form->Succeeded();
            },
            [self](const std::string& text) {
                if (auto* form = self.Get()) Say(form->notify, text);
                // Outside the handle check, so the waiting overlay comes down even if the form has
                // gone.
                HideLoading();
            });
    }
    Platform::WipeSecret(secret);
}

void ConfirmResetPasswordEmail::Succeeded() {
    EmptyInputs();
    SetText(email, "");
    // Clearing the name ties each success to one account: another reset needs the label filled
    // again.
    SetText(accountName, "");
    SetText(notify, "");
    Visibility::SetShown(panelSuccess, true);
    Visibility::SetShown(panelResetPassword, false);
    HideLoading();
}

void ConfirmResetPasswordEmail::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, accountName, email, inputNewPassword, inputRepeatNewPassword, inputOTPMail, btnResetPass, notify,
             panelSuccess, panelResetPassword);
}
