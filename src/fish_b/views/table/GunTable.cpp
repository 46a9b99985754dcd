/*
 * Turns a gun id into a slot and takes the name, muzzle frames and hit box from it, so ids that
 * share a slot share all three.
 */
#include "fish_b/views/table/GunTable.h"

#include "fish_b/logic/CONFIG.h"

namespace Vantora {

namespace {

constexpr GunTable::BulletBox Boxes[9] = {
    {{36, 81}, {0, 27}}, {{56, 81}, {0, 27}}, {{80, 130}, {0, 27}}, {{36, 90}, {0, 0}}, {{59, 90}, {0, 0}},
    {{59, 90}, {0, 0}},  {{75, 90}, {0, 0}},  {{75, 65}, {0, 0}},   {{40, 130}, {0, -30}},
};

}  // namespace

int GunTable::Slot(int32_t gunId) { return CONFIG::GunSlot(gunId); }

std::string GunTable::GunName(int32_t gunId) { return "Gun0" + std::to_string(Slot(gunId) + 1); }

int GunTable::NumFire(int32_t gunId) { return Slot(gunId) == 7 ? 1 : 3; }

std::array<std::string, 4> GunTable::FireFrames(int32_t gunId) {
    const std::string gun = GunName(gunId);
    // All four entries are filled even for a single picture, so a caller can step through indexes
    // 0 to 3 for any gun.
    if (NumFire(gunId) == 1) return {gun + "_Fire", gun + "_Fire", gun + "_Fire", gun + "_Fire"};
    return {gun + "_Fire_01", gun + "_Fire_02", gun + "_Fire_03", gun + "_Fire_03"};
}

GunTable::BulletBox GunTable::Box(int32_t gunId) { return Boxes[Slot(gunId)]; }

}  // namespace Vantora
