#pragma once
// LoginOTP: the lobby's second-factor form, shown when the server answers that the account
// needs a one-time password. The player picks the code kind in a dropdown (SMS, the password app
// when the configuration offers it, the Tavlo authenticator), may ask the server to deliver a
// code (SMS and Tavlo; the password app makes its own) and confirms the typed code, which signs
// in on an account answer. While enabled it follows the dropdown and shows the note of the
// chosen kind; hidden, it clears the code and hides its status line.

#include <string>

#include "lobby/LoginOtpForm.h"
#include "lobby/ShowListObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/http/Response.h"

class LoginOTP : public LoginOtpForm {
public:
    // The SMS service id of the sign-in step.
    static constexpr int32_t LoginSmsService = 12;

    Platform::Handle<Platform::Button> login;      // confirm
    Platform::Handle<Platform::Button> BtnGetOtp;  // ask for a code
    Platform::Handle<Platform::InputField> inputOTP;
    Platform::Handle<Platform::Text> notify;   // status line (code sent, server error)
    Platform::Handle<Platform::Text> TxtNote;  // explanation of the chosen kind
    Platform::Handle<ShowListObject> showListObject;

    void GetOtp();
    void LoginOTPEvent();
    void OnChooseOtp();
    // The answer of the code confirmation, as the connector hands it over.
    void OnConfirmAnswer(const Platform::Http::Response& answer);

    std::string TypeName() const override { return "LoginOTP"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Kind() const;
    // The status line: a code sent in the success colour, a refused ask in the error colour.
    void ShowNotify(const std::string& text, bool success);
    // A refused or empty confirmation: the status line shown, the code cleared, the overlay hidden.
    void Refused();

    uint64_t chooseSub_ = 0;
};
