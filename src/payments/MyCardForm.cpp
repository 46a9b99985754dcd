/*
 * Carries the flow shared by the point-service forms. Enabling fetches a captcha and, once, runs
 * the virtual LoadLists; a derived form's button then calls Submit, which validates through the
 * virtual GetErrorstring and sends the order. A successful answer goes to the virtual OnOrderDone
 * before Ready reopens the form for another try. Requests finish later, so their callbacks hold a
 * handle and test it before touching the form.
 */
#include "payments/MyCardForm.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "payments/Price.h"
#include "platform/engine/core/DumpText.h"
#include "platform/engine/core/Transform.h"

using Platform::Handle;

void MyCardForm::Start() {
    LayoutKit::Bind(this, btnResetCaptcha, &MyCardForm::Getcaptcha);
    LayoutKit::Bind(this, btnBack, &MyCardForm::Back);
}

void MyCardForm::OnEnable() {
    Getcaptcha();
    if (loaded_) return;
    // Set before the request goes out, so hiding and showing the form while the answer is pending
    // does not ask twice. LoadPrice appends its rows without removing earlier ones, so a second
    // run would double them.
    loaded_ = true;
    LoadLists();
}

void MyCardForm::Getcaptcha() {
    PaymentForm::FetchCaptcha(PaymentForm::TopupCaptchaUrl(), imgCaptcha.Get(), inputCaptcha.Get());
}

void MyCardForm::LoadPrice() {
    PaymentForm::ShowLoading();
    Handle<MyCardForm> self(this);
    IShopConnector::Current().GetMyCardConfig(
        [self](const std::vector<MyCardConfig>& amounts) {
            PaymentForm::HideLoading();
            MyCardForm* form = self.Get();
            if (!form) return;
            form->listPrice = amounts;
            // The template is optional: without it no rows are made, but the selectable list is
            // still filled.
            Platform::GameObject* templ = form->price.Get();
            const size_t n = amounts.size();
            std::vector<ShowListObject::ListKindObject> entries;
            for (size_t i = 0; i < n; ++i) {
                const MyCardConfig& a = amounts[i];
                if (templ) {
                    Platform::GameObject* copy = Platform::Instantiate(templ, templ->Parent(), false);
                    copy->GetTransform()->SetLocalScale({1, 1, 1});
                    // The start height depends on the number of amounts as well as the row index.
                    // With four amounts and a step of 45, the first row sits at 235 - 4 * 45 = 55
                    // and the last at 235 - 7 * 45 = -80.
                    copy->GetTransform()->SetAnchoredPosition({0, 235 - static_cast<float>(n + i) * form->rowStep_});
                    copy->SetActive(true);
                    form->listPriceCard.emplace_back(copy);
                    if (Price* row = copy->GetComponent<Price>()) {
                        if (row->TotalPrice) row->TotalPrice->SetText(Utils::NumberGroupAll(a.AmountInput));
                        if (row->Amount) row->Amount->SetText("    " + std::to_string(a.AmountPartners) + " Points");
                        if (row->promotion) row->promotion->SetText("");
                    }
                }
                const std::string points = std::to_string(a.AmountPartners);
                entries.emplace_back(points + " Points", points, points);
            }
            if (ShowListObject* list = form->showListPrice.Get()) {
                // The entries are moved in before Init, which has to see the new list.
                list->listKindObject = std::move(entries);
                list->Init();
            }
        },
        [](const std::string&) { PaymentForm::HideLoading(); });
}

void MyCardForm::Back() { PaymentForm::BackToGold(); }

std::string MyCardForm::GetErrorstring() {
    return PaymentForm::Read(inputCaptcha.Get()).empty() ? PaymentForm::Phrase(NoCaptchaKey) : "";
}

void MyCardForm::Ready() {
    Utils::EnableWithSprite(btnNap.Get(), true);
    Getcaptcha();
}

void MyCardForm::Submit(const std::string& paymentType, ETradeType tradeType, const std::string& seri,
                        const std::string& code) {
    // Turned off before the checks, so a second click cannot send another order while one is
    // pending. Each way out must turn it on again: the early return does so itself, and both
    // callbacks do it through Ready.
    Utils::EnableWithSprite(btnNap.Get(), false);
    // The call is virtual, so the card form's serial and code are checked here too.
    if (const std::string error = GetErrorstring(); !error.empty()) {
        PaymentForm::Toast(error);
        Utils::EnableWithSprite(btnNap.Get(), true);
        return;
    }
    Handle<MyCardForm> self(this);
    IShopConnector::Current().TopupMyCard(
        showListPrice ? showListPrice->ValueObject() : std::string(), PaymentForm::Read(inputCaptcha.Get()), paymentType,
        static_cast<int32_t>(tradeType), seri, code,
        [self](const std::string& page) {
            if (MyCardForm* form = self.Get()) {
                // The result is handled before Ready, which re-enables the button and replaces the
                // captcha used by this order.
                form->OnOrderDone(page);
                form->Ready();
            }
        },
        [self](const std::string& text) {
            // The toast does not need the form, so the player sees the failure even if the form is
            // gone.
            PaymentForm::Toast(text);
            if (MyCardForm* form = self.Get()) form->Ready();
        });
}

void MyCardForm::OnOrderDone(const std::string& page) { OpenPage(page); }

void MyCardForm::OpenPage(const std::string& page) {
    // An empty page means there is nothing to open, and it is left out of the record as well.
    if (page.empty()) return;
    opened_.push_back(page);
    PaymentForm::OpenPage(page, "point-service top-up");
}

void MyCardForm::OnCloned(const Platform::CloneMap& map) {
    // Derived forms with handles of their own call this first and then remap theirs.
    for (auto* b : {&btnBack, &btnResetCaptcha, &btnNap}) map.Remap(*b);
    map.Remap(showListPrice);
    map.Remap(price);
    map.Remap(imgCaptcha);
    map.Remap(inputCaptcha);
    for (auto& row : listPriceCard) map.Remap(row);
}

std::string MyCardForm::Describe() const {
    return opened_.empty() ? std::string() : "opened " + Platform::QuoteText(opened_.back());
}
