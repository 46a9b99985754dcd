#pragma once
// SheddingPlayHint: the play hint of the shedding tables, on hands alone. After another player's
// single two, three consecutive pairs, four of a kind or four consecutive pairs it finds the own
// cards that beat it in one of the game's special ways. A game gives its differences as Rules:
// whether a two is answered by a higher two, whether cards compare by rank alone, and whether the
// search for runs of pairs looks at five pairs. Advice only: the server judges every play, so the
// searches are kept exactly as the tables have always offered them (the lowest four of a kind
// only; more pairs than the search looks at make it fail).

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/cards_shedding/common/SheddingCard.h"

class SheddingPlayHint {
public:
    enum class SpecialType : int32_t { None = 0, Hai = 1, BaDoiThong = 2, TuQuy = 3, BonDoiThong = 4 };
    using Cards = std::vector<Shedding::Card>;

    struct Rules {
        bool higherTwo = true;    // a single two is answered by a two of a higher suit
        bool rankOnly = false;    // cards compare by rank alone (else by rank, then suit)
        bool tenCardRows = true;  // five pairs may still hold a run
    };

    explicit SheddingPlayHint(Rules rules) : rules_(rules) {}

    // The kind of a play (also the banner's): 4, 6 or 8 cards with a repeat of the first card's
    // rank are four of a kind, three pairs or four pairs; one card of rank 15 is a two.
    static SpecialType ConvertSpecialType(const Cards& cards);
    // The offer against `fightCards` from `hand`; none when nothing beats it.
    std::optional<Cards> Hint(Cards fightCards, const Cards& hand) const;

    // The searches (sorted copies of the hand, read by card number; each replaces `resultCards`).
    bool CheckExistRankHigher(SpecialType type, const Cards& fightCards, const Cards& hand, Cards& resultCards) const;
    // The lowest four of a kind of a sorted list; removes cards from its front.
    static bool CheckExistTuQuy(Cards& myCards, Cards& resultCards);
    // The pairs of a sorted hand and the lowest run of pairs they hold.
    SpecialType GetRankCards(Cards myCards, Cards& resultCards) const;
    static bool CheckExist3DoiThong(size_t index, const Cards& cards);
    static bool CheckExist4DoiThong(size_t index, const Cards& cards);

    // -1, 0 or 1 in the game's card order.
    int Compare(const Shedding::Card& a, const Shedding::Card& b) const {
        return rules_.rankOnly ? a.CompareRank(b) : a.CompareTo(b);
    }
    void Sort(Cards& cards) const;

private:
    Rules rules_;
};
