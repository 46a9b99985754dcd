#pragma once
// ResetPasswordTavlo: the forgot-password window's reset by a code pushed to the Tavlo
// authenticator app; the SMS form's twin but for the code request.

#include "account/ResetPasswordSMS.h"

class ResetPasswordTavlo : public ResetPasswordSMS {
public:
    void GetOtp() override;
    std::string TypeName() const override { return "ResetPasswordTavlo"; }
};
