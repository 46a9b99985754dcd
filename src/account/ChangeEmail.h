#pragma once
// ChangeEmail: replaces the e-mail of an account whose e-mail is not confirmed yet; its input is
// emptied each time it is hidden.

#include "account/ChangeSecurityValue.h"

class ChangeEmail : public ChangeSecurityValue {
public:
    Platform::Handle<Platform::InputField> InputNewEmail;
    Platform::Handle<Platform::GameObject> OldEmail;

    void ChangeEmailClick() { ChangeClick(); }
    std::string TypeName() const override { return "ChangeEmail"; }

protected:
    Field Changes() const override { return Field::Email; }
    Platform::Handle<Platform::InputField>& Input() override { return InputNewEmail; }
    Platform::Handle<Platform::GameObject>& Old() override { return OldEmail; }
    bool ClearOnClose() const override { return false; }
    void OnDisable() override {
        if (auto* field = InputNewEmail.Get()) field->SetTextWithoutNotify("");
    }
};
