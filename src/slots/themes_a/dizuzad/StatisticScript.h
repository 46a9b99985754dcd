#pragma once
// Dizuzad::StatisticScript: one row of the notable wins of all players (time, player, bet per
// line, prize and what it was).

#include "slots/engine/SlotLogRows.h"

namespace Dizuzad {

class StatisticScript : public SlotStatisticRow {
public:
    std::string TypeName() const override { return "StatisticScript"; }
};

}  // namespace Dizuzad
