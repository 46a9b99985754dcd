/*
 * Runs the phone-card top-up as a chain of requests: OnEnable loads the networks, their answer
 * selects one and calls MenhGia, and that answer fills the value dropdown and the price rows.
 * Confirm checks the inputs and opens the dialog, whose acceptance runs Buy. listPrice and
 * pricesOf_ are set and cleared together; ChosenPrice checks the choice against them before the
 * dialog and again before sending. Each list request takes a ticket from its RequestGate, which
 * tells a current answer from an outdated one.
 */
#include "payments/PanelNapThe.h"

#include <charconv>
#include <cmath>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"
#include "payments/Price.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;

// A promotion of 100 pays the face value. 100000 at 120 gives 12000000 / 100 = 120000; 50 at 85
// gives 42.5, which becomes 42 because the default rounding mode takes halves to the even number.
int64_t PanelNapThe::TotalOf(int32_t amount, float promotion) {
    const float total = static_cast<float>(amount) * promotion / 100.0f;
    return static_cast<int64_t>(std::nearbyint(total));
}

// 120 gives 20 and 112.5 gives 12; a promotion below 100 gives a negative bonus, 95 giving -5.
int64_t PanelNapThe::BonusOf(float promotion) { return static_cast<int64_t>(std::nearbyint(promotion - 100.0f)); }

void PanelNapThe::Start() {
    if (GameObject* row = price.Get()) listPriceCard = {Handle<GameObject>(row)};
    LayoutKit::Bind(this, Nap, &PanelNapThe::Confirm);
    LayoutKit::Bind(this, getCaptcha, &PanelNapThe::GetCapcha);
    LayoutKit::Bind(this, btnBack, &PanelNapThe::Back);
    started_ = true;
}

void PanelNapThe::OnEnable() {
    PaymentForm::Clear(seri.Get());
    PaymentForm::Clear(cardCode.Get());
    PaymentForm::Clear(captcha.Get());
    GetCapcha();
    InitListCard("");
}

// Undoes the view swap made by a successful Buy, so that the next showing opens on the inputs and
// not on the old success view.
void PanelNapThe::OnDisable() {
    if (auto* done = showSuccessPanel.Get()) done->SetActive(false);
    if (auto* view = input.Get()) view->SetActive(true);
}

void PanelNapThe::GetCapcha() { PaymentForm::FetchCaptcha(PaymentForm::TopupCaptchaUrl(), imgCaptcha.Get(), captcha.Get()); }

void PanelNapThe::FailNotice(const std::string& text) { PaymentForm::Notice(notify.Get(), text, true); }

void PanelNapThe::InitListCard(const std::string& telcolCode) {
    PaymentForm::ShowLoading();
    Handle<PanelNapThe> self(this);
    const RequestGate::Ticket ticket = networks_.Send();
    IShopConnector::Current().GetListTelco(
        0,
        [self, telcolCode, ticket](const std::vector<TelcoModel>& networks) {
            PanelNapThe* form = self.Get();
            if (!form || !RequestGate::IsCurrent(&form->networks_, ticket)) return;
            ShowListObject* list = form->cardType.Get();
            if (list) {
                list->listKindObject.clear();
                std::string chosen;
                for (const TelcoModel& t : networks) {
                    // The name serves as both label and value, so it is also what MenhGia and
                    // Topup receive as the network.
                    list->listKindObject.emplace_back(t.TelcoName, t.TelcoName);
                    if (!telcolCode.empty() && t.TelcoName == telcolCode) chosen = t.TelcoName;
                }
                list->InitlistKindObject(chosen, chosen);
                // The values can be asked for only now, as InitlistKindObject has just settled
                // which network is chosen.
                form->MenhGia(list->ValueObject());
            }
            PaymentForm::HideLoading();
        },
        [self, ticket](const std::string& text) {
            PanelNapThe* form = self.Get();
            // An outdated failure neither shows its text nor takes down the overlay while the form
            // exists: a newer request is still waiting for its own answer.
            if (form && !RequestGate::IsCurrent(&form->networks_, ticket)) return;
            if (form) form->FailNotice(text);
            PaymentForm::HideLoading();
        });
}

void PanelNapThe::MenhGia(const std::string& telName) {
    // The network before's values go at once: none is offered until the new list is in.
    listPrice.clear();
    // With pricesOf_ empty, ChosenPrice refuses every value, so nothing can be sent while the list
    // is loading or after it failed.
    pricesOf_.clear();
    if (ShowListObject* values = CardPrice.Get()) {
        values->listKindObject.clear();
        values->ClearChoice();
    }
    ShowPrices();
    Handle<PanelNapThe> self(this);
    // If the player changes from network A to B while A's answer is still on its way, this newer
    // ticket makes A's answer stale and its values never appear under B.
    const RequestGate::Ticket ticket = values_.Send();
    IShopConnector::Current().GetProduct(
        telName, 0,
        [self, ticket, telName](const std::vector<Product>& products) {
            PanelNapThe* form = self.Get();
            if (!form || !RequestGate::IsCurrent(&form->values_, ticket)) return;
            form->listPrice = products;
            form->pricesOf_ = telName;
            if (ShowListObject* values = form->CardPrice.Get()) {
                values->listKindObject.clear();
                // The label is grouped for reading, the value is plain digits: an Amount of 50000
                // is stored as "50000", which ChosenPrice can parse back.
                for (const Product& p : products)
                    values->listKindObject.emplace_back(Utils::NumberGroup(p.Amount), std::to_string(p.Amount));
                if (products.empty())
                    values->ClearChoice();  // no value of another network stays chosen
                else
                    values->InitlistKindObject("", "");
            }
            form->ShowPrices();
        },
        [self, ticket](const std::string& text) {
            PanelNapThe* form = self.Get();
            if (!form || !RequestGate::IsCurrent(&form->values_, ticket)) return;
            for (auto& row : form->listPriceCard)
                if (GameObject* go = row.Get()) go->SetActive(false);
            PaymentForm::Notice(form->notify.Get(), text, false);
        });
}

