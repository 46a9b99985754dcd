#pragma once
// InputNapSau: postpaid phone cash-out: the telco, the phone number and a typed amount, priced
// ceil(float32(amount) × float32 rate) from the telco's rate (rate 1.2 on 100000 shows 120.001).

#include "payments/PhoneTopupForm.h"

class InputNapSau : public PhoneTopupForm {
public:
    Platform::Handle<Platform::InputField> moneyInput;
    float ExchangeRate = 0;
    int64_t Amount = 0;

    // Reads a typed amount (the screens' thousands dots pass) and shows its price; an empty or
    // non-number text shows none. The order sends the field's amount as it reads then.
    void GetValueMox(const std::string& valueMoney);

    static int64_t PriceOf(int64_t amount, float rate);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override { return "telco=" + telcoCode + " amount=" + std::to_string(Amount); }
    std::string TypeName() const override { return "InputNapSau"; }

protected:
    void Start() override;
    int32_t TopupType() const override { return 2; }
    void OnRates(const GetTelcoExchange& rates) override;
    std::optional<int64_t> AmountToSend() const override;
    void AfterOrder() override { ResetInputs(); }
    void ResetInputs() override;
};
