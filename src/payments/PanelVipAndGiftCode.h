#pragma once
// PanelVipAndGiftCode: the profile window's VIP-code and gift-code window. It opens on its
// gift-code panel, or with that panel hidden so the VIP-code page shows (one of the two at a
// time); its close button hides the window and the profile window's container.

#include <string>

#include "account/IVipAndGiftCode.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class PanelVipAndGiftCode : public IVipAndGiftCode {
public:
    Platform::Handle<Platform::GameObject> PanelGiftCode;
    Platform::Handle<Platform::GameObject> PanelVipCodePage;  // none while the window has no VIP-code page
    Platform::Handle<Platform::GameObject> ProfileContainer;
    Platform::Handle<Platform::Button> BtnClose;
    Platform::Handle<Platform::Button> BtnVipCode;  // on the gift-code page: turns to the VIP-code page

    void ShowPanelGiftCode() override;
    void ShowPanelVipCode() override;
    void OnClickClose();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelVipAndGiftCode"; }

protected:
    void Start() override;
};
