#pragma once
// SlotCurrency: the currency the player plays in (the app core's; 1 before it is known).

#include <cstdint>

#include "core/appcore/GameManager.h"

inline int32_t SlotCurrency() {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}
