/*
 * Takes the player through a VIP code in steps: check it with a captcha, complete the account,
 * activate it with a one-time code, then sign in. The status from CheckVipCode sends the page to
 * the update panel or straight to the activation panel; a successful update leads to activation,
 * and activation to the success panel. accountName carries the name from the check to the success
 * line. Each request raises the loading display and its callbacks lower it, reaching the page
 * through a handle because it may be gone by then.
 */
#include "payments/PanelVipCode.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "net/rest/ClientMessageCode.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "platform/engine/core/Log.h"

using Platform::Handle;
using FormFields::SetText;
using Visibility::SetShown;

namespace {

// The page's lines are phrases, shown in the player's language.
constexpr const char* kIncomplete = "me-999000";
constexpr const char* kNoSuchCode = "pay1";
constexpr const char* kUsedCode = "pay2";
constexpr const char* kExpiredCode = "pay3";
constexpr const char* kBadNick = "pay4";
constexpr const char* kBadPassword = "pay5";
constexpr const char* kBadRepeat = "pay6";
constexpr const char* kSmsSent = "pay7";
constexpr const char* kActivated = "pay8";  // {0}: the account's name


}  // namespace

void PanelVipCode::Start() {
    LayoutKit::Bind(this, btnInput, &PanelVipCode::InputVipCode);
    LayoutKit::Bind(this, btnUpdate, &PanelVipCode::UpdateVipInfo);
    LayoutKit::Bind(this, btnActive, &PanelVipCode::Active);
    LayoutKit::Bind(this, btnPlayNow, &PanelVipCode::PlayNow);
    LayoutKit::Bind(this, btnGetOtpCode, &PanelVipCode::GetOtpCode);
    LayoutKit::Bind(this, resetCaptcha, &PanelVipCode::GetCapcha);
    LayoutKit::Bind(this, btnBack, &PanelVipCode::Back);
}

void PanelVipCode::OnEnable() { GetCapcha(); }

// Hiding the page discards what was typed, the password and one-time code included, and restores
// the input panel, so the next showing starts at the first step whatever step was open.
void PanelVipCode::OnDisable() {
    for (auto* label : {&txtMobileInActive, &txtAccountName, &txtMobile, &txtSuccess, &txtMox}) SetText(*label, "");
    for (auto* field : {&inputVipCode, &inputCaptcha, &inputNickName, &inputPassword, &inputRepeatPassword, &inputOtp})
        PaymentForm::Clear(field->Get());
    accountName.clear();
    SetShown(panelInput, true);
    SetShown(panelUpdate, false);
    SetShown(panelActive, false);
    SetShown(panelSuccess, false);
}

void PanelVipCode::Notify(const std::string& text, bool show) {
    auto* label = txtnotify.Get();
    if (!label) return;
    label->SetText(text);
    // With show false only the text changes: a hidden label stays hidden, and a visible one shows
    // the new words.
    if (show) label->GetGameObject()->SetActive(true);
}

std::function<void(const std::string&)> PanelVipCode::NoticeFailure() {
    // The callback holds a handle instead of a bare pointer, so a refusal that comes after the
    // page is gone still ends the loading display.
    return [self = Handle<PanelVipCode>(this)](const std::string& text) {
        if (PanelVipCode* page = self.Get()) page->Notify(text, true);
        PaymentForm::HideLoading();
    };
}

void PanelVipCode::GetCapcha() {
    PaymentForm::ShowLoading();
    Handle<PanelVipCode> self(this);
    IShopConnector::Current().GetCaptcha([self](const Platform::Picture& picture) {
        if (PanelVipCode* page = self.Get()) {
            if (auto* image = page->imgCaptcha.Get()) {
                image->GetGameObject()->SetActive(true);
                // The picture is copied into a shared object of its own, so the image does not
                // depend on the reference handed to the callback.
                image->SetTexture(std::make_shared<const Platform::Picture>(picture));
            }
            // What was typed belongs to the previous picture.
            PaymentForm::Clear(page->inputCaptcha.Get());
        }
        PaymentForm::HideLoading();
    });
}

std::string PanelVipCode::GiftLine(const VIPAccountResponse& account) {
    return "<color=#FE427BFF>" + Utils::NumberGroupAll(account.GiftMox) + "</color> Zul - " +
           Utils::NumberGroupAll(account.GiftXu) + " XU";
}

