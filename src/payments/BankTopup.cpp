/*
 * Runs the bank top-up form: it fills the bank and amount lists, sends the chosen pair with the
 * typed captcha, and opens the page that comes back in the browser. Requests go through
 * IShopConnector, and their callbacks hold a Handle to the form instead of a bare pointer. Failure
 * texts of both requests end in txtNotify.
 */
#include "payments/BankTopup.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "platform/engine/core/DumpText.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/device/Application.h"

using Platform::Handle;

std::vector<ShowListObject::ListKindObject> BankTopup::Amounts() {
    std::vector<ShowListObject::ListKindObject> amounts;
    // Each amount gives a grouped label to read and a value in plain digits, "50000" for the
    // first.
    for (int64_t v : {50000, 100000, 200000, 500000, 1000000, 2000000, 5000000, 10000000, 20000000})
        amounts.emplace_back(Utils::NumberGroup(v) + " VNĐ", std::to_string(v));
    return amounts;
}

void BankTopup::Start() {
    GetBankList();
    InitAmount();
    LayoutKit::Bind(this, btnNap, &BankTopup::Nap);
    LayoutKit::Bind(this, btnResetCaptcha, &BankTopup::Getcaptcha);
    LayoutKit::Bind(this, btnClose, &BankTopup::Close);
}

// Asks for a new captcha each time the form is enabled, not just once as Start does with the
// lists.
void BankTopup::OnEnable() { Getcaptcha(); }

void BankTopup::GetBankList() {
    PaymentForm::ShowLoading();
    Handle<BankTopup> self(this);
    IShopConnector::Current().GetListBank(
        [self](const std::vector<BankInfo>& banks) {
            // Comes before the form check so that the loading overlay is taken down even if the
            // form has gone in the meantime.
            PaymentForm::HideLoading();
            BankTopup* form = self.Get();
            if (!form) return;
            form->listBank = banks;
            if (ShowListObject* list = form->ListBankType.Get()) {
                // Dropping the old rows keeps a second answer from listing the banks twice; Init
                // runs once the new rows are in place.
                list->listKindObject.clear();
                std::string names;
                for (const BankInfo& b : banks) {
                    list->listKindObject.emplace_back(b.BankName, b.BankCode, "");
                    names += (names.empty() ? "" : ", ") + b.BankCode;
                }
                list->Init();
                Utils::Log("banks: " + names);
            }
        },
        [self](const std::string& text) {
            PaymentForm::HideLoading();
            if (BankTopup* form = self.Get())
                if (auto* label = form->txtNotify.Get()) label->SetText(text);
        });
}

void BankTopup::InitAmount() {
    if (ShowListObject* list = ListAmount.Get()) {
        list->listKindObject = Amounts();
        list->Init();
    }
}

void BankTopup::Getcaptcha() {
    PaymentForm::FetchCaptchaHolding(btnResetCaptcha.Get(), PaymentForm::TopupCaptchaUrl(), imgRaw.Get(), inputCaptcha.Get());
}

void BankTopup::Nap() {
    Handle<BankTopup> self(this);
    // A missing list sends an empty text for its choice; nothing is checked here before the
    // request goes out.
    IShopConnector::Current().BankTopup(
        ListBankType ? ListBankType->ValueObject() : std::string(), ListAmount ? ListAmount->ValueObject() : std::string(),
        PaymentForm::Read(inputCaptcha.Get()),
        [self](const std::string& page) {
            BankTopup* form = self.Get();
            if (!form) return;
            // Recorded before the browser is tried, so Describe reports the page even when opening
            // it fails.
            form->opened_.push_back(page);
            if (!Platform::Application::OpenURL(page)) Platform::Log::Warning("bank top-up: the browser could not be opened");
        },
        [self](const std::string& text) {
            if (BankTopup* form = self.Get())
                if (auto* label = form->txtNotify.Get()) label->SetText(text);
        });
}

void BankTopup::Close() { PaymentForm::BackToGold(); }

std::string BankTopup::Describe() const {
    // Reports just the latest page, and an empty text until a top-up has been answered with one.
    return opened_.empty() ? std::string() : "opened " + Platform::QuoteText(opened_.back());
}
