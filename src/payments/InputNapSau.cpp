#include "payments/InputNapSau.h"

#include <cmath>
#include <cstdint>

#include "core/Utils.h"
#include "payments/PaymentForm.h"

int64_t InputNapSau::PriceOf(int64_t amount, float rate) {
    // Single-precision product rounded up, held in 64 bits: a large amount (or rate) must not wrap
    // into a negative price; beyond the 64-bit range the price stays at its end.
    const float product = std::ceil(static_cast<float>(amount) * rate);
    if (std::isnan(product)) return 0;
    constexpr float top = 9223372036854775807.0f;  // 2^63, the first float above INT64_MAX
    if (product >= top) return INT64_MAX;
    if (product <= -top) return INT64_MIN;
    return static_cast<int64_t>(product);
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
    // The amount as the screen shows it ("50.000" is fifty thousand); a text that does not read
    // prices nothing, and the order refuses it rather than sending an earlier amount.
    const std::optional<int64_t> amount = PaymentForm::WholeNumber(valueMoney);
    Amount = amount.value_or(0);
    if (txtTotalMoney) txtTotalMoney->SetText(amount ? Utils::NumberGroupAll(PriceOf(*amount, ExchangeRate)) : "");
}

std::optional<int64_t> InputNapSau::AmountToSend() const {
    return PaymentForm::WholeNumber(PaymentForm::Read(moneyInput.Get()));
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
