#pragma once
// ChangePhone: replaces the mobile of an account whose mobile is not confirmed yet.

#include "account/ChangeSecurityValue.h"

class ChangePhone : public ChangeSecurityValue {
public:
    Platform::Handle<Platform::InputField> InputNewPhone;
    Platform::Handle<Platform::GameObject> OldPhone;

    void ChangePhoneClick() { ChangeClick(); }
    std::string TypeName() const override { return "ChangePhone"; }

protected:
    Field Changes() const override { return Field::Mobile; }
    Platform::Handle<Platform::InputField>& Input() override { return InputNewPhone; }
    Platform::Handle<Platform::GameObject>& Old() override { return OldPhone; }
};
