// The Sam Loc play hint on hands alone, where it differs from the Tien Len one: no higher two,
// cards by rank alone, runs of pairs searched in three or four pairs only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/cards_shedding/samloc/SamLocPlayHint.h"
#include "tables/cards_shedding/samloc/SamLocRecords.h"

namespace {

using Shedding::Card;
using Kind = SamLocPlayHint::SpecialType;

// Keeps the given order, so a test decides how the hand lies before the hint sees it.
std::vector<Card> Cards(const std::vector<int>& ordinals) {
    std::vector<Card> out;
    for (int o : ordinals) out.push_back(SamLoc::Card::FromOrdinal(o));
    return out;
}
// The way back from Cards; the order is kept too, so comparing the result also checks the order in
// which cards are offered.
std::vector<int> Ordinals(const std::vector<Card>& cards) {
    std::vector<int> out;
    for (const auto& c : cards) out.push_back(c.OrdinalValue);
    return out;
}

TEST(SamLocHintTest, OffersAgainstSpecialPlays) {
    struct Case {
        const char* name;
        std::vector<int> play, hand, raised;  // raised empty: nothing offered
    };
    // Four ordinals share a rank, counted from the threes, so ordinal / 4 is the rank: 16 and 17
    // are sevens (rank 4), 48 to 51 the twos (rank 12). The five-pair hand does hold 3-4-5 (0, 1,
    // 4, 5, 8, 9), yet the two stays unbeaten because a hand with five pairs is not searched for a
    // run.
    const std::vector<Case> cases = {
        {"no higher two: the two of hearts stays down", {48}, {0, 9, 51, 20}, {}},
        {"a two against pairs 7-8-9", {48}, {16, 17, 20, 21, 24, 25, 40}, {16, 17, 20, 21, 24, 25}},
        {"a two against four of a kind", {51}, {20, 21, 22, 23, 0}, {20, 21, 22, 23}},
        {"runs equal by rank whatever the suits", {8, 9, 12, 13, 16, 17}, {10, 11, 14, 15, 18, 19}, {}},
        {"runs equal by rank, with four jacks held", {8, 9, 12, 13, 16, 17}, {10, 11, 14, 15, 18, 19, 32, 33, 34, 35},
         {32, 33, 34, 35}},
        {"pairs 6-7-8 over pairs 5-6-7", {8, 9, 12, 13, 16, 17}, {12, 13, 16, 17, 20, 21}, {12, 13, 16, 17, 20, 21}},
        {"five pairs give no run", {48}, {0, 1, 4, 5, 8, 9, 24, 25, 32, 33}, {}},
        {"four sixes count as the pair of their red suits", {48}, {8, 9, 12, 13, 14, 15, 16, 17}, {8, 9, 14, 15, 16, 17}},
        {"a higher four of a kind", {16, 17, 18, 19}, {24, 25, 26, 27, 0}, {24, 25, 26, 27}},
        {"four pairs equal by rank", {0, 1, 4, 5, 8, 9, 12, 13}, {2, 3, 6, 7, 10, 11, 14, 15}, {}},
        {"four pairs a rank higher", {0, 1, 4, 5, 8, 9, 12, 13}, {4, 5, 8, 9, 12, 13, 16, 17}, {4, 5, 8, 9, 12, 13, 16, 17}},
        {"an empty hand", {48}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offer = SamLocPlayHint::Hint(Cards(c.play), Cards(c.hand));
        // A missing offer becomes an empty list, which is how a case with empty raised expects no
        // offer.
        EXPECT_EQ(offer ? Ordinals(*offer) : std::vector<int>{}, c.raised);
    }
}

TEST(SamLocHintTest, PairRunsOfThreeOrFourPairsOnly) {
    struct Case {
        std::vector<int> hand;
        Kind kind;
        std::vector<int> run;
    };
    // The count of pairs in the hand and the length of the run are separate things: the second
    // hand has four pairs, but its threes are cut off from 5-6-7, so it yields a run of three.
    for (const auto& c : std::vector<Case>{
             {{0, 1, 4, 5, 8, 9}, Kind::BaDoiThong, {0, 1, 4, 5, 8, 9}},
             {{0, 1, 8, 9, 12, 13, 16, 17}, Kind::BaDoiThong, {8, 9, 12, 13, 16, 17}},
             {{0, 1, 4, 5, 8, 9, 12, 13}, Kind::BonDoiThong, {0, 1, 4, 5, 8, 9, 12, 13}},
             {{0, 1, 4, 5, 8, 9, 12, 13, 40, 41}, Kind::None, {}},  // five pairs
             {{0, 1, 4, 5}, Kind::None, {}},
         }) {
        SCOPED_TRACE(testing::PrintToString(c.hand));
        // Made anew for each case, so cards found for one hand cannot pass for the result of the
        // next.
        std::vector<Card> run;
        // The kind is returned and the cards are written into run, so this call has to come before
        // run is compared; for None the run must stay empty.
        EXPECT_EQ(SamLocPlayHint::GetRankCards(Cards(c.hand), run), c.kind);
        EXPECT_EQ(Ordinals(run), c.run);
    }
}

}  // namespace
