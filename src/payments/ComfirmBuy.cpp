#include "payments/ComfirmBuy.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/OtpKinds.h"
#include "payments/PaymentForm.h"
#include "payments/ShowCardInfo.h"

using Platform::Handle;

void ComfirmBuy::Start() {
    if (Platform::Button* b = btnBuy.Get()) b->OnClick().RemoveAllListeners();
    LayoutKit::Bind(this, btnBuy, &ComfirmBuy::Buy);
    LayoutKit::Bind(this, back, &ComfirmBuy::Back);
    LayoutKit::Bind(this, BtnGetOtp, &ComfirmBuy::GetOtp);
}

void ComfirmBuy::OnEnable() {
    auto put = [](const Handle<Platform::Text>& t, const std::string& text) {
        if (Platform::Text* label = t.Get()) label->SetText(text);
    };
    put(accountName, reponse.UserName);
    put(productName, reponse.productName);
    put(price, Utils::NumberGroupAll(reponse.GoldValue));
    put(quality, std::to_string(reponse.Quantity));
    put(totalPrice, Utils::NumberGroupAll(reponse.TotalMoney));
    if (ShowListObject* kinds = optKind.Get()) {
        Handle<ComfirmBuy> self(this);
        otpListener_ = kinds->OnChooseItem.Subscribe(this, [self] {
            if (ComfirmBuy* view = self.Get()) view->OnChooseOtp();
        });
    }
    OnChooseOtp();
}

void ComfirmBuy::OnDisable() {
    if (ShowListObject* kinds = optKind.Get()) kinds->OnChooseItem.Unsubscribe(otpListener_);
    otpListener_ = 0;
}

void ComfirmBuy::OnChooseOtp() { OtpKinds::Apply(Kind(), BtnGetOtp.Get(), TxtNote.Get()); }

void ComfirmBuy::GetOtp() { OtpKinds::Request(Kind(), SmsServiceId, notify); }

void ComfirmBuy::Buy() {
    const std::string code = PaymentForm::Read(otp.Get(), true);
    if (code.empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    Handle<ComfirmBuy> self(this);
    PaymentForm::ShowLoading();
    const RequestGate::Ticket ticket = buy_.Send(*this, {.wayOn = [] { PaymentForm::HideLoading(); }});
    IShopConnector::Current().ConfirmBuyItem(
        code, Kind(),
        [self, ticket](const std::vector<CardInfo>& cards) {
            ComfirmBuy* view = self.Get();
            const auto fate = RequestGate::Arrived(view ? &view->buy_ : nullptr, ticket);
            if (fate == RequestGate::Fate::Stale) return;
            PaymentForm::HideLoading();
            // A confirmation without cards is a failure (the connector says so); kept for safety.
            if (!view || cards.empty()) return;
            // Bought cards count even after the wait's deadline: they get their own panel, the
            // purchase steps go.
            if (Platform::GameObject* input = view->panelMua.Get()) input->SetActive(false);
            if (Platform::GameObject* display = view->showResult.Get()) {
                if (auto* info = display->GetComponent<ShowCardInfo>()) info->buyCardInfoResponse = cards;
                display->SetActive(true);
            }
            view->GetGameObject()->SetActive(false);
            if (view->notify) view->notify->SetText("");
            PaymentForm::Clear(view->otp.Get());
        },
        [self, ticket](const std::string& text) {
            ComfirmBuy* view = self.Get();
            if (RequestGate::Arrived(view ? &view->buy_ : nullptr, ticket) == RequestGate::Fate::Stale) return;
            PaymentForm::HideLoading();
            if (view) PaymentForm::Notice(view->notify.Get(), text, false);
        });
}

void ComfirmBuy::Back() {
    GetGameObject()->SetActive(false);
    if (Platform::GameObject* input = panelMua.Get()) input->SetActive(true);
    if (notify) notify->SetText("");
    PaymentForm::Clear(otp.Get());
}

void ComfirmBuy::OnCloned(const Platform::CloneMap& map) {
    for (auto* t : {&accountName, &productName, &price, &quality, &totalPrice, &notify, &TxtNote}) map.Remap(*t);
    for (auto* b : {&btnBuy, &back, &BtnGetOtp}) map.Remap(*b);
    map.Remap(otp);
    map.Remap(showResult);
    map.Remap(panelMua);
    map.Remap(optKind);
}
