/*
 * Hands the typed credentials to GameManager::Login when the button is pressed, and shows a
 * message line or a captcha on request.
 */
#include "core/appcore/menu/CoreLoginForm.h"

#include <memory>

#include "core/appcore/GameManager.h"

void CoreLoginForm::Start() {
    if (auto* button = BtnLogin.Get()) button->OnClick().AddListener(this, [this] { DoLogin(); });
}

void CoreLoginForm::DoLogin() {
    auto gm = GameManager::Instance();
    if (!gm) return;
    // An unset field handle reads as an empty string, so Login is called even without a captcha
    // field.
    const auto text = [](const Platform::Handle<Platform::InputField>& field) {
        return field ? field->GetText() : std::string();
    };
    gm->Login(text(Username), text(Password), text(Captcha));
}

void CoreLoginForm::SetMessage(const std::string& message) {
    auto* line = Message.Get();
    if (!line) return;
    line->SetText(message);
    line->GetGameObject()->SetActive(!message.empty());
}

void CoreLoginForm::setCaptchaTexture(const Platform::Picture& image) {
    if (auto* picture = CaptchaImage.Get()) {
        // The texture gets its own copy, so the caller's image need not outlive this call.
        picture->SetTexture(std::make_shared<const Platform::Picture>(image));
        picture->GetGameObject()->SetActive(true);
    }
    if (auto* input = Captcha.Get()) input->GetGameObject()->SetActive(true);
}
