/*
 * Switches between the two pages of the window by showing one and hiding the other, and closes the
 * window together with its container. Both show methods also activate the window itself, so a
 * caller can open it straight on either page.
 */
#include "payments/PanelVipAndGiftCode.h"

#include "lobby/LayoutKit.h"

void PanelVipAndGiftCode::Start() {
    LayoutKit::Bind(this, BtnClose, &PanelVipAndGiftCode::OnClickClose);
    LayoutKit::Bind(this, BtnVipCode, &PanelVipAndGiftCode::ShowPanelVipCode);
}

void PanelVipAndGiftCode::ShowPanelGiftCode() {
    GetGameObject()->SetActive(true);
    if (auto* panel = PanelGiftCode.Get()) panel->SetActive(true);
    if (auto* page = PanelVipCodePage.Get()) page->SetActive(false);
}

void PanelVipAndGiftCode::ShowPanelVipCode() {
    GetGameObject()->SetActive(true);
    if (auto* panel = PanelGiftCode.Get()) panel->SetActive(false);
    if (auto* page = PanelVipCodePage.Get()) page->SetActive(true);
}

void PanelVipAndGiftCode::OnClickClose() {
    GetGameObject()->SetActive(false);
    if (auto* container = ProfileContainer.Get()) container->SetActive(false);
}

void PanelVipAndGiftCode::OnCloned(const Platform::CloneMap& map) {
    map.Remap(PanelGiftCode);
    map.Remap(PanelVipCodePage);
    map.Remap(ProfileContainer);
    map.Remap(BtnClose);
    map.Remap(BtnVipCode);
}

std::string PanelVipAndGiftCode::Describe() const {
    // A missing gift-code panel counts as hidden, so the VIP-code page is reported then.
    const Platform::GameObject* panel = PanelGiftCode.Get();
    return panel && panel->ActiveSelf() ? "page=gift code" : "page=VIP code";
}
