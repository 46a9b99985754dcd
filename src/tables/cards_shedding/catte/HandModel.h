#pragma once
// One player's cards in a Catte hand: the codes still held, the cards played so far with their
// trick status, the hand's standing and its instant-win hand. Missing lists read as empty and a
// missing special hand as none (no cards, type None).

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/json/Json.h"
#include "tables/cards_shedding/catte/CatteEnums.h"

namespace Catte {

// One played card: its code and how it came out of its trick.
struct CardModel {
    int32_t OrdinalValue = 0;
    CardStatus Status = CardStatus::NORMAL;
    PORTAL_JSON_FIELDS(OrdinalValue, Status)
};

// An instant-win hand: the cards that make it (none when there is none) and its kind.
struct SpecialHandModel {
    std::optional<std::vector<int32_t>> Cards;
    ToiTrangType Type = ToiTrangType::None;
    PORTAL_JSON_FIELDS(Cards, Type)
};

struct HandModel {
    std::vector<int32_t> HandCards;
    std::vector<CardModel> ShownCards;
    HandStatus Status = HandStatus::DONE;
    SpecialHandModel SpecialHand;
    PORTAL_JSON_FIELDS(HandCards, ShownCards, Status, SpecialHand)
};

}  // namespace Catte
