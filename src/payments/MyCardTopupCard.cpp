/*
 * Adds a serial and a code to the shared order flow and swaps two panels around it. OnEnable
 * resets the form to its input panel, the button hands both texts to Submit, and an accepted order
 * comes back through OnOrderDone, which shows the success panel instead.
 */
#include "payments/MyCardTopupCard.h"

#include "lobby/LayoutKit.h"
#include "payments/PaymentForm.h"

void MyCardTopupCard::Start() {
    MyCardForm::Start();
    LayoutKit::Bind(this, btnNap, &MyCardTopupCard::OnClickTopupMyCard);
}

void MyCardTopupCard::OnEnable() {
    PaymentForm::Clear(cardSeriInput.Get());
    PaymentForm::Clear(cardCodeInput.Get());
    // Undoes the swap made by OnOrderDone, which would otherwise still show success from the
    // previous order.
    if (auto* done = successPanel.Get()) done->SetActive(false);
    if (auto* input = inputPanel.Get()) input->SetActive(true);
    MyCardForm::OnEnable();
}

std::string MyCardTopupCard::GetErrorstring() {
    // Checked in the order serial, code, captcha, and the first empty one decides the message:
    // with both code and captcha missing, the player is told about the code.
    if (PaymentForm::Read(cardSeriInput.Get()).empty()) return PaymentForm::Phrase(NoSerialKey);
    if (PaymentForm::Read(cardCodeInput.Get()).empty()) return PaymentForm::Phrase(NoCodeKey);
    return MyCardForm::GetErrorstring();
}

void MyCardTopupCard::OnClickTopupMyCard() {
    Submit("INGAME", ETradeType::GachThe, PaymentForm::Read(cardSeriInput.Get()), PaymentForm::Read(cardCodeInput.Get()));
}

// The card is credited: no page opens; the balances redraw once the account is read again.
void MyCardTopupCard::OnOrderDone(const std::string&) {
    if (auto* done = successPanel.Get()) done->SetActive(true);
    if (auto* input = inputPanel.Get()) input->SetActive(false);
    PaymentForm::FetchAccount();
}

void MyCardTopupCard::OnCloned(const Platform::CloneMap& map) {
    MyCardForm::OnCloned(map);
    map.Remap(cardSeriInput);
    map.Remap(cardCodeInput);
    map.Remap(successPanel);
    map.Remap(inputPanel);
}
