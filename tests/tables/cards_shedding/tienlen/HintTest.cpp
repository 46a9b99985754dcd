// The Tien Len play hint on hands alone: the kind of a play and the cards offered against it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/cards_shedding/tienlen/TLMNPlayHint.h"

namespace {

using TienLenMienNam::Card;
using Kind = TLMNPlayHint::SpecialType;

// Keeps the given order and does not sort, so the tests can pass plays and hands as the server
// might send them.
std::vector<Card> Cards(const std::vector<int>& ordinals) {
    std::vector<Card> out;
    for (int o : ordinals) out.push_back(Card::FromOrdinal(o));
    return out;
}
// Back to plain numbers, which compare with their order and print readably when a check fails.
std::vector<int> Ordinals(const std::vector<Card>& cards) {
    std::vector<int> out;
    for (const auto& c : cards) out.push_back(c.OrdinalValue);
    return out;
}

// Four consecutive ordinals share a rank, starting with the threes at 0: 16 to 19 are the sevens
// and 48 to 51 the twos. The count alone does not decide the kind: six cards may be three pairs in
// a row or a plain straight, and a single card is special only when it is a two.
TEST(TienLenHintTest, KindsOfPlays) {
    struct Case {
        std::vector<int> cards;
        Kind kind;
    };
    for (const auto& c : std::vector<Case>{
             {{16, 17, 18, 19}, Kind::TuQuy},
             {{17, 16, 19, 18}, Kind::TuQuy},
             {{9, 0, 5, 1, 8, 4}, Kind::BaDoiThong},  // server order, unsorted
             {{0, 1, 4, 5, 8, 9, 12, 13}, Kind::BonDoiThong},
             {{48}, Kind::Hai},
             {{51}, Kind::Hai},
             {{44}, Kind::None},
             {{0, 4, 8, 12, 16, 20}, Kind::None},  // a six-card straight
             {{0, 4, 8, 12}, Kind::None},
             {{48, 49}, Kind::None},
             {{}, Kind::None},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.cards));
        EXPECT_EQ(TLMNPlayHint::ConvertSpecialType(Cards(c.cards)), c.kind);
    }
}

// Which cards are raised depends on the order of the choices. Against a two, a higher two is the
// lowest that wins (49 before 51, though 51 comes first in the hand), and a run of three pairs
// goes before four of a kind. A run of exactly four pairs is not offered against a two, so there
// the four tens are raised instead.
TEST(TienLenHintTest, OffersAgainstSpecialPlays) {
    struct Case {
        const char* name;
        std::vector<int> play, hand, raised;  // raised empty: nothing offered
    };
    // Runs of equal length are compared by their highest card. Against 8,9,12,13,16,19 the hand's
    // run ends in 18, below 19, and is refused, while a run ending in 21 is offered. In the case
    // with two fours of a kind, the fives (8 to 11) lose to the sevens and the nines (24 to 27)
    // are not tried.
    const std::vector<Case> cases = {
        {"two of spades against the two of clubs and hearts", {48}, {0, 5, 51, 49}, {49}},
        {"two of hearts against four of a kind", {51}, {8, 9, 10, 11, 20, 30, 48}, {8, 9, 10, 11}},
        {"pairs 7-8-9 come before four kings", {48}, {16, 17, 20, 21, 24, 25, 40, 41, 42, 43}, {16, 17, 20, 21, 24, 25}},
        {"pairs 7-8-9 with four tens make four pairs: the tens", {48}, {16, 17, 20, 21, 24, 25, 28, 29, 30, 31},
         {28, 29, 30, 31}},
        {"equal runs: the seven of diamonds does not top the seven of hearts", {8, 9, 12, 13, 16, 19},
         {10, 11, 14, 15, 17, 18}, {}},
        {"equal runs, with four jacks held", {8, 9, 12, 13, 16, 19}, {10, 11, 14, 15, 17, 18, 32, 33, 34, 35},
         {32, 33, 34, 35}},
        {"a higher run of three pairs", {8, 9, 12, 13, 16, 19}, {12, 14, 16, 17, 20, 21, 40}, {12, 14, 16, 17, 20, 21}},
        {"only the lowest four of a kind is looked at", {16, 17, 18, 19}, {8, 9, 10, 11, 24, 25, 26, 27}, {}},
        {"a higher four of a kind", {16, 17, 18, 19}, {24, 25, 26, 27, 0}, {24, 25, 26, 27}},
        {"six pairs give no run", {48}, {0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21}, {}},
        {"four sixes count as the pair of their red suits", {48}, {8, 9, 12, 13, 14, 15, 16, 17}, {8, 9, 14, 15, 16, 17}},
        {"king, ace and two make a run", {51}, {40, 41, 44, 45, 48, 49}, {40, 41, 44, 45, 48, 49}},
        {"four higher pairs against four pairs", {0, 1, 4, 5, 8, 9, 12, 13}, {6, 7, 10, 11, 14, 15, 18, 19},
         {6, 7, 10, 11, 14, 15, 18, 19}},
        {"an empty hand", {48}, {}, {}},
        {"not a special play", {44}, {49, 50, 51}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offer = TLMNPlayHint::Hint(Cards(c.play), Cards(c.hand));
        // No offer is turned into an empty list, so the rows with nothing raised need no separate
        // check.
        EXPECT_EQ(offer ? Ordinals(*offer) : std::vector<int>{}, c.raised);
    }
}

// The run must be of neighbouring ranks, and a lone pair beside it is left out: 0,1 and
// 8,9,12,13,16,17 are a pair of threes and the run five, six, seven. With five pairs a run of four
// goes before one of three. Six pairs give None and an empty run, even when all are neighbours.
TEST(TienLenHintTest, PairRunsByTheirCount) {
    struct Case {
        std::vector<int> hand;
        Kind kind;
        std::vector<int> run;
    };
    for (const auto& c : std::vector<Case>{
             {{0, 1, 4, 5, 8, 9}, Kind::BaDoiThong, {0, 1, 4, 5, 8, 9}},
             {{0, 1, 4, 5, 8, 9, 20, 21}, Kind::BaDoiThong, {0, 1, 4, 5, 8, 9}},
             {{0, 1, 8, 9, 12, 13, 16, 17}, Kind::BaDoiThong, {8, 9, 12, 13, 16, 17}},
             {{0, 1, 4, 5, 8, 9, 12, 13, 40, 41}, Kind::BonDoiThong, {0, 1, 4, 5, 8, 9, 12, 13}},
             {{0, 1, 8, 9, 12, 13, 16, 17, 20, 21}, Kind::BonDoiThong, {8, 9, 12, 13, 16, 17, 20, 21}},
             {{0, 1, 8, 9, 12, 13, 16, 17, 40, 41}, Kind::BaDoiThong, {8, 9, 12, 13, 16, 17}},
             {{0, 1, 8, 9, 20, 21, 24, 25, 28, 29}, Kind::BaDoiThong, {20, 21, 24, 25, 28, 29}},
             {{0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21}, Kind::None, {}},
             {{0, 1, 4, 5}, Kind::None, {}},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.hand));
        // A fresh vector for each hand, so that cards from the previous case cannot pass for this
        // one's run.
        std::vector<Card> run;
        // This call fills the run as well as returning the kind, so it has to come before the
        // comparison below.
        EXPECT_EQ(TLMNPlayHint::GetRankCards(Cards(c.hand), run), c.kind);
        EXPECT_EQ(Ordinals(run), c.run);
    }
}

}  // namespace
