/*
 * Loads partner payment methods and prices into two dropdowns and turns the chosen pair into an
 * order whose payment page is opened. Start asks for the methods, their answer asks for the first
 * method's prices through MenhGia, and a later dropdown choice goes through MenhGia again. Nap
 * sends what the two dropdowns hold at that moment. Answers arrive in callbacks that keep a Handle
 * to the form and do nothing once it no longer resolves. A failed request changes nothing on
 * screen, as the error callbacks are empty.
 */
#include "payments/OrveloTopUp.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "payments/Price.h"
#include "platform/engine/core/DumpText.h"

using Platform::Handle;

void OrveloTopUp::Start() {
    GetListPayment();
    LayoutKit::Bind(this, btnResetCaptcha, &OrveloTopUp::Getcaptcha);
    LayoutKit::Bind(this, btnNap, &OrveloTopUp::Nap);
    // A method chosen in the dropdown brings that method's prices.
    if (ShowListObject* methods = showListMethod.Get()) {
        Handle<OrveloTopUp> self(this);
        methodListener_ = methods->OnChooseItem.Subscribe(this, [self] {
            OrveloTopUp* form = self.Get();
            ShowListObject* list = form ? form->showListMethod.Get() : nullptr;
            // Choosing the method asked last sends no request: with "A" in askedPaymentID_, only a
            // value other than "A" reaches MenhGia.
            if (list && list->ValueObject() != form->askedPaymentID_) form->MenhGia(list->ValueObject());
        });
    }
}

void OrveloTopUp::OnDestroy() {
    // The id kept by Start ends the subscription, so a dropdown that outlives the form no longer
    // holds its listener.
    if (ShowListObject* methods = showListMethod.Get()) methods->OnChooseItem.Unsubscribe(methodListener_);
}

void OrveloTopUp::GetListPayment() {
    Handle<OrveloTopUp> self(this);
    IShopConnector::Current().GetListMethodOrvelo(
        [self](const MethodOrvelo& methods) {
            OrveloTopUp* form = self.Get();
            if (!form) return;
            // Asked before the dropdown is filled: MenhGia records the id at once, so a choice of
            // the first method raised by Init finds it already asked. An empty method list asks no
            // prices.
            if (!methods.ListProduct.empty()) form->MenhGia(methods.ListProduct.front().PaymentID);
            form->listMethod = methods;
            if (ShowListObject* list = form->showListMethod.Get()) {
                list->listKindObject.clear();
                std::string names;
                for (const auto& m : methods.ListProduct) {
                    list->listKindObject.emplace_back(m.PaymentMethod, m.PaymentID, "");
                    names += (names.empty() ? "" : ", ") + m.PaymentID;
                }
                list->Init();
                Utils::Log("partner methods: " + names);
            }
        },
        [](const std::string&) {});
}

void OrveloTopUp::MenhGia(const std::string& id) {
    askedPaymentID_ = id;
    Handle<OrveloTopUp> self(this);
    IShopConnector::Current().GetListPriceOrvelo(
        [self, id](const std::vector<priceOrveloModel>& prices) {
            OrveloTopUp* form = self.Get();
            if (!form) return;
            form->currentPaymentID = id;
            form->listPrice.clear();
            // Only prices whose ID equals the asked method are kept, in answer order. Rows and
            // dropdown entries are both built from this list, so index i means the same price in
            // each.
            for (const auto& p : prices)
                if (p.ID == id) form->listPrice.push_back(p);
            Price::FitRows(form->price.Get(), form->listPriceCard, form->listPrice.size(), FirstRowY, RowStep);
            std::vector<ShowListObject::ListKindObject> entries;
            for (size_t i = 0; i < form->listPrice.size(); ++i) {
                const priceOrveloModel& p = form->listPrice[i];
                if (Price* row = Price::RowAt(form->listPriceCard, i)) {
                    if (row->TotalPrice) row->TotalPrice->SetText(Utils::NumberGroupAll(p.AmountInput));
                    if (row->Amount) row->Amount->SetText(Utils::NumberGroupAll(p.AmountPartner));
                    if (row->promotion) row->promotion->SetText("");
                }
                // The label is grouped for reading while the value stays plain digits for the
                // order: an AmountPartner of 5000 gives the value "5000".
                entries.emplace_back(Utils::NumberGroupAll(p.AmountPartner) + " WON", std::to_string(p.AmountPartner),
                                     std::to_string(p.AmountInput));
            }
            if (ShowListObject* list = form->showListPrice.Get()) {
                list->listKindObject = std::move(entries);
                list->Init();
            }
        },
        [](const std::string&) {});
}

void OrveloTopUp::Getcaptcha() {
    PaymentForm::FetchCaptchaHolding(btnResetCaptcha.Get(), PaymentForm::TopupCaptchaUrl(), imgCaptcha.Get(), inputCaptcha.Get());
}

void OrveloTopUp::Nap() {
    Handle<OrveloTopUp> self(this);
    // A missing dropdown sends an empty text instead of stopping the order.
    IShopConnector::Current().OrveloCreateOrder(
        PaymentForm::Read(inputEmail.Get()), showListMethod ? showListMethod->ValueObject() : std::string(),
        showListPrice ? showListPrice->ValueObject() : std::string(), PaymentForm::Read(inputCaptcha.Get()),
        [self](const std::string& page) {
            OrveloTopUp* form = self.Get();
            if (!form) return;
            form->opened_.push_back(page);
            PaymentForm::OpenPage(page, "partner top-up");
        },
        [](const std::string&) {});
}

void OrveloTopUp::OnCloned(const Platform::CloneMap& map) {
    map.Remap(showListMethod);
    map.Remap(showListPrice);
    map.Remap(price);
    map.Remap(btnResetCaptcha);
    map.Remap(imgCaptcha);
    map.Remap(inputCaptcha);
    map.Remap(inputEmail);
    map.Remap(btnNap);
    for (auto& row : listPriceCard) map.Remap(row);
}

std::string OrveloTopUp::Describe() const {
    return opened_.empty() ? std::string() : "opened " + Platform::QuoteText(opened_.back());
}
