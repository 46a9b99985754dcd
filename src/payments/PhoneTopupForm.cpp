/*
 * Runs the order flow shared by the phone cash-out forms, leaving the amount, the top-up type and
 * the price display to subclass hooks. A rates answer fills `telcoCode`, and Buy() refuses to send
 * while that is empty, so rates have to arrive before an order can go out. Answers find the form
 * through a handle looked up on arrival and are dropped if it is gone. A successful order replaces
 * the input panel with the confirmation view, and hiding the form restores the input panel.
 */
#include "payments/PhoneTopupForm.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PanelNapTruocConfirm.h"
#include "payments/PaymentForm.h"

using Platform::Handle;

std::vector<std::string> PhoneTopupForm::Prefixes(const std::string& joined) {
    std::vector<std::string> parts;
    size_t from = 0;
    // Each pass takes the text up to the next bar: "08|09|" yields "08" and "09", then the line
    // after the loop adds the empty rest. An empty string therefore yields one empty part, not an
    // empty list.
    for (size_t bar; (bar = joined.find('|', from)) != std::string::npos; from = bar + 1)
        parts.push_back(joined.substr(from, bar - from));
    parts.push_back(joined.substr(from));
    return parts;
}

std::string PhoneTopupForm::Shown(const ShowListObject* list) {
    const Platform::Text* caption = list ? list->nameObject.Get() : nullptr;
    return caption ? caption->GetText() : std::string();
}

void PhoneTopupForm::Start() {
    // Start() asks for the rates, while the captcha is left to OnEnable(), which fetches a new one
    // each time the form is shown.
    GetValueCard();
    LayoutKit::Bind(this, btnResetCaptcha, &PhoneTopupForm::GetCapcha);
    LayoutKit::Bind(this, btnBuy, &PhoneTopupForm::Buy);
    LayoutKit::Bind(this, btnBack, &PhoneTopupForm::Back);
}

void PhoneTopupForm::Back() { PaymentForm::BackToGold(); }

void PhoneTopupForm::OnEnable() { GetCapcha(); }

void PhoneTopupForm::OnDisable() {
    // ResetInputs() is virtual, so a subclass can clear its own fields here too. The panel changes
    // below make the next showing begin at the input step.
    ResetInputs();
    if (auto* go = panelResult.Get()) go->SetActive(false);
    if (auto* confirm = panelConfirm.Get()) confirm->GetGameObject()->SetActive(false);
    if (auto* go = panelInput.Get()) go->SetActive(true);
}

void PhoneTopupForm::ResetInputs() {
    PaymentForm::Clear(inputCaptcha.Get());
    PaymentForm::Clear(txtLastNumberMobile.Get());
}

void PhoneTopupForm::GetCapcha() {
    PaymentForm::FetchCaptcha(PaymentForm::TransferCaptchaUrl(), imgCaptcha.Get(), inputCaptcha.Get());
}

void PhoneTopupForm::FillPrefixes(const std::string& joined) {
    ShowListObject* heads = lsHeadNumber.Get();
    if (!heads) return;
    // Cleared first so the prefixes of the previous telco do not remain. Init() follows once the
    // list is complete, and each part serves as both of its entry's strings.
    heads->listKindObject.clear();
    for (const std::string& part : Prefixes(joined)) heads->listKindObject.emplace_back(part, part);
    heads->Init();
}

void PhoneTopupForm::GetValueCard() {
    std::string chosen = kindCard ? kindCard->ValueObject() : std::string();
    // Before the dropdown has started, its first built-in telco.
    if (chosen.empty() && kindCard) {
        const auto builtIn = ShowListObject::BuiltInEntries(kindCard->kindshow, false);
        if (!builtIn.empty()) chosen = builtIn.front().value;
    }
    const std::string telco = Utils::Base64Decode(chosen).value_or("");
    Handle<PhoneTopupForm> self(this);
    IShopConnector::Current().GetTelcoExchange(
        telco,
        [self](const GetTelcoExchange& rates) {
            PhoneTopupForm* form = self.Get();
            if (!form) return;
            if (rates.Prize.empty()) {
                // No amounts: nothing to price or send for this telco.
                GetTelcoExchange none;
                // Only the telco code is carried over and `Prize` stays empty, so every OnRates()
                // override must accept an answer without amounts.
                none.TelcoCode = rates.TelcoCode;
                // Emptying the code makes Buy() refuse until a later answer brings amounts.
                form->telcoCode.clear();
                form->OnRates(none);
                PaymentForm::Notice(form->notify.Get(), PaymentForm::Phrase("me11"), false);
                return;
            }
            // front() is valid because the empty case has returned above. The code is set before
            // OnRates(), so an override can already read it.
            form->telcoCode = rates.Prize.front().TelcoCode;
            form->OnRates(rates);
        },
        [self](const std::string& text) {
            PhoneTopupForm* form = self.Get();
            if (!form) return;
            PaymentForm::Notice(form->notify.Get(), text, false);
            form->AfterFailure();
        });
}

std::string PhoneTopupForm::PhoneNumber() const {
    // The caption is joined to the typed digits unchanged: "09" and "123" give "09123".
    return Shown(lsHeadNumber.Get()) + PaymentForm::Read(txtLastNumberMobile.Get());
}

void PhoneTopupForm::Buy() {
    const std::optional<int64_t> amount = AmountToSend();
    // The captcha is read without clearing here, so a refused press keeps what the player typed.
    if (PaymentForm::Read(inputCaptcha.Get()).empty() || !amount || telcoCode.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase(NotFilledKey), false);
        return;
    }
    const std::string captcha = PaymentForm::Read(inputCaptcha.Get(), true);
    PaymentForm::ShowLoading();
    Handle<PhoneTopupForm> self(this);
    IShopConnector::Current().TopupTelco(
        *amount, PhoneNumber(), telcoCode, TopupType(), captcha,
        [self](const TopupTelcoResponse& summary) {
            PhoneTopupForm* form = self.Get();
            if (!form) return;
            if (PanelNapTruocConfirm* confirm = form->panelConfirm.Get()) {
                confirm->topupTelcoResponse = summary;
                // Read before AfterOrder() runs, since that hook may clear the inputs the number
                // is built from.
                confirm->phoneNumber = form->PhoneNumber();
                // Switching off and on gives the view a fresh enable even if it was already
                // showing, which is why the summary and number are filled in beforehand.
                confirm->GetGameObject()->SetActive(false);
                confirm->GetGameObject()->SetActive(true);
            }
            if (form->notify) form->notify->GetGameObject()->SetActive(false);
            form->AfterOrder();
            if (auto* input = form->panelInput.Get()) input->SetActive(false);
        },
        [self](const std::string& text) {
            PhoneTopupForm* form = self.Get();
            if (!form) return;
            PaymentForm::Notice(form->notify.Get(), text, false);
            form->AfterFailure();
        });
    PaymentForm::HideLoading();
}

// Points a clone's handles at the clone's own widgets instead of the source's. A new handle field
// needs a line here as well.
void PhoneTopupForm::OnCloned(const Platform::CloneMap& map) {
    map.Remap(panelInput);
    map.Remap(panelResult);
    map.Remap(panelConfirm);
    map.Remap(kindCard);
    map.Remap(lsHeadNumber);
    map.Remap(txtTotalMoney);
    map.Remap(notify);
    map.Remap(txtLastNumberMobile);
    map.Remap(inputCaptcha);
    map.Remap(btnBuy);
    map.Remap(btnBack);
    map.Remap(btnResetCaptcha);
    map.Remap(imgCaptcha);
}
