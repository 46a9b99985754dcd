#pragma once
// Dancing::HistoryScript: one row of the player's spin history (session, time, bet per line,
// total bet, prize and the kind of the spin).

#include "slots/engine/SlotLogRows.h"

namespace Dancing {

class HistoryScript : public SlotHistoryRow {
public:
    std::string TypeName() const override { return "HistoryScript"; }
};

}  // namespace Dancing
