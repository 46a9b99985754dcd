/*
 * Handles two separate requests: GetOtp asks for a code, and ResetPassword sends that code with
 * the new password and captcha. The code request reports only on the message line through CodeSent
 * and ShowFailure, which a derived form can reuse with another delivery. The reset shows the
 * loading overlay and ends in Succeeded or Refused, which both take it down. Password copies read
 * here are wiped before ResetPassword returns.
 */
#include "account/ResetPasswordSMS.h"

#include "account/FormFields.h"
#include "account/PasswordRules.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/credentials/CredentialStore.h"

using namespace FormFields;
using Platform::Handle;

void ResetPasswordSMS::Start() {
    LayoutKit::Bind(this, btnResetCaptcha, &ResetPasswordSMS::GetCapcha);
    LayoutKit::Bind(this, btnResetpassword, &ResetPasswordSMS::ResetPassword);
    // GetOtp is virtual, so this same binding calls the override in a derived form, and Start need
    // not be repeated there.
    LayoutKit::Bind(this, BtnGetOtp, &ResetPasswordSMS::GetOtp);
}

void ResetPasswordSMS::OnEnable() {
    if (auto* line = notify.Get()) line->GetGameObject()->SetActive(false);
    GetCapcha();
}

void ResetPasswordSMS::OnDisable() { EmptyFields(); }

void ResetPasswordSMS::EmptyFields() {
    for (auto* field : {&inputAccount, &inputOTP, &inputPassword, &inputRepeatPassword, &inputCaptcha}) Empty(*field);
}

void ResetPasswordSMS::GetCapcha() { FetchCaptcha(imgCaptcha, inputCaptcha, true); }

// The key is kept as a bare pointer and looked up only when the answer arrives, so it must outlive
// the request. A string literal such as "se76" does; a temporary string's c_str() would not.
std::function<void()> ResetPasswordSMS::CodeSent(const char* sentKey) {
    Handle<ResetPasswordSMS> self(this);
    return [self, sentKey] {
        if (auto* form = self.Get()) Say(form->notify, Phrase(sentKey));
    };
}

// Shows the text and nothing else: the captcha and typed fields stay, so a failed code request
// does not disturb a half-filled form.
std::function<void(const std::string&)> ResetPasswordSMS::ShowFailure() {
    Handle<ResetPasswordSMS> self(this);
    return [self](const std::string& text) {
        if (auto* form = self.Get()) Say(form->notify, text);
    };
}

void ResetPasswordSMS::GetOtp() {
    ::Connector* connector = Rest();
    if (!connector) return;
    auto gm = GameManager::Instance();
    // Without a GameManager the currency falls back to 1. The account is sent as typed, with no
    // local check.
    connector->GetSmsOtpNotLogin(gm ? gm->CurrencyId : 1, ResetSmsService, Read(inputAccount), CodeSent("se76"),
                                 ShowFailure());
}

void ResetPasswordSMS::ResetPassword() {
    const std::string account = Read(inputAccount), otp = Read(inputOTP), captcha = Read(inputCaptcha);
    std::string secret = Read(inputPassword), repeated = Read(inputRepeatPassword);
    // The passwords go in twice: in the list with the other entries, and as the pair. This has to
    // run before the repeated one is wiped on the next line.
    const auto refusal = PasswordRules::Reset({account, secret, repeated, otp, captcha}, secret, repeated);
    Platform::WipeSecret(repeated);
    ::Connector* connector = Rest();
    // A refusal is shown even when there is no connector. With no refusal and no connector,
    // nothing is sent and no overlay appears.
    if (refusal) {
        Say(notify, Phrase(refusal->c_str()));
    } else if (connector) {
        ShowLoading();
        Handle<ResetPasswordSMS> self(this);
        connector->ResetPassword(
            secret, account, captcha, otp,
            [self] {
                if (auto* form = self.Get()) form->Succeeded();
            },
            [self](const std::string& text) {
                if (auto* form = self.Get()) form->Refused(text);
            });
    }
    // Shared by all three outcomes above, which is why none of them returns early.
    Platform::WipeSecret(secret);
}

// Leaves the form empty with a new captcha requested before the success page replaces it, so the
// player finds no old input on coming back.
void ResetPasswordSMS::Succeeded() {
    EmptyFields();
    SetText(notify, "");
    GetCapcha();
    Visibility::SetShown(panelSuccess, true);
    Visibility::SetShown(panelResetPassword, false);
    HideLoading();
}

// Does not empty the account, code or passwords, so the player need not type them all again.
void ResetPasswordSMS::Refused(const std::string& text) {
    Say(notify, text);
    GetCapcha();
    HideLoading();
}

// A derived form that adds no handles can rely on this list; one that adds some must remap them as
// well.
void ResetPasswordSMS::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, inputAccount, inputOTP, inputPassword, inputRepeatPassword, inputCaptcha, imgCaptcha,
             btnResetCaptcha, btnResetpassword, BtnGetOtp, notify, panelSuccess, panelResetPassword);
}
