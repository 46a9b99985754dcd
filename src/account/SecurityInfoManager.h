#pragma once
// SecurityInfoManager: the security window's information view: the account name, passport,
// e-mail, mobile and Tavlo account with their confirmation states. A field the account lacks
// shows an empty input instead of its row, for the update form; an unconfirmed channel offers
// its verify and change buttons. Verifying the mobile over a confirmed authenticator (or the
// authenticator over a confirmed mobile) first proves the confirmed channel. While shown it
// redraws on every account refresh.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

class SecurityInfoManager : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtAccount, TxtPassport, TxtEmail, TxtPhoneNum, TxtTavlo;
    Platform::Handle<Platform::GameObject> EmailObj, PhoneObj, VeskObj;
    Platform::Handle<Platform::InputField> IfPassport, IfEmail, IfPhoneNum, IfTavlo;
    Platform::Handle<Platform::Text> TxtEmailStatus, TxtPhoneStatus, TxtTavloStatus;
    Platform::Handle<Platform::Button> BtnVerifyEmail, BtnVerifyPhone, BtnVerifyTavlo;
    Platform::Handle<Platform::Button> BtnChangeEmail, BtnChangePhone, BtnChangeTavlo;
    Platform::Handle<Platform::GameObject> PanelChangeEmail, PanelChangePhone, PanelChangeTavlo;
    Platform::Handle<Platform::Button> BtnUpdateSecurity;

    void LoadingSecurityInfo();
    void UpdateSecurityInfo();
    void VerifyEmail();
    void VerifyPhone();
    void VerifyTavlo();
    void ConfirmPhoneAfterVerifyTavlo();
    void ConfirmTavloAfterVerifySms();

    std::string TypeName() const override { return "SecurityInfoManager"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Shown(const Platform::Handle<Platform::Text>& text) const;

    uint64_t accountSub_ = 0;
};
