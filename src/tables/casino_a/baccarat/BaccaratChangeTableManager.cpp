/*
 * Swaps the table between two sets of text colours, label sprites and background according to the
 * currency number, and keeps that number for Look.
 */
#include "tables/casino_a/baccarat/BaccaratChangeTableManager.h"

#include "tables/casino_a/CasinoTableLook.h"

void BaccaratChangeTableManager::SetTypeTable(int32_t moneyType) {
    if (moneyType != 0 && moneyType != 1) return;
    const bool vip = moneyType == 1;
    _look = moneyType;
    CasinoTableLook::Paint(lsTxtChange, vip ? VipChangeColor : NormalColor);
    CasinoTableLook::Paint(lsTxtTotalBet, vip ? VipTotalBetColor : NormalColor);
    const auto& labels = vip ? vipLabels : normalLabels;
    // Stops at the shorter list, so a label without a matching sprite keeps its picture.
    for (size_t i = 0; i < gateLabels.size() && i < labels.size(); ++i)
        if (auto* image = gateLabels[i].Get()) image->SetSprite(labels[i]);
    if (auto* bg = imgBg.Get()) bg->SetSprite(vip ? vipBg : NormalBg);
}
