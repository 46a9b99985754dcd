#pragma once
// ConfirmTavlo: the security window's authenticator dialog: binds the Tavlo app with a pushed
// code, or proves the bound app before the mobile is bound (IsVerify is the role).

#include "account/SecurityOtpDialog.h"

class ConfirmTavlo : public SecurityOtpDialog {
public:
    Platform::Handle<Platform::Text> TxtTavlo;

    std::string TypeName() const override { return "ConfirmTavlo"; }

protected:
    Platform::Handle<Platform::Text>& ValueText() override { return TxtTavlo; }
    const char* TitleKey(bool binding) const override { return binding ? "se78" : "se86"; }
    const char* SentKey() const override { return "se82"; }
    void RequestCode(Done ok, Fail fail) override;
    void SendConfirm(const std::string& otp, Done ok, Fail fail) override;
    void SendCheck(const std::string& otp, Done ok, Fail fail) override;
};
