#pragma once
// Poker::Card: a hole or community card; ordinal -1 is dealt but not shown.

#include "tables/cards_showdown/TableCard.h"
#include "tables/cards_showdown/poker/PokerEnums.h"

namespace Poker {
using Card = TableCard<Suite>;
}  // namespace Poker
