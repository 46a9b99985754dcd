#include "payments/PanelGoldToCoin.h"

#include "account/PanelProfile.h"
#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"

using Platform::Handle;

std::optional<std::string> PanelGoldToCoin::CoinPreview(const std::string& amount) {
    const auto coins = PaymentForm::Scaled(amount, CoinsPerGold);
    if (!coins) return std::nullopt;
    return Utils::NumberGroupAll(*coins);
}

void PanelGoldToCoin::Start() {
    if (auto* field = IfGoldTranfer.Get()) {
        Handle<PanelGoldToCoin> self(this);
        field->OnEndEdit().AddListener(this, [self](const std::string& text) {
            PanelGoldToCoin* form = self.Get();
            if (!form) return;
            if (auto preview = CoinPreview(text); preview && form->TxtCoin) form->TxtCoin->SetText(*preview);
        });
    }
    GetCaptcha();
    if (TxtGold) TxtGold->SetText(Utils::NumberGroupAll(PaymentForm::GoldBalance()));
    LayoutKit::Bind(this, resetCaptcha, &PanelGoldToCoin::GetCaptcha);
    LayoutKit::Bind(this, BtnOk, &PanelGoldToCoin::TranferZulToXu);
    LayoutKit::Bind(this, btnBack, &PanelGoldToCoin::Back);
    LayoutKit::Bind(this, btnSuccessClose, &PanelGoldToCoin::CloseSuccess);
}

void PanelGoldToCoin::OnEnable() { GetCaptcha(); }

void PanelGoldToCoin::GetCaptcha() {
    if (resetCaptcha) resetCaptcha->SetInteractable(false);
    Handle<Platform::Button> refresh = resetCaptcha;
    PaymentForm::FetchCaptcha(PaymentForm::TransferCaptchaUrl(), imgCaptcha.Get(), inputCaptcha.Get(), [refresh] {
        if (auto* b = refresh.Get()) b->SetInteractable(true);
    });
}

void PanelGoldToCoin::TranferZulToXu() {
    const std::string amount = PaymentForm::Read(IfGoldTranfer.Get());
    if (amount.empty() || PaymentForm::Read(inputCaptcha.Get()).empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    const std::string captcha = PaymentForm::Read(inputCaptcha.Get(), true);
    PaymentForm::ShowLoading();
    Handle<PanelGoldToCoin> self(this);
    IShopConnector::Current().TransferGoldToCoin(
        amount, captcha,
        [self](const std::optional<TranferGoldToCoinModel>& answer) {
            PaymentForm::HideLoading();
            PanelGoldToCoin* form = self.Get();
            if (!form) return;
            // A success without readable balances is still a success: the account is asked again.
            auto number = [&answer](int64_t TranferGoldToCoinModel::*member) {
                return answer ? Utils::NumberGroupAll((*answer).*member) : std::string();
            };
            if (SuccessTranferGoldToCoin* done = form->showSuccessPanel.Get()) {
                if (done->ZulValue) done->ZulValue->SetText(number(&TranferGoldToCoinModel::GoldBalance));
                if (done->XuValue) done->XuValue->SetText(number(&TranferGoldToCoinModel::CoinBalance));
                done->GetGameObject()->SetActive(true);
            }
            if (auto* label = form->notify.Get()) label->GetGameObject()->SetActive(false);
            if (form->TxtGold && answer) form->TxtGold->SetText(number(&TranferGoldToCoinModel::GoldBalance));
            PaymentForm::Clear(form->IfGoldTranfer.Get());
            PaymentForm::Clear(form->inputCaptcha.Get());
            if (form->TxtCoin) form->TxtCoin->SetText("0");
            if (form->BtnOk) form->BtnOk->SetInteractable(true);
            if (auto* group = form->input.Get()) group->SetActive(false);
            if (answer)
                PaymentForm::WriteBalances(answer->GoldBalance, answer->CoinBalance);
            else
                PaymentForm::FetchAccount();
            form->GetCaptcha();
        },
        [self](const std::string& text) {
            PaymentForm::HideLoading();
            PanelGoldToCoin* form = self.Get();
            if (!form) return;
            PaymentForm::Notice(form->notify.Get(), text, true);
            form->GetCaptcha();
        });
}

void PanelGoldToCoin::CloseSuccess() {
    if (SuccessTranferGoldToCoin* done = showSuccessPanel.Get()) done->GetGameObject()->SetActive(false);
    if (auto* group = input.Get()) group->SetActive(true);
}

void PanelGoldToCoin::Back() {
    if (auto window = PanelProfile::Instance()) window->BuyXu();
}
