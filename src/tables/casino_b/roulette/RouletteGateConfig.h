#pragma once
// RouletteGateConfig: the table of the 157 Roulette gates, built in code when the table starts:
// for each gate its id, the single-number gates it covers (number n is gate 13 + n), its name in
// the note line (localised once, at build time), its payout and its largest stake as a multiple
// of the room value. The outside rows come in the board's order (the row lines 9, 8, 7 are
// numbered from the top of the board); every lookup is by id.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "tables/framework/RouletteGateInfo.h"

class RouletteGateConfig : public Platform::Component {
public:
    static constexpr int32_t SingleBase = 13;  // gate of number 0

    // A new list of the 157 rows each call.
    static std::vector<RouletteGateInfo> GetGateConfig();
    // The row of `id` in `config`, or none.
    static const RouletteGateInfo* Find(const std::vector<RouletteGateInfo>& config, int32_t id);

    std::string TypeName() const override { return "RouletteGateConfig"; }
};
