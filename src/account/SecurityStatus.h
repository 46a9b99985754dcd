#pragma once
// SecurityStatus: how the security screens read an account's security status: which of its
// channels (mobile, e-mail, the Tavlo authenticator) are confirmed, and whether it is protected
// (mobile or authenticator confirmed), which opens the further security tabs.

#include "net/records/AccountModel.h"

class SecurityStatus {
public:
    struct Channels {
        bool mobile = false, email = false, tavlo = false;
        bool operator==(const Channels&) const = default;
    };

    static Channels Of(ESecurityType status) {
        return {IsMobileConfirmed(status), IsEmailConfirmed(status), IsTavloConfirmed(status)};
    }
    static bool IsProtected(ESecurityType status) {
        const Channels c = Of(status);
        return c.mobile || c.tavlo;
    }
};
