#pragma once
// ContactForm: what the forms of the confirmed-contacts tab share: the account name and the bound
// value shown from the account on every showing, a get-code button (an SMS of service 15 for the
// mobile, a push to the Tavlo app), the typed code, the form's own message line, and Back to the
// tab's main view.

#include <string>

#include "net/records/AccountModel.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class ContactForm : public Platform::Component {
public:
    Platform::Handle<Platform::Text> accountName, valueText;
    Platform::Handle<Platform::Button> btnBack, BtnGetOtp;
    Platform::Handle<Platform::InputField> inputOTP;
    Platform::Handle<Platform::GameObject> panelMain;
    Platform::Handle<Platform::Text> notify;

    void GetOtp();
    void Back();

    void OnCloned(const Platform::CloneMap& map) override;

protected:
    // The bound value the form is about, and whether its code comes by SMS (else the Tavlo app).
    virtual std::string Value(const AccountModel& account) const = 0;
    virtual bool BySms() const = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
