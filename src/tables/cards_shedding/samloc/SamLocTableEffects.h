#pragma once
// SamLocTableEffects: the Sam Loc table's timed effects: the shedding tables' effects with the Sam
// Loc hand of 10, deal targets, banners and hint, the own seat dealt whenever the own player is in
// the hand, and a rebuild that shows any result with money (SamLocManager found among the parents).

#include "tables/cards_shedding/common/SheddingTableEffects.h"
#include "tables/cards_shedding/samloc/SamLocGame.h"

extern template class SheddingTableEffects<SamLocGame>;

class SamLocTableEffects : public SheddingTableEffects<SamLocGame> {
public:
    std::string TypeName() const override { return "SamLocTableEffects"; }
};
