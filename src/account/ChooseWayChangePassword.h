#pragma once
// ChooseWayChangePassword: the way chooser of the forgot-password window: its own button folds
// the list of ways open and shut; a way (SMS, the Tavlo app, e-mail) shows its panels alone,
// titles the window, folds the list and empties the message line. Every showing starts on SMS.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class ChooseWayChangePassword : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> chooseWay;
    Platform::Handle<Platform::GameObject> panelSMS, PanelTavlo, panelEmail, panelInputEmail, panelConfirmEmail;
    Platform::Handle<Platform::Button> BtnSms, BtnTavlo, BtnEmail;
    Platform::Handle<Platform::Text> nameWay, notify;

    void SMSWay();
    void ChooseTavlo();
    void EmailWay();
    // Folds the list open or shut.
    void ToggleList();

    std::string Describe() const override;
    std::string TypeName() const override { return "ChooseWayChangePassword"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void Choose(std::initializer_list<Platform::Handle<Platform::GameObject>*> shown, const char* titleKey);

    bool bound_ = false;
};
