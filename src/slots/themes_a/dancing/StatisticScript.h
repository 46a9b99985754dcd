#pragma once
// Dancing::StatisticScript: one row of the notable wins of all players (time, player, bet, prize
// and what it was).

#include "slots/engine/SlotLogRows.h"

namespace Dancing {

class StatisticScript : public SlotStatisticRow {
public:
    std::string TypeName() const override { return "StatisticScript"; }
};

}  // namespace Dancing
