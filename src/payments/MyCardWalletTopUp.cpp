/*
 * Sends the shared order with a fixed payment type and no card data, and turns the top-up button
 * on at each showing.
 */
#include "payments/MyCardWalletTopUp.h"

#include "lobby/LayoutKit.h"

void MyCardWalletTopUp::Start() {
    MyCardForm::Start();
    LayoutKit::Bind(this, btnNap, &MyCardWalletTopUp::TopupWalletMyCard);
}

void MyCardWalletTopUp::OnEnable() {
    Utils::EnableWithSprite(btnNap.Get(), true);
    MyCardForm::OnEnable();
}

void MyCardWalletTopUp::TopupWalletMyCard() { Submit("COSTPOINT", ETradeType::Other, "", ""); }
