#pragma once
// KMXHistoryEntry: one row of the player's Gold Kingdom history; the stake's text is "TxtBet".

#include "slots/themes_b/SlotHistoryEntry.h"

namespace RoruDozadodOvo {

class KMXHistoryEntry : public SlotHistoryEntry {
public:
    Text TxtBet;
    std::string TypeName() const override { return "KMXHistoryEntry"; }

protected:
    Text& Bet() override { return TxtBet; }
    const char* BetName() const override { return "TxtBet"; }
};

}  // namespace RoruDozadodOvo
