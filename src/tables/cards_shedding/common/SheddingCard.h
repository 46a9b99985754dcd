#pragma once
// Shedding::Card: one playing card of the shedding tables, and their card code: card number o
// (0 to 51) is rank o/4+3 (3 lowest, 15 the two highest) of suit (o mod 4)*13. This card orders
// by rank, then by suit value (BICH < TEP < RO < CO), which is also the order of card numbers; a
// game whose cards order otherwise derives its own card from it. The hand and seat views take
// this card and read only its number.

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"

namespace Shedding {

// Declared in this order; the values are the wire's.
enum class Suite : int32_t { BICH = 0, TEP = 13, CO = 39, RO = 26 };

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

    // -1, 0 or 1 by rank alone.
    int CompareRank(const Card& other) const {
        return CardNumber == other.CardNumber ? 0 : (CardNumber < other.CardNumber ? -1 : 1);
    }
    // -1, 0 or 1: by rank, then by suit value.
    int CompareTo(const Card& other) const {
        if (const int rank = CompareRank(other)) return rank;
        const auto a = static_cast<int32_t>(CardSuite), b = static_cast<int32_t>(other.CardSuite);
        return a == b ? 0 : (a < b ? -1 : 1);
    }
    bool operator<(const Card& other) const { return CompareTo(other) < 0; }

    PORTAL_JSON_FIELDS(Flip, IsDraggable, CardNumber, CardSuite, OrdinalValue)
};

// The cards as the views take them (a game's own cards cut down to the shared card).
template <class C>
std::vector<Card> ViewCards(const std::vector<C>& cards) {
    return std::vector<Card>(cards.begin(), cards.end());
}

}  // namespace Shedding
