/*
 * Serves two kinds of code with one window, where the active flag of the gift-code panel alone
 * tells the pages apart.
 */
#include "account/VipAndGiftCodeStandIn.h"

void VipAndGiftCodeStandIn::Start() {
    if (auto* close = BtnClose.Get()) {
        Platform::Handle<VipAndGiftCodeStandIn> self(this);
        close->OnClick().AddListener(this, [self] {
            if (auto* window = self.Get()) window->GetGameObject()->SetActive(false);
        });
    }
}

void VipAndGiftCodeStandIn::Show(bool giftCode) {
    GetGameObject()->SetActive(true);
    if (auto* panel = PanelGiftCode.Get()) panel->SetActive(giftCode);
}

std::string VipAndGiftCodeStandIn::Describe() const {
    const Platform::GameObject* panel = PanelGiftCode.Get();
    // A missing panel reads as the VIP page, matching Show, which skips it.
    return panel && panel->ActiveSelf() ? "page=gift code" : "page=VIP code";
}
