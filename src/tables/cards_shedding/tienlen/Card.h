#pragma once
// TienLenMienNam::Card: one playing card, and the card code of the Tien Len tables: card number o
// (0 to 51) is rank o/4+3 (3 lowest, 15 the two highest) of suit (o mod 4)*13. Cards order by
// rank, then by suit value (BICH < TEP < RO < CO), which is also the order of card numbers.

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"
#include "tables/cards_shedding/tienlen/TienLenEnums.h"

namespace TienLenMienNam {

struct Card {
    bool Flip = false;
    bool IsDraggable = false;
    int32_t CardNumber = 0;
    Suite CardSuite = Suite::BICH;
    int32_t OrdinalValue = 0;

    // The card of number `ordinal`, as the client builds it (face up, not draggable).
    static Card FromOrdinal(int32_t ordinal) {
        Card c;
        c.Flip = true;
        c.IsDraggable = false;
        c.CardNumber = ordinal / 4 + 3;
        c.CardSuite = static_cast<Suite>((ordinal % 4) * 13);
        c.OrdinalValue = ordinal;
        return c;
    }
    // The card number of this rank and suit.
    int32_t Ordinal() const { return (CardNumber - 3) * 4 + static_cast<int32_t>(CardSuite) / 13; }

    // -1, 0 or 1: by rank, then by suit value.
    int CompareTo(const Card& other) const {
        if (CardNumber != other.CardNumber) return CardNumber < other.CardNumber ? -1 : 1;
        const auto a = static_cast<int32_t>(CardSuite), b = static_cast<int32_t>(other.CardSuite);
        return a == b ? 0 : (a < b ? -1 : 1);
    }
    bool operator<(const Card& other) const { return CompareTo(other) < 0; }

    PORTAL_JSON_FIELDS(Flip, IsDraggable, CardNumber, CardSuite, OrdinalValue)
};

}  // namespace TienLenMienNam
