#pragma once
// ResetPasswordInputEmail: the first step of the e-mail reset: account, e-mail and captcha; the
// server mails a code (culture "vi" whatever the app's language). Only code 0 succeeds: the
// account and e-mail go to the confirmation form, which replaces this one, and the message line
// keeps "se72". Every refusal fetches a new captcha. Shown, it fetches a captcha; hidden, it
// empties its three fields.

#include <string>

#include "account/ConfirmResetPasswordEmail.h"
#include "platform/engine/ui/RawImage.h"

class ResetPasswordInputEmail : public Platform::Component {
public:
    Platform::Handle<Platform::InputField> inputAccount, inputEmail, inputCaptcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Button> resetCaptcha, confirmEmail;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<ConfirmResetPasswordEmail> panelConfirmResetPassword;

    void GetCapcha();
    void ComfirmEmail();

    std::string TypeName() const override { return "ResetPasswordInputEmail"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EmptyFields();
    void Succeeded(const std::string& account, const std::string& mail);
};
