/*
 * Puts the forgot-password window back on its reset page whenever it is disabled, and closes by
 * hiding ProfileContainer, the whole profile window, not just this page.
 */
#include "account/PanelQuenMatKhau.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "lobby/LayoutKit.h"

using Visibility::SetShown;

void PanelQuenMatKhau::Start() { LayoutKit::Bind(this, BtnClose, &PanelQuenMatKhau::OnClickClose); }

void PanelQuenMatKhau::OnDisable() {
    SetShown(PanelSuccess, false);
    // The e-mail and SMS forms sit inside PanelResetPassword, so they are hidden separately;
    // otherwise showing the reset page would bring back the form used last.
    SetShown(PanelResetPasswordEmail, false);
    SetShown(PanelResetPasswordSms, false);
    SetShown(PanelResetPassword, true);
}

void PanelQuenMatKhau::OnClickClose() { SetShown(ProfileContainer, false); }

std::string PanelQuenMatKhau::Describe() const {
    return Visibility::IsShown(PanelSuccess) ? "success page" : "reset page";
}

void PanelQuenMatKhau::OnCloned(const Platform::CloneMap& map) {
    FormFields::RemapAll(map, PanelResetPassword, PanelSuccess, PanelResetPasswordEmail, PanelResetPasswordSms,
                         ProfileContainer, BtnClose);
}
