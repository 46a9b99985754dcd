/*
 * Carries a gold transfer through an input, a confirmation and a success panel, one server request
 * between each two. kindMoney selects the labels, the captcha address and the target number in
 * both requests, so LoadUI has to run before the form is enabled and fetches its captcha.
 * sendTranferRequest checks the fields and keeps a copy of what it sent, and ResultTranfer shows
 * that copy for confirmation. confirmEvent then sends the one-time password, and
 * ResultTranferQebConfirm shows the outcome. Request answers pass the step_ gate first, while
 * confirmation answers are handled even when the form is gone.
 */
#include "payments/PanelChangeGoldToOther.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "platform/engine/ui/InputField.h"

using Platform::Handle;
using FormFields::SetText;
using Visibility::SetShown;

namespace {

// Relabel walks this list to find the labels to replace; a target left out of it would keep its
// label in the texts when the form switches away from it.
constexpr PanelChangeGoldToOther::KindMoney kKinds[] = {
    PanelChangeGoldToOther::KindMoney::Qb, PanelChangeGoldToOther::KindMoney::Vl, PanelChangeGoldToOther::KindMoney::Kj};


// Does nothing when the field is missing or its placeholder is not a Text.
void SetPlaceholder(const Handle<Platform::InputField>& field, const std::string& text) {
    auto* input = field.Get();
    if (auto* hint = input ? dynamic_cast<Platform::Text*>(input->Placeholder()) : nullptr) hint->SetText(text);
}

}  // namespace

const char* PanelChangeGoldToOther::Label(KindMoney kind) {
    switch (kind) {
    case KindMoney::Qb: return "QB";
    case KindMoney::Vl: return "VL";
    case KindMoney::Kj: return "KJ";
    }
    // Reached only by a value outside the enumerators, which gets an empty label.
    return "";
}

std::string PanelChangeGoldToOther::Placeholder(KindMoney kind) { return std::string("Nickname ") + Label(kind); }

