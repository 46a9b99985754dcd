#include "payments/InputNapSau.h"

#include <cmath>

#include "core/Utils.h"
#include "payments/PaymentForm.h"

int64_t InputNapSau::PriceOf(int64_t amount, float rate) {
    const float product = static_cast<float>(amount) * rate;
    return static_cast<int64_t>(static_cast<int32_t>(std::ceil(product)));
}

void InputNapSau::Start() {
    PhoneTopupForm::Start();
    GetCapcha();
    if (Platform::InputField* field = moneyInput.Get()) {
        Platform::Handle<InputNapSau> self(this);
        field->OnEndEdit().AddListener(this, [self](const std::string& text) {
            if (InputNapSau* form = self.Get()) form->GetValueMox(text);
        });
    }
}

void InputNapSau::OnRates(const GetTelcoExchange& rates) {
    FillPrefixes(rates.TelcoCode);
    ExchangeRate = rates.Prize.empty() ? 0 : rates.Prize.front().ExchangeRate;
    if (!rates.Prize.empty()) GetCapcha();
}

void InputNapSau::GetValueMox(const std::string& valueMoney) {
    if (valueMoney.empty()) return;
    const std::optional<int64_t> amount = PaymentForm::WholeNumber(valueMoney);
    if (!amount) return;
    Amount = *amount;
    if (txtTotalMoney) txtTotalMoney->SetText(Utils::NumberGroupAll(PriceOf(Amount, ExchangeRate)));
}

std::optional<int64_t> InputNapSau::AmountToSend() const {
    if (PaymentForm::Read(moneyInput.Get()).empty()) return std::nullopt;
    return Amount;
}

void InputNapSau::ResetInputs() {
    PhoneTopupForm::ResetInputs();
    if (txtTotalMoney) txtTotalMoney->SetText("");
    PaymentForm::Clear(moneyInput.Get());
}

void InputNapSau::OnCloned(const Platform::CloneMap& map) {
    PhoneTopupForm::OnCloned(map);
    map.Remap(moneyInput);
}
