#include "payments/PanelVipAndGiftCode.h"

#include "lobby/LayoutKit.h"

void PanelVipAndGiftCode::Awake() {
    for (Platform::Component* other : GetGameObject()->GetComponents<IVipAndGiftCode>())
        if (other != this) Platform::Destroy(other);
}

void PanelVipAndGiftCode::Start() { LayoutKit::Bind(this, BtnClose, &PanelVipAndGiftCode::OnClickClose); }

void PanelVipAndGiftCode::ShowPanelGiftCode() {
    GetGameObject()->SetActive(true);
    if (auto* panel = PanelGiftCode.Get()) panel->SetActive(true);
}

void PanelVipAndGiftCode::ShowPanelVipCode() {
    GetGameObject()->SetActive(true);
    if (auto* panel = PanelGiftCode.Get()) panel->SetActive(false);
}

void PanelVipAndGiftCode::OnClickClose() {
    GetGameObject()->SetActive(false);
    if (auto* container = ProfileContainer.Get()) container->SetActive(false);
}

void PanelVipAndGiftCode::OnCloned(const Platform::CloneMap& map) {
    map.Remap(PanelGiftCode);
    map.Remap(ProfileContainer);
    map.Remap(BtnClose);
}

std::string PanelVipAndGiftCode::Describe() const {
    const Platform::GameObject* panel = PanelGiftCode.Get();
    return panel && panel->ActiveSelf() ? "page=gift code" : "page=VIP code";
}
