#pragma once
// The casino card code: a card travels as 0..51, its suit base (Clobes 0, Hearts 13, Spades 26,
// Diamonds 39) plus a rank index 0 (two) to 12 (ace). Casino::Card is the three-field record of
// one card (no wire message carries it). A code outside 0..51 has no suit, rank or point.

#include <cstdint>
#include <optional>

namespace Casino {

enum class Suite : int32_t { Clobes = 0, Hearts = 13, Spades = 26, Diamonds = 39 };

struct Card {
    int32_t CardNumber = 0;   // rank index
    int32_t CardSuite = 0;    // a Suite value
    int32_t OrdinalValue = 0; // the card code
};

// The suit of a card code, or none for a code outside 0..51.
std::optional<Suite> SuitOf(int32_t code);
// The rank index 0 (two) .. 12 (ace), or none.
std::optional<int32_t> RankOf(int32_t code);
// The Baccarat point: rank + 2 for two to nine, 0 for ten to king, 1 for the ace; or none.
std::optional<int32_t> BaccaratPoint(int32_t code);
// The record of a card code, or none.
std::optional<Card> CardOf(int32_t code);

}  // namespace Casino
