#include "payments/GetValuePruduct.h"

#include "core/Utils.h"
#include "payments/PanelMuathe.h"
#include "payments/PanelNapTruoc.h"

void GetValuePruduct::OnRowChosen(const ChooseCard& row) {
    Platform::GameObject* holder = valueProduced.Get();
    if (!holder) return;
    if (auto* cards = holder->GetComponent<PanelMuathe>()) {
        cards->GetPrice();
    } else if (auto* prepaid = holder->GetComponent<PanelNapTruoc>()) {
        if (Platform::Text* price = prepaid->txtTotalMoney.Get()) price->SetText(Utils::NumberGroup(row.value).value_or(row.value));
    }
}
