/*
 * Runs the sign-in form from typed fields to the app core. DoLogin reads the fields, stores the
 * name and password for later and hands all three texts to GameManager; no result is awaited here.
 * Answers come back through the ILoginForm overrides: SetMessage for a text and setCaptchaTexture
 * for a picture, which also reveals the captcha row. A picture asked for by ReCaptcha takes the
 * same path.
 */
#include "account/LoginManager.h"

#include <memory>

#include "account/Visibility.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/social/FacebookManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/HeaderManager.h"
#include "lobby/ProfileWindow.h"
#include "lobby/QuickLinkLoader.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Settings.h"
#include "platform/social/SocialSdk.h"

using Platform::Handle;

using Visibility::SetShown;

namespace {

// A field the layout lacks reads as an empty text, so a form without a captcha input still signs
// in, with an empty captcha.
std::string FieldText(const Handle<Platform::InputField>& field) { return field ? field->GetText() : std::string(); }

void ClearField(const Handle<Platform::InputField>& field) {
    if (auto* f = field.Get()) f->SetTextWithoutNotify("");
}

}  // namespace

void LoginManager::Start() {
    LayoutKit::Bind(this, BtnLogin, &LoginManager::DoLogin);
    LayoutKit::Bind(this, BtnLoginFacebook, &LoginManager::LoginFacebook);
    LayoutKit::Bind(this, BtnReCaptcha, &LoginManager::ReCaptcha);
    const ::GameConfig* config = GameManager::GameConfig();
    if (auto* forget = BtnForgetPassword.Get()) {
        if (config && config->IsInReview()) {
            Platform::Destroy(forget->GetGameObject());
            // The handle is dropped along with the button, so nothing later reaches for the
            // destroyed object.
            BtnForgetPassword.Reset();
        } else {
            // The loader and the profile window are looked up at the click and not at Start, since
            // either may not exist yet when this form starts.
            forget->OnClick().AddListener(this, [] {
                if (auto loader = QuickLinkLoader::Instance())
                    if (ProfileWindow* profile = loader->ProfileInstance()) profile->ShowForgetPassword();
            });
        }
    }
}

void LoginManager::OnEnable() {
    ClearField(userName);
    ClearField(password);
    SetMessage("");
    hideCaptcha();
}

void LoginManager::DoLogin() {
    if (auto* line = txtLoginMessage.Get()) line->SetText("");
    const std::string user = FieldText(userName);
    std::string secret = FieldText(password);
    const std::string captcha = FieldText(userCaptcha);
    Platform::Settings::Shared().SetString(HeaderManager::UserNameSetting, user);
    // The password is stored before the server has judged it; a failed write only logs a warning
    // and the sign-in goes on.
    if (!Platform::CredentialStore::Shared().Write(HeaderManager::PasswordEntry, secret))
        Platform::Log::Warning("login form: the password could not be remembered");
    // No checks here: the server decides on empty fields too.
    if (auto gm = GameManager::Instance()) gm->Login(user, secret, captcha);
    // Wipes this function's own copy of the password. It must stay after both Write and Login,
    // which still need the text.
    Platform::WipeSecret(secret);
}

void LoginManager::LoginFacebook() {
    auto gm = GameManager::Instance();
    FacebookManager* fb = FacebookManager::Instance.Get();
    if (fb && fb->Sdk().IsInitialized()) {
        if (gm) gm->ShowLoading();
        fb->CallFBLogin();
    } else if (fb && fb->Sdk().IsLoggedIn()) {
        if (gm) gm->ShowMessage(VerrinLocalization::GetTranslationText(FacebookLoggingOutKey), 3.5f);
        fb->CallFBLogout();
    } else if (gm) {
        gm->ShowMessage(VerrinLocalization::GetTranslationText(FacebookNotReadyKey), 3.5f);
    }
}

void LoginManager::ReCaptcha() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    // The picture arrives later, when the form may be gone, so the callback holds a handle and
    // checks it instead of keeping a bare pointer.
    Handle<LoginManager> self(this);
    connector->GetCaptchaPortal([self](const Platform::Picture& image) {
        if (auto* form = self.Get()) form->setCaptchaTexture(image);
    });
}

void LoginManager::SetMessage(const std::string& message) {
    auto* line = txtLoginMessage.Get();
    if (!line) return;
    line->SetText(message);
    // An empty message hides the whole line, which is how OnEnable clears it.
    line->GetGameObject()->SetActive(!message.empty());
}

void LoginManager::setCaptchaTexture(const Platform::Picture& image) {
    if (auto* picture = imgCaptcha.Get()) picture->SetTexture(std::make_shared<const Platform::Picture>(image));
    showCaptcha();
}

void LoginManager::showCaptcha() {
    SetShown(inputCaptcha, true);
    SetShown(imgCaptcha, true);
}

void LoginManager::hideCaptcha() {
    SetShown(inputCaptcha, false);
    SetShown(imgCaptcha, false);
}