void PanelVipCode::InputVipCode() {
    const std::string code = PaymentForm::Read(inputVipCode.Get()), captcha = PaymentForm::Read(inputCaptcha.Get());
    if (code.empty() || captcha.empty()) {
        Notify(PaymentForm::Phrase(kIncomplete), true);
        return;
    }
    PaymentForm::ShowLoading();
    Handle<PanelVipCode> self(this);
    IShopConnector::Current().CheckVipCode(
        captcha, code,
        [self](const VIPAccountResponse& account) {
            if (PanelVipCode* page = self.Get()) {
                page->ShowCode(account);
                // A new captcha is requested after an accepted check as well as after a refused
                // one, so the next try works with a new picture.
                page->GetCapcha();
            }
            PaymentForm::HideLoading();
        },
        [self](const std::string& text) {
            if (PanelVipCode* page = self.Get()) {
                page->Notify(text, true);
                page->GetCapcha();
            }
            PaymentForm::HideLoading();
        });
}

// Status 2 opens the update panel and 3 the activation panel; 0 reports an unknown code, and any
// other value counts as a used one.
void PanelVipCode::ShowCode(const VIPAccountResponse& account) {
    // The state only changes the notice's text, never whether the notice shows.
    const bool moves = account.Status == 2 || account.Status == 3;
    switch (account.Status) {
    case 0: Notify(PaymentForm::Phrase(kNoSuchCode), false); break;
    case 2:
        SetShown(panelInput, false);
        SetShown(panelUpdate, true);
        break;
    case 3:
        SetShown(panelInput, false);
        SetShown(panelActive, true);
        break;
    default: Notify(PaymentForm::Phrase(kUsedCode), false); break;
    }
    // Tested after the switch, so the expiry text replaces what the switch wrote: status 0 with
    // IsExpired set ends on the expired phrase.
    if (account.IsExpired) Notify(PaymentForm::Phrase(kExpiredCode), false);
    // When the page stays on the input panel, the typed code is left in place and the account
    // labels are not touched.
    if (!moves) return;
    PaymentForm::Clear(inputVipCode.Get());
    PaymentForm::Clear(inputCaptcha.Get());
    accountName = account.Username;
    SetText(txtAccountName, account.Username);
    SetText(txtMobile, account.Mobile);
    SetText(txtMobileInActive, account.Mobile);
    SetText(txtMox, GiftLine(account));
}

std::string PanelVipCode::CompletionError(const std::string& nickName, const std::string& password,
                                          const std::string& repeat) {
    // The first failed rule decides the message, and an empty result means the input may be sent.
    // Emptiness is tested first, so a blank field gets the incomplete phrase and not a length one.
    if (nickName.empty() || password.empty() || repeat.empty()) return PaymentForm::Phrase(kIncomplete);
    const size_t nick = PaymentForm::CharCount(nickName), pass = PaymentForm::CharCount(password);
    // Both limits are inclusive: a count of exactly NickMin or NickMax passes.
    if (nick < NickMin || nick > NickMax) return PaymentForm::Phrase(kBadNick);
    if (pass < PasswordMin || pass > PasswordMax) return PaymentForm::Phrase(kBadPassword);
    if (password != repeat) return PaymentForm::Phrase(kBadRepeat);
    return {};
}

void PanelVipCode::UpdateVipInfo() {
    const std::string nick = PaymentForm::Read(inputNickName.Get()), password = PaymentForm::Read(inputPassword.Get());
    const std::string error = CompletionError(nick, password, PaymentForm::Read(inputRepeatPassword.Get()));
    if (!error.empty()) {
        Notify(error, true);
        return;
    }
    PaymentForm::ShowLoading();
    Handle<PanelVipCode> self(this);
    IShopConnector::Current().UpdateVipInfo(
        nick, password,
        [self] {
            if (PanelVipCode* page = self.Get()) {
                // The fields are cleared on success alone; after a refusal the typed values stay
                // for correction.
                for (auto* field : {&page->inputNickName, &page->inputPassword, &page->inputRepeatPassword})
                    PaymentForm::Clear(field->Get());
                SetShown(page->panelUpdate, false);
                SetShown(page->panelActive, true);
            }
            PaymentForm::HideLoading();
        },
        NoticeFailure());
}

