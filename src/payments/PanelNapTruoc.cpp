/*
 * Turns the rates answer of one telco into the amount choices and the value table. OnRates clears
 * both before filling them, so no amount of the telco before remains; with an empty Prize list the
 * choice and the total are blank and no captcha is fetched.
 */
#include "payments/PanelNapTruoc.h"

#include <algorithm>

#include "core/Utils.h"
#include "payments/PaymentForm.h"

void PanelNapTruoc::OnRates(const GetTelcoExchange& rates) {
    if (MenhGiaMuaTheManager* table = menhGia.Get()) table->Clear();
    ShowListObject* amounts = lsMoneyvalue.Get();
    if (amounts) amounts->listKindObject.clear();
    FillPrefixes(rates.TelcoCode);
    for (size_t i = 0; i < rates.Prize.size(); ++i) {
        const TieuMox::Prize& p = rates.Prize[i];
        if (amounts) amounts->listKindObject.emplace_back(Utils::NumberGroupAll(p.Amount), std::to_string(p.TotalMoney));
        if (MenhGiaMuaTheManager* table = menhGia.Get())
            table->ShowRow(i, Utils::NumberGroupAll(p.Amount), Utils::NumberGroupAll(p.TotalMoney));
    }
    if (amounts) {
        amounts->Init();
        // An empty list leaves no choice behind.
        if (rates.Prize.empty()) {
            amounts->SetValueObject("");
            if (auto* caption = amounts->nameObject.Get()) caption->SetText("");
        }
    }
    // The total starts with the first entry's price.
    if (txtTotalMoney)
        txtTotalMoney->SetText(rates.Prize.empty() ? std::string() : Utils::NumberGroupAll(rates.Prize.front().TotalMoney));
    if (!rates.Prize.empty()) GetCapcha();
}

std::optional<int64_t> PanelNapTruoc::AmountToSend() const {
    return PaymentForm::WholeNumber(Shown(lsMoneyvalue.Get()));
}

// After an order the inputs are reset and a new captcha is fetched; a failure only fetches the
// captcha.
void PanelNapTruoc::AfterOrder() {
    ResetInputs();
    GetCapcha();
}

void PanelNapTruoc::OnCloned(const Platform::CloneMap& map) {
    PhoneTopupForm::OnCloned(map);
    map.Remap(menhGia);
    map.Remap(lsMoneyvalue);
}
