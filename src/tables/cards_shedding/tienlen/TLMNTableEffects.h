#pragma once
// TLMNTableEffects: the Tien Len table's timed effects: the shedding tables' effects with the
// Tien Len hand of 13, deal targets, banners and hint (TLMNManager found among the parents).

#include "tables/cards_shedding/common/SheddingTableEffects.h"
#include "tables/cards_shedding/tienlen/TienLenGame.h"

extern template class SheddingTableEffects<TienLenGame>;

class TLMNTableEffects : public SheddingTableEffects<TienLenGame> {
public:
    std::string TypeName() const override { return "TLMNTableEffects"; }
};
