#pragma once
// PanelVipAndGiftCode: the profile window's VIP-code and gift-code window. It opens on its
// gift-code panel, or with that panel hidden so the VIP-code page beneath shows; its close button
// hides the window and the profile window's container.

#include <string>

#include "account/IVipAndGiftCode.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class PanelVipAndGiftCode : public IVipAndGiftCode {
public:
    Platform::Handle<Platform::GameObject> PanelGiftCode;
    Platform::Handle<Platform::GameObject> ProfileContainer;
    Platform::Handle<Platform::Button> BtnClose;

    void ShowPanelGiftCode() override;
    void ShowPanelVipCode() override;
    void OnClickClose();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelVipAndGiftCode"; }

protected:
    // A stand-in window still beside this one (copied along before it went) goes now.
    void Awake() override;
    void Start() override;
};
