/*
 * Runs the register form from typed fields to the server request. DoRegister checks the input
 * locally, reports a refusal through SetMessage, and otherwise sends the request with a callback
 * that empties the fields. SetMessage ends in ReCaptcha, so message and picture change together.
 * Answers from the server reach the form through a handle, because it may be gone by then.
 */
#include "account/RegisterManager.h"

#include <memory>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/credentials/CredentialStore.h"

using Platform::Handle;

namespace {

// A field absent from the layout reads as empty text, so a missing user name field is refused like
// an empty one.
std::string EnteredText(const Handle<Platform::InputField>& field) { return field ? field->GetText() : std::string(); }

// Clears without raising the field's change event, so listeners do not take it for typing.
void EmptyField(const Handle<Platform::InputField>& field) {
    if (auto* f = field.Get()) f->SetTextWithoutNotify("");
}

::Connector* CurrentConnector() {
    auto gm = GameManager::Instance();
    return gm ? gm->Connector.Get() : nullptr;
}

}  // namespace

void RegisterManager::Start() {
    LayoutKit::Bind(this, BtnRegister, &RegisterManager::DoRegister);
    LayoutKit::Bind(this, BtnReCaptcha, &RegisterManager::ReCaptcha);
}

void RegisterManager::OnEnable() {
    // The fields come up after the form: the focus waits for the next frame.
    StartCoroutine(FocusUserName());
    ReCaptcha();
    // The line is cleared directly rather than through SetMessage, which would ask for a second
    // captcha right after the one above.
    if (auto* line = TxtMessage.Get()) {
        line->SetText("");
        line->GetGameObject()->SetActive(false);
    }
}

Platform::Routine RegisterManager::FocusUserName() {
    co_await Platform::NextFrame();
    if (auto* field = InputNguoiDung.Get()) field->ActivateInputField();
}

void RegisterManager::OnDisable() { EmptyFields(); }

void RegisterManager::EmptyFields() {
    for (auto* field : {&InputNguoiDung, &InputMatKhau, &InputMatKhauRepeat, &InputCaptcha}) EmptyField(*field);
}

void RegisterManager::DoRegister() {
    // A missing terms toggle counts as not accepted.
    if (!(policy && policy->IsOn())) {
        SetMessage(VerrinLocalization::GetTranslationText("auth23"));
        return;
    }
    const std::string user = EnteredText(InputNguoiDung);
    if (user.empty()) {
        SetMessage(VerrinLocalization::GetTranslationText("auth21"));
        return;
    }
    std::string secret = EnteredText(InputMatKhau);
    std::string repeated = EnteredText(InputMatKhauRepeat);
    // Exact comparison without trimming: "abc" and "abc " differ, while two empty passwords match
    // and go on to the server.
    const bool same = secret == repeated;
    // The repeated password is needed only for the comparison, so it is wiped before either branch
    // can return. From here each way out must wipe the first one too.
    Platform::WipeSecret(repeated);
    if (!same) {
        Platform::WipeSecret(secret);
        SetMessage(VerrinLocalization::GetTranslationText("auth22"));
        return;
    }
    if (::Connector* connector = CurrentConnector()) {
        if (auto gm = GameManager::Instance()) gm->ShowLoading();
        Handle<RegisterManager> self(this);
        connector->Register(user, secret, EnteredText(InputCaptcha), [self] {
            if (RegisterManager* form = self.Get()) form->EmptyFields();
        });
    }
    // Reached with or without a connector, so the local copy is wiped on both paths; it must stay
    // after the Register call, which reads it.
    Platform::WipeSecret(secret);
}

// Empty text hides the line instead of leaving a blank one. The captcha request does not depend on
// the line being there.
void RegisterManager::SetMessage(const std::string& message) {
    if (auto* line = TxtMessage.Get()) {
        line->SetText(message);
        line->GetGameObject()->SetActive(!message.empty());
    }
    ReCaptcha();
}

// Without a connector nothing is requested and the current picture stays.
void RegisterManager::ReCaptcha() {
    ::Connector* connector = CurrentConnector();
    if (!connector) return;
    Handle<RegisterManager> self(this);
    connector->GetCaptchaPortal([self](const Platform::Picture& picture) {
        if (RegisterManager* form = self.Get()) form->setCaptchaTexture(picture);
    });
}

void RegisterManager::setCaptchaTexture(const Platform::Picture& picture) {
    // The picture arrives by reference, so the image gets its own shared copy that does not depend
    // on the callback's argument.
    if (auto* image = ImgCaptcha.Get()) image->SetTexture(std::make_shared<const Platform::Picture>(picture));
}

// The duration is ignored: the text stays until another message, a hide or the next showing
// replaces it.
void RegisterManager::ShowMessage(const std::string& message, float) { SetMessage(message); }
void RegisterManager::HideMessage() { SetMessage(""); }
void RegisterManager::ClearMessage() { SetMessage(""); }
