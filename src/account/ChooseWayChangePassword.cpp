/*
 * Switches the forgot-password window between its ways of proving the account. Each way goes
 * through Choose, which hides every way's panels before showing its own, so two ways are not left
 * open together. OnEnable binds the buttons once and then fires the SMS button's listeners, which
 * puts each showing in the same starting state.
 */
#include "account/ChooseWayChangePassword.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "lobby/LayoutKit.h"

using Platform::GameObject;
using Platform::Handle;
using Visibility::SetShown;

void ChooseWayChangePassword::OnEnable() {
    // Bound on the first showing, before the SMS button is pressed.
    if (!bound_) {
        // OnEnable runs at every showing, so the flag keeps the buttons from being bound again.
        // Binding must come before the Invoke below, or the first showing would not reach SMSWay.
        bound_ = true;
        if (auto* own = GetGameObject()->GetComponent<Platform::Button>())
            LayoutKit::Bind(this, Handle<Platform::Button>(own), &ChooseWayChangePassword::ToggleList);
        LayoutKit::Bind(this, BtnSms, &ChooseWayChangePassword::SMSWay);
        LayoutKit::Bind(this, BtnTavlo, &ChooseWayChangePassword::ChooseTavlo);
        LayoutKit::Bind(this, BtnEmail, &ChooseWayChangePassword::EmailWay);
    }
    // The list is folded shut, so its button is not on screen: its listeners run directly.
    if (auto* sms = BtnSms.Get()) sms->OnClick().Invoke();
}

void ChooseWayChangePassword::ToggleList() {
    if (GameObject* list = chooseWay.Get()) list->SetActive(!list->ActiveSelf());
}

void ChooseWayChangePassword::Choose(std::initializer_list<Handle<GameObject>*> shown, const char* titleKey) {
    // The whole set is hidden first because a way may own several panels. A new panel must join
    // this list, or it would stay visible after a change of way.
    for (auto* panel : {&panelSMS, &PanelTavlo, &panelEmail, &panelInputEmail, &panelConfirmEmail})
        SetShown(*panel, false);
    for (auto* panel : shown) SetShown(*panel, true);
    SetShown(chooseWay, false);
    FormFields::SetText(nameWay, FormFields::Phrase(titleKey));
    FormFields::SetText(notify, "");
}

void ChooseWayChangePassword::SMSWay() { Choose({&panelSMS}, "pr29"); }
void ChooseWayChangePassword::ChooseTavlo() { Choose({&PanelTavlo}, "pr42"); }
// panelConfirmEmail is left hidden, so choosing e-mail goes back to its input step even if the
// confirm step was open.
void ChooseWayChangePassword::EmailWay() { Choose({&panelEmail, &panelInputEmail}, "pr30"); }

std::string ChooseWayChangePassword::Describe() const {
    const char* way = Visibility::IsShown(panelSMS)     ? "SMS"
                      : Visibility::IsShown(PanelTavlo) ? "Tavlo"
                      : Visibility::IsShown(panelEmail) ? "e-mail"
                                                        : "none";
    return std::string("way=") + way + (Visibility::IsShown(chooseWay) ? ", list open" : "");
}

void ChooseWayChangePassword::OnCloned(const Platform::CloneMap& map) {
    FormFields::RemapAll(map, chooseWay, panelSMS, PanelTavlo, panelEmail, panelInputEmail, panelConfirmEmail, BtnSms,
                         BtnTavlo, BtnEmail, nameWay, notify);
}
