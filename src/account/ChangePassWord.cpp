/*
 * Takes a password change from the typed fields to the success view. A press reads the fields, has
 * PasswordRules judge them locally, and calls the server only when no rule objects. The answer
 * returns through a handle and ends in Succeeded or Refused, which both ask for a new captcha.
 * OnEnable resets the views, and OnDisable empties the fields so that typed passwords do not stay
 * in them while the page is hidden.
 */
#include "account/ChangePassWord.h"

#include "account/FormFields.h"
#include "account/PasswordRules.h"
#include "account/Visibility.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/credentials/CredentialStore.h"

using namespace FormFields;
using Platform::Handle;
using Visibility::SetShown;

void ChangePassWord::Start() {
    LayoutKit::Bind(this, ChangePassword, &ChangePassWord::ChangePassWordClick);
    LayoutKit::Bind(this, ResetCaptcha, &ChangePassWord::GetCaptcha);
    LayoutKit::Bind(this, BtnSuccessBack, &ChangePassWord::OnClickSuccessBack);
}

void ChangePassWord::OnEnable() {
    // The page may have been left on its success view, so each showing puts the form back.
    SetShown(PanelChange, true);
    SetShown(PanelSuccess, false);
    SetShown(Notify, false);
    GetCaptcha();
}

void ChangePassWord::OnDisable() { EmptyFields(); }

void ChangePassWord::EmptyFields() {
    for (auto* field : {&OldPassword, &NewPassword, &RepeatPassword, &Captcha}) Empty(*field);
}

void ChangePassWord::GetCaptcha() { FetchCaptcha(ImgCaptcha, Captcha, false); }

void ChangePassWord::ChangePassWordClick() {
    const std::string captcha = Read(Captcha);
    std::string old = Read(OldPassword), secret = Read(NewPassword), repeated = Read(RepeatPassword);
    const auto refusal = PasswordRules::Change(old, secret, repeated, captcha);
    // The repeat serves only the comparison above. The other two are wiped after the branches,
    // which covers a refusal, a sent request and an absent client alike.
    Platform::WipeSecret(repeated);
    ::Connector* connector = Rest();
    if (refusal) {
        Say(Notify, Phrase(refusal->c_str()));
    } else if (connector) {
        Handle<ChangePassWord> self(this);
        // The new password goes first and the old one second, the reverse of the PasswordRules
        // call; both are strings, so a swap would still compile.
        connector->ChangePassword(
            secret, old, captcha,
            [self] {
                if (auto* page = self.Get()) page->Succeeded();
            },
            [self](const std::string& text) {
                if (auto* page = self.Get()) page->Refused(text);
            });
    }
    Platform::WipeSecret(old);
    Platform::WipeSecret(secret);
}

void ChangePassWord::Succeeded() {
    EmptyFields();
    GetCaptcha();
    SetShown(PanelSuccess, true);
    SetShown(PanelChange, false);
}

void ChangePassWord::Refused(const std::string& text) {
    // When the picture arrives the captcha field is emptied too, but the typed passwords stay for
    // another try.
    GetCaptcha();
    if (auto* line = Notify.Get()) line->SetColor({1, 0, 0, 1});
    Say(Notify, text);
}

void ChangePassWord::OnClickSuccessBack() {
    GetGameObject()->SetActive(false);
    SetShown(PanelHoso, true);
}

std::string ChangePassWord::Describe() const { return Visibility::IsShown(PanelSuccess) ? "changed" : "form"; }

void ChangePassWord::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, PanelHoso, PanelChange, PanelSuccess, Notify, OldPassword, NewPassword, RepeatPassword, Captcha,
             ImgCaptcha, ChangePassword, ResetCaptcha, BtnSuccessBack);
}
