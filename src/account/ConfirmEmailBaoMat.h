#pragma once
// ConfirmEmailBaoMat: the security window's e-mail dialog: the code the server mailed confirms
// the address; success (and the back button) closes through the account refresh.

#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class ConfirmEmailBaoMat : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtEmail;
    Platform::Handle<Platform::InputField> IfOtp;
    Platform::Handle<Platform::Button> BtnBack, BtnConfirm;

    void Show(const std::string& email);
    void ConfirmEmail();
    void Back();

    std::string TypeName() const override { return "ConfirmEmailBaoMat"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
};
