#pragma once
// PanelNapTruocConfirm: the confirmation of a phone cash-out order: the summary the server sent
// (phone, amount in VND, price in MOX, network), the one-time-password kind and the typed code.
// Its buttons are wired once when it first starts, so one press sends one confirmation however
// often the view is shown. A refused confirmation stays on the view with the answer's text.

#include <string>

#include "lobby/ShowListObject.h"
#include "net/records/TopupTelcoResponse.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class PanelNapTruocConfirm : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> panelInput, panelSuccess;
    TopupTelcoResponse topupTelcoResponse;
    std::string phoneNumber;
    Platform::Handle<Platform::Text> txtNotifySuccess, txtMoneyValue, txtMoxValue, txtTelcoName, txtPhoneNumber, notify;
    Platform::Handle<Platform::InputField> inputOtp;
    Platform::Handle<ShowListObject> lsOTP;
    Platform::Handle<Platform::Button> btnConfirm, btnBack;

    void Confirm();
    void Back();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "PanelNapTruocConfirm"; }

protected:
    void Start() override;
    void OnEnable() override;
};