// Works from whichever target the text names now, so LoadUI can switch in any order without
// keeping the first wording. "Send QB" for Vl becomes "Send VL" in the Qb pass, and the Kj pass
// finds nothing. The match is a plain, case-sensitive substring search, so these letters inside a
// longer word are replaced too.
std::string PanelChangeGoldToOther::Relabel(std::string text, KindMoney kind) {
    const std::string to = Label(kind);
    for (KindMoney other : kKinds) {
        if (other == kind) continue;
        const std::string from = Label(other);
        // The search resumes after the inserted label, so replaced text is not scanned again
        // within this pass.
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

// Sets the target and rewrites the visible texts, but fetches no captcha; that is left to
// OnEnable.
void PanelChangeGoldToOther::LoadUI(KindMoney kind) {
    kindMoney = kind;
    SetPlaceholder(IfNickname, Placeholder(kind));
    SetPlaceholder(IfNicknameRepeat, Placeholder(kind));
    for (auto& label : lsTextChange)
        if (auto* t = label.Get()) t->SetText(Relabel(t->GetText(), kind));
}

void PanelChangeGoldToOther::Start() {
    Handle<PanelChangeGoldToOther> self(this);
    if (auto* field = IfNickname.Get())
        field->OnEndEdit().AddListener(this, [self](const std::string& text) {
            if (PanelChangeGoldToOther* form = self.Get(); form && !text.empty()) form->CheckAccountExit();
        });
    LayoutKit::Bind(this, BtnResetCaptcha, &PanelChangeGoldToOther::GetCaptcha);
    LayoutKit::Bind(this, Btnsend, &PanelChangeGoldToOther::sendTranferRequest);
    LayoutKit::Bind(this, BtnConfirm, &PanelChangeGoldToOther::confirmEvent);
    LayoutKit::Bind(this, BtnBackInConfirm, &PanelChangeGoldToOther::Back);
    LayoutKit::Bind(this, BtnBackInSuccess, &PanelChangeGoldToOther::Back);
    // This button leaves the form through BackToGold, while the two bound to Back only return to
    // the input panel.
    LayoutKit::Bind(this, BtnBack, &PanelChangeGoldToOther::BackInInput);
}

void PanelChangeGoldToOther::OnEnable() {
    Handle<PanelChangeGoldToOther> self(this);
    // Subscribed before FetchAccount, so account news that follows the request is not missed.
    // Until then the balance already known is shown.
    accountListener_ = GameManager::OnGetAccountInfo.Subscribe(this, [self] {
        if (PanelChangeGoldToOther* form = self.Get()) form->OnGetAccountInfo();
    });
    OnGetAccountInfo();
    PaymentForm::FetchAccount();
    Back();
    GetCaptcha();
}

// Pairs with the subscription in OnEnable; without it each reopening would add one more listener.
void PanelChangeGoldToOther::OnDisable() {
    GameManager::OnGetAccountInfo.Unsubscribe(accountListener_);
    accountListener_ = 0;
}

void PanelChangeGoldToOther::OnGetAccountInfo() { SetText(TxtGold, Utils::NumberGroupAll(PaymentForm::GoldBalance())); }

// Gives an empty address when there is no domain configuration or the target's entry is not set.
std::string PanelChangeGoldToOther::CaptchaUrl() const {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    if (!domain) return {};
    switch (kindMoney) {
    case KindMoney::Qb: return domain->GetCaptchaPayment.value_or("");
    case KindMoney::Vl: return domain->GetTranferVelCaptcha.value_or("");
    case KindMoney::Kj: return domain->GetTranferKajCaptcha.value_or("");
    }
    return {};
}

void PanelChangeGoldToOther::GetCaptcha() { PaymentForm::FetchCaptcha(CaptchaUrl(), imgCaptcha.Get(), inputCaptcha.Get()); }

// Uses the receiver field's current text; for the other two targets it returns before any request
// and leaves the mark as it is.
void PanelChangeGoldToOther::CheckAccountExit() {
    if (kindMoney != KindMoney::Qb) return;
    Handle<PanelChangeGoldToOther> self(this);
    IShopConnector::Current().CheckAccountQeb(
        PaymentForm::Read(IfNickname.Get()),
        [self] {
            if (PanelChangeGoldToOther* form = self.Get()) form->ResultHaveAccount(true, "");
        },
        [self](const std::string& text) {
            if (PanelChangeGoldToOther* form = self.Get()) form->ResultHaveAccount(false, text);
        });
}

void PanelChangeGoldToOther::ResultHaveAccount(bool found, const std::string& text) {
    if (Platform::Image* mark = ishave.Get()) {
        mark->GetGameObject()->SetActive(true);
        mark->SetSprite(found ? haveAccount : noHaveAccount);
    }
    if (found)
        SetText(notify, "");
    else
        PaymentForm::Notice(notify.Get(), text, false);
}

// Nothing is locked until the checks pass, so an early return leaves the button usable. The amount
// is only checked for being present and travels as typed text.
void PanelChangeGoldToOther::sendTranferRequest() {
    const std::string name = PaymentForm::Read(IfNickname.Get()), repeat = PaymentForm::Read(IfNicknameRepeat.Get());
    const std::string amount = PaymentForm::Read(IfGoldValue.Get()), captcha = PaymentForm::Read(inputCaptcha.Get());
    const std::string why = PaymentForm::Read(reason.Get());
    if (name.empty() || repeat.empty() || amount.empty() || captcha.empty() || why.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    if (name != repeat) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999001"), false);
        return;
    }
    if (Btnsend) Btnsend->SetInteractable(false);
    PaymentForm::ShowLoading();
    // Copied because the fields can change or be emptied before the confirmation panel is filled.
    sentName_ = name;
    sentAmount_ = amount;
    sentReason_ = why;
    Handle<PanelChangeGoldToOther> self(this);
    // The player waits behind the loading sign: past the shared deadline they are told (the form
    // keeps saying so) and the form is usable again.
    const RequestGate::Ticket ticket = step_.Send(*this, {.wayOn = [self] {
        // Comes before the form test, so the loading sign goes away even when the form no longer
        // exists.
        PaymentForm::HideLoading();
        PanelChangeGoldToOther* form = self.Get();
        if (!form) return;
        PaymentForm::Notice(form->notify.Get(), PaymentForm::Phrase("me12"), true);
        if (form->Btnsend) form->Btnsend->SetInteractable(true);
    }});
    // The target travels as the enumerator's number (Qb 0, Vl 1, Kj 2), so renumbering KindMoney
    // would change what the connector is asked.
    IShopConnector::Current().TransferPartner(
        static_cast<int32_t>(kindMoney), name, amount, why, captcha,
        [self, ticket] {
            if (PanelChangeGoldToOther* form = Answered(self, ticket)) form->ResultTranfer(true, "");
        },
        [self, ticket](const std::string& text) {
            if (PanelChangeGoldToOther* form = Answered(self, ticket)) form->ResultTranfer(false, text);
        });
}

// The gate is consulted even for a form that is gone, then with a null gate. Any fate but Stale
// returns the form itself, which can still be null, so callers test the result.
PanelChangeGoldToOther* PanelChangeGoldToOther::Answered(const Platform::Handle<PanelChangeGoldToOther>& self,
                                                         RequestGate::Ticket ticket) {
    PanelChangeGoldToOther* form = self.Get();
    return RequestGate::Arrived(form ? &form->step_ : nullptr, ticket) == RequestGate::Fate::Stale ? nullptr : form;
}

void PanelChangeGoldToOther::ResultTranfer(bool accepted, const std::string& text) {
    if (accepted) {
        SetText(TxtNicknameInConfirm, sentName_);
        // An amount that cannot be grouped is shown exactly as it was typed.
        SetText(TxtGoldConfirm, Utils::NumberGroup(std::string_view(sentAmount_)).value_or(sentAmount_));
        SetText(TxtReasonInConfirm, sentReason_);
        SetShown(panelConfirmChuyenKhoan, true);
        ClearInput();
        SetText(notify, "");
        // Back only switches panels, so the captcha for a next transfer is fetched now, while the
        // input panel is being left.
        GetCaptcha();
        SetShown(panelInputChuyenKhoan, false);
    } else {
        PaymentForm::Notice(notify.Get(), text, false);
        GetCaptcha();
    }
    // Both outcomes end here: the sign shown and the button locked by sendTranferRequest are
    // released whether the request was accepted or refused.
    PaymentForm::HideLoading();
    if (Btnsend) Btnsend->SetInteractable(true);
}

// Leaves InputOtp alone, as that belongs to the confirmation step. The mark is hidden because it
// spoke of a receiver that is no longer in the field.
void PanelChangeGoldToOther::ClearInput() {
    for (auto* field : {&IfNickname, &IfNicknameRepeat, &IfGoldValue, &inputCaptcha, &reason}) PaymentForm::Clear(field->Get());
    if (Platform::Image* mark = ishave.Get()) mark->GetGameObject()->SetActive(false);
}

void PanelChangeGoldToOther::confirmEvent() {
    PaymentForm::ShowLoading();
    Handle<PanelChangeGoldToOther> self(this);
    IShopConnector::Current().ConfirmPartner(
        static_cast<int32_t>(kindMoney), PaymentForm::Read(InputOtp.Get()), lsOTP ? lsOTP->ValueObject() : std::string(),
        [self](int64_t gold, int64_t partner) {
            // The transfer may complete after the form is gone, and the new balance still has to
            // be passed on. The pair is tested here because ResultTranferQebConfirm, which tests
            // it otherwise, is not called.
            if (PanelChangeGoldToOther* form = self.Get())
                form->ResultTranferQebConfirm(true, gold, partner, "");
            else if (Accepted(gold, partner))
                PaymentForm::TransferDone(nullptr, gold);
        },
        [self](const std::string& text) {
            // Without a form there is no notify text to write to, so the refusal becomes a toast,
            // with a stock phrase when the answer brought no text.
            if (PanelChangeGoldToOther* form = self.Get())
                form->ResultTranferQebConfirm(false, 0, 0, text);
            else
                PaymentForm::Toast(text.empty() ? PaymentForm::Phrase("me11") : text);
        });
}

void PanelChangeGoldToOther::ResultTranferQebConfirm(bool accepted, int64_t gold, int64_t partner,
                                                     const std::string& text) {
    // The connector judges the answer; a pair that is no acceptance never moves the balance.
    if (accepted && !Accepted(gold, partner)) {
        accepted = false;
    }
    if (!accepted) {
        const std::string shown = text.empty() ? PaymentForm::Phrase("me11") : text;
        if (PaymentForm::Seen(this))
            PaymentForm::Notice(notify.Get(), shown, false);
        else
            PaymentForm::Toast(shown);
        PaymentForm::HideLoading();
        // The confirmation panel and the typed password stay, so the player can correct the
        // password and confirm again.
        return;
    }
    SetShown(panelConfirmChuyenKhoan, false);
    SetText(TxtGoldSuccess, Utils::NumberGroup(gold));
    SetText(TxtQbSuccess, Utils::NumberGroup(partner));
    SetShown(panelSuccess, true);
    // Cleared only after an accepted confirmation.
    PaymentForm::Clear(InputOtp.Get());
    SetText(notify, "");
    PaymentForm::HideLoading();
    PaymentForm::TransferDone(this, gold);
}

// Also called by OnEnable, so a form hidden on the confirmation or success panel opens on the
// input again. It changes no field.
void PanelChangeGoldToOther::Back() {
    SetShown(panelInputChuyenKhoan, true);
    SetShown(panelSuccess, false);
    SetShown(panelConfirmChuyenKhoan, false);
}

void PanelChangeGoldToOther::BackInInput() { PaymentForm::BackToGold(); }

// The lists hold addresses, so each handle is remapped in place. A handle added to the class has
// to be added here as well.
void PanelChangeGoldToOther::OnCloned(const Platform::CloneMap& map) {
    for (auto* go : {&panelConfirmChuyenKhoan, &panelInputChuyenKhoan, &panelSuccess}) map.Remap(*go);
    for (auto* t : {&TxtGold, &TxtNicknameInConfirm, &TxtGoldConfirm, &TxtReasonInConfirm, &TxtGoldSuccess, &TxtQbSuccess,
                    &notify})
        map.Remap(*t);
    for (auto* in : {&IfNickname, &IfNicknameRepeat, &IfGoldValue, &reason, &inputCaptcha, &InputOtp}) map.Remap(*in);
    for (auto* b : {&BtnResetCaptcha, &Btnsend, &BtnConfirm, &BtnBackInConfirm, &BtnBackInSuccess, &BtnBack}) map.Remap(*b);
    for (auto& t : lsTextChange) map.Remap(t);
    map.Remap(ishave);
    map.Remap(imgCaptcha);
    map.Remap(lsOTP);
}

std::string PanelChangeGoldToOther::Describe() const { return std::string("target=") + Label(kindMoney); }
