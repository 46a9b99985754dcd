/*
 * Sends the Lucky Wild spin with GameManager's currency, or 1 without one.
 */
#include "core/appcore/MiniGameHub.h"

#include "core/appcore/GameManager.h"

void MiniGameHub::LWSpin(uint8_t moneyType, uint8_t roomId) {
    auto gm = GameManager::Instance();
    Send("LWSpin", gm ? gm->CurrencyId : 1, moneyType, roomId);
}
