#pragma once
// MyCardControler: the point-service window of the shop's gold page: a method picker (card,
// wallet, billing) and one form per way, one shown at a time; every showing opens the picker,
// and the way back is the shop's gold page.

#include <cstdint>
#include <string>

#include "payments/MyCardBillingTopUp.h"
#include "payments/MyCardTopupCard.h"
#include "payments/MyCardWalletTopUp.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class MyCardControler : public Platform::Component {
public:
    enum class MyCardComponent : int32_t {
        None = 0,
        PanelPickMethod = 1,
        PanelTopupByCard = 2,
        PanelTopupByWallet = 3,
        PanelTopupByBilling = 4
    };

    Platform::Handle<Platform::GameObject> _panelPickMethod;
    Platform::Handle<MyCardTopupCard> _myCardTopupCard;
    Platform::Handle<MyCardBillingTopUp> _myCardBillingTopUp;
    Platform::Handle<MyCardWalletTopUp> _myCardWalletTopUp;
    Platform::Handle<Platform::Button> _topupByCardButton, _topupByWalletButton, _topupByBillingButton, _backButton;

    void ShowComponent(MyCardComponent component);
    void HideAllComponent();
    void Back();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "MyCardControler"; }

protected:
    void Start() override;
    void OnEnable() override { ShowComponent(MyCardComponent::PanelPickMethod); }

private:
    MyCardComponent shown_ = MyCardComponent::None;
};
