#pragma once
// SamLocMyCard: one card slot of a Sam Loc hand: the shedding slot without a border; its first
// child object is the selection mark.

#include "tables/cards_shedding/common/TLMNMyCard.h"

class SamLocMyCard final : public TLMNMyCard {
public:
    std::string TypeName() const override { return "SamLocMyCard"; }
};
