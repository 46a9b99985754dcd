#pragma once
// TLMNPlayHint: the Tien Len play hint: the shedding tables' hint with the Tien Len rules (a two
// answered by a higher two, cards by rank then suit, runs of pairs searched in up to five pairs).

#include <optional>
#include <vector>

#include "tables/cards_shedding/common/SheddingPlayHint.h"
#include "tables/cards_shedding/tienlen/Card.h"

class TLMNPlayHint {
public:
    using SpecialType = SheddingPlayHint::SpecialType;
    using Cards = SheddingPlayHint::Cards;

    static const SheddingPlayHint& Rules();

    static SpecialType ConvertSpecialType(const Cards& cards) { return SheddingPlayHint::ConvertSpecialType(cards); }
    static std::optional<Cards> Hint(Cards fightCards, const Cards& hand) { return Rules().Hint(std::move(fightCards), hand); }
    static SpecialType GetRankCards(Cards myCards, Cards& resultCards) { return Rules().GetRankCards(std::move(myCards), resultCards); }
};
