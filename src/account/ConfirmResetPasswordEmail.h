#pragma once
// ConfirmResetPasswordEmail: the second step of the e-mail reset: the new password twice and the
// code the server mailed, sent for the account the first step wrote into `accountName` (empty
// when no first step succeeded: the server refuses it). Only code 0 succeeds; this step has no
// captcha. Hidden, it empties its three inputs; the account and e-mail texts stay until a success.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class ConfirmResetPasswordEmail : public Platform::Component {
public:
    Platform::Handle<Platform::Text> accountName, email;
    Platform::Handle<Platform::InputField> inputNewPassword, inputRepeatNewPassword, inputOTPMail;
    Platform::Handle<Platform::Button> btnResetPass;
    Platform::Handle<Platform::Text> notify;
    Platform::Handle<Platform::GameObject> panelSuccess, panelResetPassword;

    void ResetPassword();

    std::string TypeName() const override { return "ConfirmResetPasswordEmail"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void EmptyInputs();
    void Succeeded();
};
