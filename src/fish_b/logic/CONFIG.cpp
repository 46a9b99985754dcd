/*
 * Reads the login settings' separately named seat, gun and price fields by number, through one
 * shared range check.
 */
#include "fish_b/logic/CONFIG.h"

#include <array>

namespace Vantora {

namespace {

// Entry n (from 1) of the settings' numbered fields, 0 before the login answer or out of range.
template <class T, size_t N>
T Numbered(int n, std::array<T, N> (*fields)(const Vantora::ConfigSetting&)) {
    if (!CONFIG::ConfigSetting || n < 1 || n > static_cast<int>(N)) return 0;
    // The array is built from the current settings on each call, so nothing is cached; n counts
    // from 1, hence n - 1.
    return fields(*CONFIG::ConfigSetting)[n - 1];
}

}  // namespace

int32_t CONFIG::SITTING_ID(int n) {
    return Numbered<int32_t, 4>(n, [](const Vantora::ConfigSetting& s) {
        return std::array<int32_t, 4>{s.sitting_1_id, s.sitting_2_id, s.sitting_3_id, s.sitting_4_id};
    });
}

int32_t CONFIG::GUN_ID(int n) {
    return Numbered<int32_t, 9>(n, [](const Vantora::ConfigSetting& s) {
        return std::array<int32_t, 9>{s.gun_id_1, s.gun_id_2, s.gun_id_3, s.gun_id_4, s.gun_id_5,
                                      s.gun_id_6, s.gun_id_7, s.gun_id_8, s.gun_id_9};
    });
}

int64_t CONFIG::GUN_ID_MONEY(int n) {
    return Numbered<int64_t, 9>(n, [](const Vantora::ConfigSetting& s) {
        return std::array<int64_t, 9>{s.gun_id_1_money, s.gun_id_2_money, s.gun_id_3_money,
                                      s.gun_id_4_money, s.gun_id_5_money, s.gun_id_6_money,
                                      s.gun_id_7_money, s.gun_id_8_money, s.gun_id_9_money};
    });
}

int CONFIG::GunSlot(int32_t gunId) {
    // The id in gun_id_3 gives slot 2, and of equal ids the lowest slot wins. A result of 0 can
    // mean the first gun or no match, and is what any id gets before login.
    for (int n = 1; n <= 9; ++n)
        if (GUN_ID(n) == gunId) return n - 1;
    return 0;
}

}  // namespace Vantora
