/*
 * Splits a card code into suit and rank by dividing by 13, behind one range check that each lookup
 * passes through.
 */
#include "tables/framework/CasinoCard.h"

namespace Casino {

namespace {
constexpr int32_t kRanks = 13;
bool Valid(int32_t code) { return code >= 0 && code < 4 * kRanks; }
}  // namespace

std::optional<Suite> SuitOf(int32_t code) {
    if (!Valid(code)) return std::nullopt;
    // Integer division drops the rank: 30 / 13 * 13 is 26, Spades, while 30 % 13 is 4, a six.
    return static_cast<Suite>(code / kRanks * kRanks);
}

std::optional<int32_t> RankOf(int32_t code) {
    if (!Valid(code)) return std::nullopt;
    return code % kRanks;
}

std::optional<int32_t> BaccaratPoint(int32_t code) {
    auto rank = RankOf(code);
    if (!rank) return std::nullopt;
    if (*rank <= 7) return *rank + 2;
    return *rank == 12 ? 1 : 0;
}

std::optional<Card> CardOf(int32_t code) {
    // SuitOf has checked the range, so the remainder below needs no test.
    auto suit = SuitOf(code);
    if (!suit) return std::nullopt;
    return Card{code % kRanks, static_cast<int32_t>(*suit), code};
}

}  // namespace Casino
