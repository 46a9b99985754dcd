#pragma once
// The per-gun tables shared by the gun, bullet and net views: the gun's picture name, its muzzle
// frames and its bullet's hit box, chosen by the slot of the configured gun id (an id matching
// none of the nine takes slot 1's entries, as it takes slot 1's price).

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Math.h"

namespace Vantora {

struct GunTable {
    struct BulletBox {
        Platform::Vector2 size;
        Platform::Vector2 offset;
    };
    // 0..8 for GUN_ID_1..GUN_ID_9; 0 for an unknown id.
    static int Slot(int32_t gunId);
    // "Gun01" ... "Gun09".
    static std::string GunName(int32_t gunId);
    // The four muzzle-flash slots: "<gun>_Fire_01", "_02", "_03", "_03", or "<gun>_Fire" four times for slot 8.
    static std::array<std::string, 4> FireFrames(int32_t gunId);
    static int NumFire(int32_t gunId);
    static BulletBox Box(int32_t gunId);
};

}  // namespace Vantora
