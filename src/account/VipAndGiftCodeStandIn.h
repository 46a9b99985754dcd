#pragma once
// VipAndGiftCodeStandIn: the profile window's VIP-code and gift-code window until the payment
// screens bring the real one: it shows itself with its gift-code panel active (gift codes) or
// hidden (so the VIP-code page beneath shows); its close button hides it. It redeems nothing.

#include <string>

#include "account/IVipAndGiftCode.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class VipAndGiftCodeStandIn : public IVipAndGiftCode {
public:
    Platform::Handle<Platform::GameObject> PanelGiftCode;
    Platform::Handle<Platform::Button> BtnClose;  // optional

    void ShowPanelGiftCode() override { Show(true); }
    void ShowPanelVipCode() override { Show(false); }

    std::string Describe() const override;
    std::string TypeName() const override { return "VipAndGiftCodeStandIn"; }
    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(PanelGiftCode);
        map.Remap(BtnClose);
    }

protected:
    void Start() override;

private:
    void Show(bool giftCode);
};