void PanelVipCode::GetOtpCode() {
    PaymentForm::ShowLoading();
    Handle<PanelVipCode> self(this);
    IShopConnector::Current().SendSmsVipCode(
        [self] {
            if (PanelVipCode* page = self.Get()) page->Notify(PaymentForm::Phrase(kSmsSent), true);
            PaymentForm::HideLoading();
        },
        NoticeFailure());
}

void PanelVipCode::Active() {
    PaymentForm::ShowLoading();
    Handle<PanelVipCode> self(this);
    IShopConnector::Current().ActiveVipCode(
        PaymentForm::Read(inputOtp.Get()),
        [self] {
            if (PanelVipCode* page = self.Get()) {
                PaymentForm::Clear(page->inputOtp.Get());
                SetShown(page->panelActive, false);
                SetShown(page->panelSuccess, true);
                // The name is escaped because it goes into a label that can read rich text, where
                // angle brackets in it could be taken for markup.
                SetText(page->txtSuccess, Utils::FormatPhrase(kActivated, {Utils::EscapeRichText(page->accountName)}));
            }
            PaymentForm::HideLoading();
        },
        NoticeFailure());
}

bool PanelVipCode::TakeAccount(const ClientMessage<AccountModel>& answer) {
    auto gm = GameManager::Instance();
    // All three conditions are tested before the first write, so a false result means nothing was
    // changed.
    if (!gm || answer.Code != ClientMessageCode::Done || !answer.Data) return false;
    gm->AccountInfo = *answer.Data;
    // The token arrives as the answer's Message, and an absent Message sets an empty one. Account
    // and token are both in place before LoginOK and UpdateAccountInfo run.
    IShopConnector::Current().SetToken(answer.Message.value_or(""));
    gm->LoginOK(false);
    gm->UpdateAccountInfo();
    return true;
}

void PanelVipCode::PlayNow() {
    PaymentForm::ShowLoading();
    Handle<PanelVipCode> self(this);
    // The two requests run in sequence: the account is asked for only after GetVipCodeInfo
    // succeeds, and this method keeps the loading display up between them. A refusal of the first
    // shows on the page, one of the second as a toast.
    IShopConnector::Current().GetVipCodeInfo(
        [self] {
            IShopConnector::Current().GetVipCodeAccount(
                [self](const ClientMessage<AccountModel>& answer) {
                    PaymentForm::HideLoading();
                    // An answer without an account keeps the account and token the client has.
                    if (!TakeAccount(answer)) {
                        Platform::Log::Warning("VIP code: the account answer carries no account");
                        PaymentForm::Toast(PaymentForm::Phrase("me11"));
                        return;
                    }
                    // The sign-in above does not depend on the page; the handle is tested only to
                    // hide it.
                    if (PanelVipCode* page = self.Get()) page->GetGameObject()->SetActive(false);
                },
                [](const std::string&) {
                    PaymentForm::HideLoading();
                    PaymentForm::Toast(PaymentForm::Phrase("me11"));
                });
        },
        NoticeFailure());
}

void PanelVipCode::Back() {
    SetShown(panelVip, false);
    SetShown(panelLogin, true);
}

void PanelVipCode::OnCloned(const Platform::CloneMap& map) {
    for (auto* go : {&panelVip, &panelLogin, &panelInput, &panelUpdate, &panelActive, &panelSuccess}) map.Remap(*go);
    for (auto* in : {&inputVipCode, &inputCaptcha, &inputNickName, &inputPassword, &inputRepeatPassword, &inputOtp})
        map.Remap(*in);
    for (auto* b : {&resetCaptcha, &btnInput, &btnUpdate, &btnActive, &btnGetOtpCode, &btnPlayNow, &btnBack})
        map.Remap(*b);
    for (auto* t : {&txtAccountName, &txtMobile, &txtMox, &txtMobileInActive, &txtSuccess, &txtnotify}) map.Remap(*t);
    map.Remap(imgCaptcha);
}

std::string PanelVipCode::Describe() const {
    const auto shown = [](const Handle<Platform::GameObject>& p) { return p.Get() && p->ActiveSelf(); };
    // The latest step is tested first, so if two panels are shown at once the later one is named.
    // With none of the three shown, the input panel is reported.
    if (shown(panelSuccess)) return "panel=success";
    if (shown(panelActive)) return "panel=activation";
    if (shown(panelUpdate)) return "panel=update";
    return "panel=input";
}
