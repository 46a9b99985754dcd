#include "payments/ShowListBuyCardValue.h"

#include "payments/PanelMuathe.h"
#include "payments/PhoneTopupForm.h"

void ShowListBuyCardValue::chooseListCard() {
    Platform::GameObject* holder = panelMuathe.Get();
    if (!holder) return;
    if (auto* cards = holder->GetComponent<PanelMuathe>())
        cards->GetProductList();
    else if (auto* phone = holder->GetComponent<PhoneTopupForm>())
        phone->GetValueCard();
}
