#pragma once
// CancelTavlo: removes the Tavlo app binding with a code pushed to the app.

#include "account/CancelBindingForm.h"
#include "account/FormFields.h"
#include "net/rest/Connector.h"

class CancelTavlo : public CancelBindingForm {
public:
    void DoCancelTavlo() { Cancel(); }
    std::string TypeName() const override { return "CancelTavlo"; }

protected:
    std::string Value(const AccountModel& account) const override { return account.Tavlo.value_or(""); }
    bool BySms() const override { return false; }
    void SendCancel(const std::string& otp, Done done, Fail fail) override {
        if (::Connector* connector = FormFields::Rest()) connector->ConfirmCancelTavlo(otp, done, fail);
    }
};
