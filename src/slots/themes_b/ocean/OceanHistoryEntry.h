#pragma once
// OceanHistoryEntry: one row of the player's Ocean history; the stake's text is "TxtTotalBet".

#include "slots/themes_b/SlotHistoryEntry.h"

class OceanHistoryEntry : public SlotHistoryEntry {
public:
    Text TxtTotalBet;
    std::string TypeName() const override { return "OceanHistoryEntry"; }

protected:
    Text& Bet() override { return TxtTotalBet; }
    const char* BetName() const override { return "TxtTotalBet"; }
};
