#pragma once
// MyCardWalletTopUp: the point service's wallet way: the order's answer is the service's payment
// page, which opens in the system browser; the form stays on its input.

#include <string>

#include "payments/MyCardForm.h"

class MyCardWalletTopUp : public MyCardForm {
public:
    void TopupWalletMyCard();
    std::string TypeName() const override { return "MyCardWalletTopUp"; }

protected:
    void Start() override;
    void OnEnable() override;
};
