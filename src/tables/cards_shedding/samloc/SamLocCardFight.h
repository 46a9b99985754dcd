#pragma once
// SamLocCardFight: one played card in the middle of the Sam Loc table (the shedding played card).

#include "tables/cards_shedding/common/TLMNCardFight.h"

class SamLocCardFight final : public TLMNCardFight {
public:
    std::string TypeName() const override { return "SamLocCardFight"; }
};
