/*
 * Names bet areas from an array generated out of the gate list.
 */
#include "tables/framework/RouletteRecords.h"

#include <array>

std::string_view Roulette::GateName(EGate gate) {
#define PORTAL_ROULETTE_GATE_NAME(name, id) #name,
    static constexpr std::array<std::string_view, kGateCount> kNames = {PORTAL_ROULETTE_GATES(PORTAL_ROULETTE_GATE_NAME)};
#undef PORTAL_ROULETTE_GATE_NAME
    const auto id = static_cast<int32_t>(gate);
    // Ids start at 1, so Even reads index 0; the check keeps other values from indexing outside
    // the array.
    return id >= 1 && id <= kGateCount ? kNames[static_cast<size_t>(id - 1)] : std::string_view{};
}
