#pragma once
// The sign-in screens as the connector and the app core address them. The forms belong to the
// lobby and account screens; they implement these faces on their components and are found in the
// scene when needed (a form that is not there is not called).

#include <string>

#include "platform/engine/assets/Picture.h"

// The login form (LoginManager).
class ILoginForm {
public:
    virtual ~ILoginForm() = default;
    // Shows `message` on the form's message line; an empty text hides the line.
    virtual void SetMessage(const std::string& message) = 0;
    // Shows a captcha picture with its input.
    virtual void setCaptchaTexture(const Platform::Picture& image) = 0;
};

// The registration form (RegisterManager).
class IRegisterForm {
public:
    virtual ~IRegisterForm() = default;
    // Shows `message` (an empty text hides the line) and fetches a new captcha for the form.
    virtual void SetMessage(const std::string& message) = 0;
};

// The profile window (PanelProfile): its nickname form for a new account.
class IProfilePanel {
public:
    virtual ~IProfilePanel() = default;
    virtual void ShowUpdateProfile() = 0;
};

// The voice-chat manager (VChatManager): it keeps the voice server's token.
class IVoiceTokenHolder {
public:
    virtual ~IVoiceTokenHolder() = default;
    virtual void SetVoiceToken(const std::string& token) = 0;
};
