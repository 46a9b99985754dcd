#pragma once
// BaCay::Card, and BaCay::ThreeCardsHand: a player's three cards ("flipCards", and each seat).

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/cards_showdown/TableCard.h"
#include "tables/cards_showdown/ba_cay/BaCayEnums.h"

namespace BaCay {

using Card = TableCard<Suite>;

struct ThreeCardsHand {
    std::optional<std::vector<Card>> HandCards;
    BaCayRank Rank = BaCayRank::NORMAL;
    int32_t Sum = 0;
    PORTAL_JSON_FIELDS(HandCards, Rank, Sum)
};

}  // namespace BaCay
