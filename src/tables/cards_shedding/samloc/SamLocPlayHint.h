#pragma once
// SamLocPlayHint: the Sam Loc play hint: the shedding tables' hint with the Sam Loc rules (no
// higher two against a two, cards by rank alone, runs of pairs searched in three or four pairs).

#include <optional>
#include <vector>

#include "tables/cards_shedding/common/SheddingPlayHint.h"

class SamLocPlayHint {
public:
    using SpecialType = SheddingPlayHint::SpecialType;
    using Cards = SheddingPlayHint::Cards;

    static const SheddingPlayHint& Rules();

    static std::optional<Cards> Hint(Cards fightCards, const Cards& hand) { return Rules().Hint(std::move(fightCards), hand); }
    static SpecialType GetRankCards(Cards myCards, Cards& resultCards) { return Rules().GetRankCards(std::move(myCards), resultCards); }
};
