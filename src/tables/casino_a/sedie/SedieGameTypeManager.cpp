/*
 * Switches the table between two sets of text colours, button pictures and background, passing
 * over buttons and a background whose handles are empty.
 */
#include "tables/casino_a/sedie/SedieGameTypeManager.h"

#include "platform/engine/core/GameObject.h"
#include "tables/casino_a/CasinoTableLook.h"

void SedieGameTypeManager::SetTypeTable(int32_t moneyType) {
    // Leaves before _look is written, so Look() keeps the last look applied, or -1 if there was
    // none.
    if (moneyType != 0 && moneyType != 1) return;
    const bool vip = moneyType == 1;
    _look = moneyType;
    CasinoTableLook::Paint(lsTxtChange, vip ? VipTextColor : NormalTextColor);
    CasinoTableLook::Paint(lsTxtRateChange, vip ? VipRateColor : NormalRateColor);
    for (const auto& b : lsBtnChangeHighLight)
        if (auto* button = b.Get())
            if (auto* image = button->GetGameObject()->GetComponent<Platform::Image>())
                image->SetSprite(vip ? vipButtonState : NormalButtonState);
    if (auto* bg = imgBg.Get()) bg->SetSprite(vip ? vipBg : NormalBg);
}
