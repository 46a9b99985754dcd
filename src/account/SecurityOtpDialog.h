#pragma once
// SecurityOtpDialog: what the security window's two code dialogs (mobile, Tavlo) share. Shown in
// the binding role (isActive 1, no callback) its confirm button binds the channel; in the proving
// role (isActive 0 with a callback) it checks a code of the already confirmed channel, then runs
// the callback once and hides. Each Show replaces the confirm button's handler, so only one ever
// runs. Every message goes to the window's message line; a refusal keeps the dialog open.

#include <functional>
#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class SecurityOtpDialog : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTitle, TxtAccountName;
    Platform::Handle<Platform::Button> BtnConfirm, BtnClose, BtnGetOtp;
    Platform::Handle<Platform::InputField> InputOtp;
    std::function<void()> _successAction;
    int32_t _isActive = 0;

    void Show(const std::string& accountName, const std::string& value, int32_t isActive,
              std::function<void()> callback);
    void GetOtp();
    // Binding role: the confirm operation; success closes through the account refresh.
    void Confirm();
    // Proving role: the check operation; success runs the stored callback once and hides.
    void Verify();
    // Fetches the account; the refresh closes the dialog (a failed fetch leaves it open).
    void Close();

    std::string Describe() const override;
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    using Done = std::function<void()>;
    using Fail = std::function<void(const std::string&)>;

    virtual Platform::Handle<Platform::Text>& ValueText() = 0;
    virtual const char* TitleKey(bool binding) const = 0;
    virtual const char* SentKey() const = 0;
    virtual void RequestCode(Done ok, Fail fail) = 0;
    virtual void SendConfirm(const std::string& otp, Done ok, Fail fail) = 0;
    virtual void SendCheck(const std::string& otp, Done ok, Fail fail) = 0;

    void Start() override;

private:
    Fail ToNotify() const;
};
