#pragma once
// ChangeTavlo: replaces the Tavlo authenticator account while it is not confirmed yet.

#include "account/ChangeSecurityValue.h"

class ChangeTavlo : public ChangeSecurityValue {
public:
    Platform::Handle<Platform::InputField> InputTavlo;
    Platform::Handle<Platform::GameObject> OldTavlo;

    void ChangeTavloClick() { ChangeClick(); }
    std::string TypeName() const override { return "ChangeTavlo"; }

protected:
    Field Changes() const override { return Field::Tavlo; }
    Platform::Handle<Platform::InputField>& Input() override { return InputTavlo; }
    Platform::Handle<Platform::GameObject>& Old() override { return OldTavlo; }
};
