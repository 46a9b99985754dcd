#pragma once
// LoginOtpForm: the lobby's second-factor form as the lobby controller reaches it: shown for the
// user name the server named. The account screens' form derives from it and asks for the code;
// this base shows its object and keeps the name.

#include <string>

#include "platform/engine/core/Component.h"

class LoginOtpForm : public Platform::Component {
public:
    virtual void Show(const std::string& username);
    const std::string& Username() const { return username_; }
    std::string TypeName() const override { return "LoginOtpForm"; }

private:
    std::string username_;
};
