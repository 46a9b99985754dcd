#pragma once
// SMSPlusPanel: the security window's tab of the confirmed contacts: the account name, the
// confirmed mobile and Tavlo app, the forms that change the mobile or cancel either binding, and
// a switch that only shows whether SMS Plus is registered. While shown it follows account
// refreshes; an account left without a confirmed mobile or app sends the window back to its
// information tab.

#include <string>

#include "account/HeaderBaoMat.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class SMSPlusPanel : public Platform::Component {
public:
    Platform::Handle<HeaderBaoMat> headerBaoMat;
    Platform::Handle<Platform::Text> accountName, phoneNumber, TxtTavlo;
    Platform::Handle<Platform::GameObject> PhoneObj, VeskObj;
    Platform::Handle<Platform::Button> btnChangePhone, btnCancelPhone, BtnCancelTavlo;
    Platform::Handle<Platform::GameObject> panelMain, panelChangeMobile, panelCancelMobile, panelCancelMobileSuccess,
        PanelCancelTavlo, PanelCancelTavloSusscess;
    Platform::Handle<Platform::Toggle> toggleOTP;

    void LoadInformation();
    void ChangePhone() { OpenForm(panelChangeMobile); }
    void CancelPhone() { OpenForm(panelCancelMobile); }
    void CancelTavlo() { OpenForm(PanelCancelTavlo); }

    std::string TypeName() const override { return "SMSPlusPanel"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenForm(const Platform::Handle<Platform::GameObject>& form);
    uint64_t accountSub_ = 0;
};
