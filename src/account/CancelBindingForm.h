#pragma once
// CancelBindingForm: what the two cancel forms share (the mobile's, the Tavlo app's): the typed
// code goes to the cancel operation behind the loading overlay; success (code 0 or above) opens
// the success panel, which refreshes the account; a failure shows its text and keeps the code.

#include <functional>

#include "account/CancelBindingSuccess.h"
#include "account/ContactForm.h"

class CancelBindingForm : public ContactForm {
public:
    Platform::Handle<Platform::Button> btnCancel;
    Platform::Handle<CancelBindingSuccess> panelSuccessCancel;

    void Cancel();

    void OnCloned(const Platform::CloneMap& map) override;

protected:
    using Done = std::function<void()>;
    using Fail = std::function<void(const std::string&)>;
    virtual void SendCancel(const std::string& otp, Done done, Fail fail) = 0;

    void Start() override;
    void OnEnable() override;
};