// Makes the rows follow listPrice. MenhGia calls it with the emptied list and again when the
// answer is in. A product of 100000 at promotion 120 shows 100000, 120000 and "20%", the first two
// grouped.
void PanelNapThe::ShowPrices() {
    GameObject* templ = price.Get();
    if (!templ) return;
    Price::FitRows(templ, listPriceCard, listPrice.size(), FirstRowY, RowStep);
    for (size_t i = 0; i < listPrice.size(); ++i) {
        const Product& p = listPrice[i];
        if (Price* row = Price::RowAt(listPriceCard, i)) {
            if (row->Amount) row->Amount->SetText(Utils::NumberGroup(p.Amount));
            if (row->TotalPrice) row->TotalPrice->SetText(Utils::NumberGroup(TotalOf(p.Amount, p.Promotion)));
            if (row->promotion) row->promotion->SetText(std::to_string(BonusOf(p.Promotion)) + "%");
        }
    }
}

void PanelNapThe::Confirm() {
    const std::string serial = PaymentForm::Read(seri.Get()), code = PaymentForm::Read(cardCode.Get()),
                      typed = PaymentForm::Read(captcha.Get());
    if (serial.empty() || code.empty() || typed.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    // Checked before the dialog, so that the player is not asked to confirm a value that Buy would
    // refuse.
    const std::optional<int64_t> chosen = ChosenPrice();
    if (!chosen) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    auto gm = GameManager::Instance();
    MessageConfirm* dialog = gm ? gm->MessageYesNoConfirmer.Get() : nullptr;
    if (!dialog) return;
    const std::string network = cardType ? cardType->ValueObject() : std::string();
    Handle<PanelNapThe> self(this);
    dialog->Show(Utils::FormatPhrase("iap229", {code, network, std::to_string(*chosen)}), [self] {
        if (PanelNapThe* form = self.Get()) form->Buy();
    });
}

// Three things must agree: the list in hand belongs to the chosen network, the dropdown's value is
// a whole number to its last character, and listPrice holds that amount. "50000" passes when
// offered; "50000x" stops at the x and gives none.
std::optional<int64_t> PanelNapThe::ChosenPrice() const {
    const std::string network = cardType ? cardType->ValueObject() : std::string();
    const std::string value = CardPrice ? CardPrice->ValueObject() : std::string();
    if (network.empty() || network != pricesOf_ || value.empty()) return std::nullopt;
    int64_t chosen = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), chosen);
    if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    for (const Product& p : listPrice)
        if (p.Amount == chosen) return chosen;
    return std::nullopt;
}

void PanelNapThe::Buy() {
    // Only a value that the chosen network offers goes out (the network changed since, or its
    // list was empty or failed: nothing to send).
    const std::optional<int64_t> chosen = ChosenPrice();
    if (!chosen) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    const int64_t priceValue = *chosen;
    const std::string typed = PaymentForm::Read(captcha.Get(), true);
    PaymentForm::ShowLoading();
    if (Nap) Nap->SetInteractable(false);
    Handle<PanelNapThe> self(this);
    IShopConnector::Current().Topup(
        cardType ? cardType->ValueObject() : std::string(), priceValue, PaymentForm::Read(seri.Get()),
        PaymentForm::Read(cardCode.Get()), typed,
        [self] {
            // The overlay and the account do not belong to this form, so both are handled before
            // checking whether it still exists.
            PaymentForm::HideLoading();
            // The server credits an accepted card: the account is read again, so that the header
            // and the open screens show the new balance, as after the shop's other top-ups.
            PaymentForm::FetchAccount();
            PanelNapThe* form = self.Get();
            if (!form) return;
            if (auto* view = form->input.Get()) view->SetActive(false);
            if (auto* done = form->showSuccessPanel.Get()) done->SetActive(true);
            if (auto* label = form->notify.Get()) label->GetGameObject()->SetActive(false);
            PaymentForm::Clear(form->seri.Get());
            PaymentForm::Clear(form->cardCode.Get());
            PaymentForm::Clear(form->captcha.Get());
            form->GetCapcha();
        },
        [self](const std::string& text) {
            PaymentForm::HideLoading();
            PanelNapThe* form = self.Get();
            if (!form) return;
            // Serial and code are not cleared, so the player can correct them and try again with
            // the new captcha.
            form->FailNotice(text);
            form->GetCapcha();
        });
    if (Nap) Nap->SetInteractable(true);
}

void PanelNapThe::Back() { PaymentForm::BackToGold(); }

std::string PanelNapThe::Describe() const {
    return listPrice.empty() ? std::string() : std::to_string(listPrice.size()) + " card values";
}
