/*
 * Fits the shared cancel form to the mobile number: the inherited Cancel does the work and calls
 * back into SendCancel here for the request.
 */
#pragma once
// CancelMobilePanel: removes the mobile binding with an SMS code of service 15.

#include "account/CancelBindingForm.h"
#include "account/FormFields.h"
#include "net/rest/Connector.h"

class CancelMobilePanel : public CancelBindingForm {
public:
    void CancelMobile() { Cancel(); }
    std::string TypeName() const override { return "CancelMobilePanel"; }

protected:
    // An account without a mobile yields an empty text.
    std::string Value(const AccountModel& account) const override { return account.Mobile.value_or(""); }
    bool BySms() const override { return true; }
    void SendCancel(const std::string& otp, Done done, Fail fail) override {
        if (::Connector* connector = FormFields::Rest()) connector->ConfirmCancelMobile(otp, done, fail);
    }
};
