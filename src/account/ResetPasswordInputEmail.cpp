/*
 * Collects account, e-mail and captcha, asks the server to start a reset, and hands over to the
 * confirmation form on success. ComfirmEmail checks for missing input, then sends the request; its
 * success callback runs Succeeded, its failure callback shows the text with a new captcha. Both
 * callbacks hold a handle to the form, not a bare pointer.
 */
#include "account/ResetPasswordInputEmail.h"

#include "account/FormFields.h"
#include "account/PasswordRules.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;

void ResetPasswordInputEmail::Start() {
    LayoutKit::Bind(this, resetCaptcha, &ResetPasswordInputEmail::GetCapcha);
    LayoutKit::Bind(this, confirmEmail, &ResetPasswordInputEmail::ComfirmEmail);
}

void ResetPasswordInputEmail::OnEnable() { GetCapcha(); }
void ResetPasswordInputEmail::OnDisable() { EmptyFields(); }

void ResetPasswordInputEmail::EmptyFields() {
    for (auto* field : {&inputAccount, &inputEmail, &inputCaptcha}) Empty(*field);
}

void ResetPasswordInputEmail::GetCapcha() { FetchCaptcha(imgCaptcha, inputCaptcha, true); }

void ResetPasswordInputEmail::ComfirmEmail() {
    const std::string account = Read(inputAccount), mail = Read(inputEmail), captcha = Read(inputCaptcha);
    // A local refusal returns before the loading overlay and the request, and leaves the typed
    // fields as they are.
    if (auto refusal = PasswordRules::Missing({account, mail, captcha})) {
        Say(notify, Phrase(refusal->c_str()));
        return;
    }
    ::Connector* connector = Rest();
    if (!connector) return;
    ShowLoading();
    Handle<ResetPasswordInputEmail> self(this);
    connector->ResetPasswordByEmail(
        mail, account, captcha,
        [self, account, mail] {
            if (auto* form = self.Get()) form->Succeeded(account, mail);
        },
        [self](const std::string& text) {
            if (auto* form = self.Get()) {
                Say(form->notify, text);
                form->GetCapcha();
            }
            // Outside the check on the form, so the loading overlay closes even if the form is
            // gone when the refusal arrives.
            HideLoading();
        });
}

// Takes the account and e-mail as captured with the request, not from the fields, which the player
// may have edited while waiting.
void ResetPasswordInputEmail::Succeeded(const std::string& account, const std::string& mail) {
    ConfirmResetPasswordEmail* next = panelConfirmResetPassword.Get();
    // The next form gets its texts before it is activated below, so it comes up already filled. If
    // none is linked, this form still empties and closes.
    if (next) {
        SetText(next->email, mail);
        SetText(next->accountName, account);
    }
    EmptyFields();
    SetText(notify, "");
    GetCapcha();
    // Must follow the clearing of the line above, or the success text would be lost.
    Say(notify, Phrase("se72"));
    if (next) next->GetGameObject()->SetActive(true);
    GetGameObject()->SetActive(false);
    HideLoading();
}

// Lists each handle the class declares, the confirmation form included, so that a clone works on
// its own parts; a new handle has to be added here.
void ResetPasswordInputEmail::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, inputAccount, inputEmail, inputCaptcha, imgCaptcha, resetCaptcha, confirmEmail, notify,
             panelConfirmResetPassword);
}
