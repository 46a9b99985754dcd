#pragma once
// ChangePassWord: the profile window's change-password page: old password, new password twice
// and a captcha. Both passwords must be 6 to 18 characters; only code 0 succeeds and brings the
// page's success view. Every refusal fetches a new captcha and shows its text in red. Shown, it
// opens on the form with a fresh captcha; hidden, it empties its four fields.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class ChangePassWord : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> PanelHoso, PanelChange, PanelSuccess;
    Platform::Handle<Platform::Text> Notify;
    Platform::Handle<Platform::InputField> OldPassword, NewPassword, RepeatPassword, Captcha;
    Platform::Handle<Platform::RawImage> ImgCaptcha;
    Platform::Handle<Platform::Button> ChangePassword, ResetCaptcha, BtnSuccessBack;

    void GetCaptcha();
    void ChangePassWordClick();
    void OnClickSuccessBack();

    std::string Describe() const override;
    std::string TypeName() const override { return "ChangePassWord"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EmptyFields();
    void Succeeded();
    void Refused(const std::string& text);
};
