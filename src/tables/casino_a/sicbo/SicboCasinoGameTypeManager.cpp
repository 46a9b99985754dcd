/*
 * Switches the table's panel, text colour and background together for one money type, and gives
 * the Sicbo seat a jackpot effect that is found or created on first use.
 */
#include "tables/casino_a/sicbo/SicboCasinoGameTypeManager.h"

#include "tables/casino_a/CasinoTableLook.h"
#include "platform/engine/ui/LookImage.h"
#include "tables/framework/CasinoPlayerManager.h"

void SicboCasinoGameTypeManager::SetTypeTable(int32_t moneyType) {
    if (moneyType != 0 && moneyType != 1) return;
    const bool vip = moneyType == 1;
    _look = moneyType;
    if (auto* panel = panelJackpot.Get()) panel->SetActive(vip);
    CasinoTableLook::Paint(lsTxtChange, vip ? VipTextColor : NormalTextColor);
    if (auto* bg = imgBg.Get()) bg->SetSprite(vip ? vipBg : NormalBg);
}

// The handle reads null once its object is gone, so the next call finds or creates the effect
// again. A new one starts inactive, so HideAllEffect can come first without flashing it.
Platform::GameObject* SicboPlayerManager::Effect() {
    if (!_effectJackpot.Get()) {
        Platform::GameObject* found = GetGameObject()->Find("EffJackpot");
        if (!found) found = Platform::LookImage::On(Platform::GameObject::Create("EffJackpot", GetGameObject(), false));
        _effectJackpot = found;
    }
    return _effectJackpot.Get();
}

void SicboPlayerManager::ShowJackpot(int64_t prize) {
    Effect()->SetActive(true);
    AddPrizeFly(prize);
}

void SicboPlayerManager::HideAllEffect() {
    HideEffect();
    Effect()->SetActive(false);
}

std::string SicboPlayerManager::Describe() const { return CasinoPlayerManager::Describe() + (ShowsJackpot() ? " jackpot" : ""); }
