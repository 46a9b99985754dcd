#pragma once
// PanelQuenMatKhau: the root of the forgot-password window (the profile window's forgot-password
// page). Hidden, it returns to its reset page, so it always reopens there; its close button hides
// the profile window.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class PanelQuenMatKhau : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> PanelResetPassword, PanelSuccess, PanelResetPasswordEmail,
        PanelResetPasswordSms, ProfileContainer;
    Platform::Handle<Platform::Button> BtnClose;

    void OnClickClose();

    std::string Describe() const override;
    std::string TypeName() const override { return "PanelQuenMatKhau"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnDisable() override;
};
