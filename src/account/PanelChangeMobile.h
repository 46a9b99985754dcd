#pragma once
// PanelChangeMobile: replaces the confirmed mobile with a new one, proved by an SMS code of
// service 15. A success refreshes the account and then returns to the tab's main view.

#include "account/ContactForm.h"

class PanelChangeMobile : public ContactForm {
public:
    Platform::Handle<Platform::Button> btnChange;
    Platform::Handle<Platform::InputField> inputNewMobile;

    void ChangeMobile();
    // Reads the server's answer text: code 0 refreshes and goes back, another code shows its
    // text, an unreadable answer shows "me11".
    void OnChangeAnswer(const std::string& answer);

    std::string TypeName() const override { return "PanelChangeMobile"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    std::string Value(const AccountModel& account) const override { return account.Mobile.value_or(""); }
    bool BySms() const override { return true; }
    void Start() override;
    void OnDisable() override;
};
