#pragma once
// MyCardBillingTopUp: the point service's billing way: the player picks one of the methods the
// service lists (loaded before the amounts; a failed method list loads no amounts) and pays on
// the service's page, which opens in the system browser.

#include <string>
#include <vector>

#include "net/records/BillingMethod.h"
#include "payments/MyCardForm.h"

class MyCardBillingTopUp : public MyCardForm {
public:
    Platform::Handle<ShowListObject> showListMethod;
    std::vector<BillingMethod> lsBillingMethod;

    MyCardBillingTopUp() { rowStep_ = 35; }

    void GetListBillingMethod();
    void TopupBilling();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "MyCardBillingTopUp"; }

protected:
    void Start() override;
    void LoadLists() override { GetListBillingMethod(); }
};
