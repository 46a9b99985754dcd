#pragma once
// ResetPasswordSMS: the forgot-password window's reset by a one-time password texted to the
// account's mobile (service 11). The player asks for the code, types it with the new password
// twice and the captcha; any answer code from 0 up is a success and brings the window's success
// page. Every refusal shows the server's text and fetches a new captcha. Shown, it fetches a
// captcha and hides its message line; hidden, it empties its five fields.

#include <functional>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class ResetPasswordSMS : public Platform::Component {
public:
    // The SMS service id of the password reset.
    static constexpr int32_t ResetSmsService = 11;

    Platform::Handle<Platform::InputField> inputAccount, inputOTP, inputPassword, inputRepeatPassword, inputCaptcha;
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Button> btnResetCaptcha, btnResetpassword, BtnGetOtp;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<Platform::GameObject> panelSuccess, panelResetPassword;

    void GetCapcha();
    // Asks the server to deliver a code to the typed account (sent even when empty).
    virtual void GetOtp();
    void ResetPassword();

    std::string TypeName() const override { return "ResetPasswordSMS"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The callbacks of a code request: "`sentKey`" or the failure text on the message line.
    std::function<void()> CodeSent(const char* sentKey);
    std::function<void(const std::string&)> ShowFailure();

private:
    void EmptyFields();
    void Succeeded();
    void Refused(const std::string& text);
};
