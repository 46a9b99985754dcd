#pragma once
// HandOrder: where a table message kept from before the seat (an EarlyMessage: a hand's start or
// phase pushed before the join's answer) stands against the hand the join shows. The hand comes
// first, then the phase within it; the table decides whether the same phase counts as newer (a
// betting time pushed again restarts its timer; a phase the join already shows is not drawn twice).
//
// Hand numbers sent as text compare as the numbers they spell: the longer is the later, else the
// greater ("10" after "9"). Hand numbers sent as numbers compare as numbers.

#include <compare>
#include <cstdint>
#include <string_view>

inline std::strong_ordering CompareHandNumbers(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a <=> b;
}

inline std::strong_ordering CompareHandNumbers(int64_t a, int64_t b) { return a <=> b; }

// `earlyHand` at `earlyPhase` against `joinedHand` at `joinedPhase`: greater when the kept message
// is of a later hand, or of the same hand at a later phase.
template <class Hand>
std::strong_ordering HandOrder(const Hand& earlyHand, int earlyPhase, const Hand& joinedHand, int joinedPhase) {
    if (const auto hand = CompareHandNumbers(earlyHand, joinedHand); hand != 0) return hand;
    return earlyPhase <=> joinedPhase;
}
