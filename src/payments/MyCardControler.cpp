/*
 * Switches one window between a method picker and three top-up forms. Each method button leads to
 * ShowComponent, which hides everything, records the choice in shown_ and activates one object;
 * enabling the window goes through the same path to the picker. The forms do their own loading and
 * ordering once active.
 */
#include "payments/MyCardControler.h"

#include "payments/PaymentForm.h"

using Platform::Handle;

namespace {

template <class C>
void Show(const Handle<C>& form, bool shown) {
    if (C* c = form.Get()) c->GetGameObject()->SetActive(shown);
}

}  // namespace

void MyCardControler::Start() {
    const std::pair<Handle<Platform::Button>*, MyCardComponent> ways[] = {
        {&_topupByCardButton, MyCardComponent::PanelTopupByCard},
        {&_topupByWalletButton, MyCardComponent::PanelTopupByWallet},
        {&_topupByBillingButton, MyCardComponent::PanelTopupByBilling}};
    Handle<MyCardControler> self(this);
    // The init capture copies the enum value out of the structured binding, so the listener keeps
    // its own value after the local array is gone. The handle lets a click do nothing once the
    // window is destroyed.
    for (const auto& [button, way] : ways)
        if (Platform::Button* b = button->Get())
            b->OnClick().AddListener(this, [self, way = way] {
                if (MyCardControler* window = self.Get()) window->ShowComponent(way);
            });
    if (Platform::Button* back = _backButton.Get())
        back->OnClick().AddListener(this, [self] {
            if (MyCardControler* window = self.Get()) window->Back();
        });
}

void MyCardControler::HideAllComponent() {
    if (auto* picker = _panelPickMethod.Get()) picker->SetActive(false);
    Show(_myCardTopupCard, false);
    Show(_myCardWalletTopUp, false);
    Show(_myCardBillingTopUp, false);
}

void MyCardControler::ShowComponent(MyCardComponent component) {
    HideAllComponent();
    shown_ = component;
    switch (component) {
    case MyCardComponent::PanelTopupByCard: Show(_myCardTopupCard, true); break;
    case MyCardComponent::PanelTopupByWallet: Show(_myCardWalletTopUp, true); break;
    case MyCardComponent::PanelTopupByBilling: Show(_myCardBillingTopUp, true); break;
    // None and any unlisted value fall back to the picker, and shown_ is corrected to match, so
    // Describe then prints "picker".
    default:
        shown_ = MyCardComponent::PanelPickMethod;
        if (auto* picker = _panelPickMethod.Get()) picker->SetActive(true);
        break;
    }
}

void MyCardControler::Back() { PaymentForm::BackToGold(); }

void MyCardControler::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_panelPickMethod);
    map.Remap(_myCardTopupCard);
    map.Remap(_myCardBillingTopUp);
    map.Remap(_myCardWalletTopUp);
    for (auto* b : {&_topupByCardButton, &_topupByWalletButton, &_topupByBillingButton, &_backButton}) map.Remap(*b);
}

std::string MyCardControler::Describe() const {
    // Indexed by the enum's number, so the names must keep its order: PanelTopupByWallet is 3 and
    // gives "shown=wallet".
    static const char* const names[] = {"none", "picker", "card", "wallet", "billing"};
    return std::string("shown=") + names[static_cast<int>(shown_)];
}
