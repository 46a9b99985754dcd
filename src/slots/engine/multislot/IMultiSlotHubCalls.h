#pragma once
// IMultiSlotHubCalls: the hub calls the multi-slot screen makes for its hidden themes (their
// background spins, whole bonus and crazy games). The screen's own goes to the themes' hub
// clients; tests put a recorder in its place.

#include <cstdint>
#include <string>

#include "slots/engine/IMultiSlotScreen.h"

class IMultiSlotHubCalls {
public:
    virtual ~IMultiSlotHubCalls() = default;
    // One spin: Gold Kingdom and Ocean play `lines`, Dancing and Dizuzad `totalLine`.
    virtual void Spin(SlotGame game, int32_t roomId, int32_t currencyId, const std::string& lines, int32_t totalLine,
                      int32_t merchantId) = 0;
    // Dancing and Dizuzad only.
    virtual void PlayBonusGameAll(SlotGame game, int32_t roomId, int32_t currencyId) = 0;
    // Dancing only.
    virtual void PlayCrazyGameAll(int32_t roomId, int32_t currencyId) = 0;
};
