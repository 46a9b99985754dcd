#pragma once
// ConfirmPhoneBaoMat: the security window's mobile dialog: binds the mobile with a texted code
// (service 14), or proves the bound mobile (service 22) before the authenticator is bound.

#include "account/SecurityOtpDialog.h"

class ConfirmPhoneBaoMat : public SecurityOtpDialog {
public:
    static constexpr int32_t BindService = 14, ProveService = 22;

    Platform::Handle<Platform::Text> TxtPhoneNum;

    std::string TypeName() const override { return "ConfirmPhoneBaoMat"; }

protected:
    Platform::Handle<Platform::Text>& ValueText() override { return TxtPhoneNum; }
    const char* TitleKey(bool binding) const override { return binding ? "se87" : "se85"; }
    const char* SentKey() const override { return "se76"; }
    void RequestCode(Done ok, Fail fail) override;
    void SendConfirm(const std::string& otp, Done ok, Fail fail) override;
    void SendCheck(const std::string& otp, Done ok, Fail fail) override;
};
