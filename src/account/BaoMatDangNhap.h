#pragma once
// BaoMatDangNhap: the security window's SMS Plus tab. It shows one of four views, rebuilt from
// the server's state on every showing: not registered (one tap registers), registered (change
// the minimum amount or cancel, each with a one-time password of service 16), and the two
// success views. Everything it says goes to the tab's message line.

#include <string>
#include <vector>

#include "account/OtpSelector.h"
#include "net/records/CheckSMSPlusModel.h"
#include "platform/engine/ui/InputField.h"

class BaoMatDangNhap : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> panelRegister, panelCancelRegister, panelSuccessRegister,
        panelSuccessCancelRegister;
    Platform::Handle<Platform::Button> btnSMSRegister, btnUnRegister, btnSMSPlusUpdateService, backInSuccessRegister,
        backInSuccessCancelRegister;
    Platform::Handle<Platform::InputField> inputMinAmount, inputOtp;
    Platform::Handle<OtpSelector> showListObject;  // the kind dropdown with its get-code button and note
    Platform::Handle<Platform::Text> notify;

    // The SMS Plus service among the registrations: ServiceID 1.
    static const CheckSMSPlusModel* Registered(const std::vector<CheckSMSPlusModel>& services);

    void CheckSMSPlus();
    void SMSPlusCreateService();
    void SMSPlusCancelService();
    // The minimum field holds the grouped amount ("1.000.000"); it goes as the plain number, and
    // a text that is no amount is refused here.
    void SMSPlusUpdateService();
    void BackSuccess(bool isRegister);

    std::string Describe() const override;
    std::string TypeName() const override { return "BaoMatDangNhap"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Kind() const { return showListObject ? showListObject->Kind() : std::string(); }
    void ShowView(const Platform::Handle<Platform::GameObject>& view);
};
