#pragma once
// CoreLoginForm: the sign-in form of the app core tests' menu scene (CoreMenuScene): user name, password, and the captcha input and picture that appear once the
// server asks for a captcha; its button signs in through GameManager::Login. The message line
// shows why a sign-in failed.

#include <string>

#include "net/rest/SignInScreens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class CoreLoginForm : public Platform::Component, public ILoginForm {
public:
    Platform::Handle<Platform::InputField> Username, Password, Captcha;
    Platform::Handle<Platform::RawImage> CaptchaImage;
    Platform::Handle<Platform::Text> Message;
    Platform::Handle<Platform::Button> BtnLogin;

    // Signs in with what the form holds.
    void DoLogin();
    void SetMessage(const std::string& message) override;
    void setCaptchaTexture(const Platform::Picture& image) override;

    std::string TypeName() const override { return "CoreLoginForm"; }

protected:
    void Start() override;
};
