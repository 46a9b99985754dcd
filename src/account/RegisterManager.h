#pragma once
// RegisterManager: the lobby's register form. It checks, in this order, that the terms are
// accepted, that a user name is typed and that both passwords are the same (exactly); the server
// decides everything else. Every message it shows, an empty one included, comes with a new
// captcha, so a refused attempt always returns with a fresh picture. The server's yes empties the
// form (and, when the account needs a nickname, the profile window opens its nickname form); it
// signs nobody in. A refusal keeps what was typed.
//
// Each showing focuses the user name, fetches a captcha and hides the message; hiding empties
// the fields.

#include <string>

#include "account/IShowMessage.h"
#include "core/BSingleton.h"
#include "net/rest/SignInScreens.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

class RegisterManager : public BSingleton<RegisterManager>, public IRegisterForm, public IShowMessage {
public:
    Platform::Handle<Platform::InputField> InputNguoiDung, InputMatKhau, InputMatKhauRepeat, InputCaptcha;
    Platform::Handle<Platform::Toggle> policy;
    Platform::Handle<Platform::RawImage> ImgCaptcha;
    Platform::Handle<Platform::Text> TxtMessage;
    // The layout's buttons bound to DoRegister and ReCaptcha (each optional).
    Platform::Handle<Platform::Button> BtnRegister, BtnReCaptcha;

    void DoRegister();
    void SetMessage(const std::string& message) override;
    void ReCaptcha();
    void setCaptchaTexture(const Platform::Picture& picture);

    void ShowMessage(const std::string& message, float seconds) override;
    void HideMessage() override;
    void ClearMessage() override;

    std::string TypeName() const override { return "RegisterManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine FocusUserName();
    void EmptyFields();
};
