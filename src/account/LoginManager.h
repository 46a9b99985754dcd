#pragma once
// LoginManager: the lobby's full login form: user name, password and, only once the server has
// asked for one, a captcha picture with its input. The sign-in goes through the app core; the
// connector's answer handling writes the server's text on the message line and brings the
// captcha, the second-factor form or the nickname form. The typed user name is remembered among
// the settings and the password only in the protected credential store, under the entries the
// lobby header reads back. Each showing starts empty: fields, message and captcha row.

#include <string>

#include "core/BSingleton.h"
#include "net/rest/SignInScreens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class LoginManager : public BSingleton<LoginManager>, public ILoginForm {
public:
    // The two fixed toasts of the Facebook button while its SDK is not ready.
    // The phrases told while the signed-in Facebook account signs out, and while Facebook is not ready.
    static constexpr const char* FacebookLoggingOutKey = "auth24";
    static constexpr const char* FacebookNotReadyKey = "auth25";

    Platform::Handle<Platform::InputField> userName, password;
    Platform::Handle<Platform::InputField> userCaptcha;   // the captcha text that is sent
    Platform::Handle<Platform::InputField> inputCaptcha;  // the captcha row that is shown and hidden
    Platform::Handle<Platform::RawImage> imgCaptcha;
    Platform::Handle<Platform::Text> txtLoginMessage;
    Platform::Handle<Platform::Button> BtnForgetPassword;
    // The layout's buttons bound to DoLogin, LoginFacebook and ReCaptcha (each optional).
    Platform::Handle<Platform::Button> BtnLogin, BtnLoginFacebook, BtnReCaptcha;

    void DoLogin();
    void LoginFacebook();
    void ReCaptcha();
    void SetMessage(const std::string& message) override;
    void setCaptchaTexture(const Platform::Picture& image) override;
    void showCaptcha();
    void hideCaptcha();

    std::string TypeName() const override { return "LoginManager"; }

protected:
    void Start() override;
    void OnEnable() override;
};
