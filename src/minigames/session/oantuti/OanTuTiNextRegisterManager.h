#pragma once
// OanTuTiNextRegisterManager: the panel that registers the player for the next arena: register
// now (the stake is taken once the server accepts) or leave; once registered it says so.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class OanTuTiNextRegisterManager : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> SuccessRegister, Register;
    Platform::Handle<Platform::Button> btnRegister, btnExit;

    void Close();
    void ShowResgisterSuccess();
    void RegisterEvent();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiNextRegisterManager"; }

protected:
    void Start() override;
};
