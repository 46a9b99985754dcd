/*
 * Chains two requests before the player can order: the method list comes first, and its success
 * callback starts the inherited amount request. The button then passes the picked method to the
 * shared Submit, which does the checking and sending.
 */
#include "payments/MyCardBillingTopUp.h"

#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"

using Platform::Handle;

void MyCardBillingTopUp::Start() {
    MyCardForm::Start();
    LayoutKit::Bind(this, btnNap, &MyCardBillingTopUp::TopupBilling);
}

void MyCardBillingTopUp::GetListBillingMethod() {
    PaymentForm::ShowLoading();
    Handle<MyCardBillingTopUp> self(this);
    IShopConnector::Current().GetListBillingMethod(
        [self](const std::vector<BillingMethod>& methods) {
            // The loading display is lifted before the handle test, so it goes away even when the
            // form was destroyed during the request.
            PaymentForm::HideLoading();
            MyCardBillingTopUp* form = self.Get();
            if (!form) return;
            form->lsBillingMethod = methods;
            if (ShowListObject* list = form->showListMethod.Get()) {
                list->listKindObject.clear();
                for (const BillingMethod& m : methods) list->listKindObject.emplace_back(m.PaymentTypeDesc, m.PaymentType, "");
                list->Init();
            }
            form->LoadPrice();
        },
        [](const std::string&) { PaymentForm::HideLoading(); });
}

void MyCardBillingTopUp::TopupBilling() {
    // A form without a method list still submits, with an empty payment type.
    Submit(showListMethod ? showListMethod->ValueObject() : std::string(), ETradeType::Other, "", "");
}

void MyCardBillingTopUp::OnCloned(const Platform::CloneMap& map) {
    MyCardForm::OnCloned(map);
    map.Remap(showListMethod);
}
