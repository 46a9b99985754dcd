#pragma once
// PanelNapTruoc: prepaid phone cash-out: the telco, a number prefix and the rest of the number,
// and one of the amounts the server offers for that telco at a fixed price (the value table
// lists them). The amount sent is the chosen entry's amount.

#include "payments/MenhGiaMuaTheManager.h"
#include "payments/PhoneTopupForm.h"

class PanelNapTruoc : public PhoneTopupForm {
public:
    Platform::Handle<MenhGiaMuaTheManager> menhGia;
    Platform::Handle<ShowListObject> lsMoneyvalue;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override { return "telco=" + telcoCode; }
    std::string TypeName() const override { return "PanelNapTruoc"; }

protected:
    int32_t TopupType() const override { return 1; }
    void OnRates(const GetTelcoExchange& rates) override;
    std::optional<int64_t> AmountToSend() const override;
    void AfterOrder() override;
    void AfterFailure() override { GetCapcha(); }
};
