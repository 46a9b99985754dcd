// The Roulette board as data: the 157 gate rows against the rules of the board (what each kind
// of bet covers, what it pays, how its stake is capped), the gate names players read, the order
// the rows are built in, the wheel's pocket angles and the number colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Phrases.h"
#include "tables/casino_b/roulette/RouletteGateConfig.h"
#include "tables/casino_b/roulette/RouletteWheel.h"
#include "tables/framework/RouletteRecords.h"
#include "core/VerrinLocalization.h"

namespace {

using Numbers = std::set<int32_t>;

// The numbers a gate's wire name carries ("Quad_1_2_4_5" gives 1, 2, 4, 5).
Numbers NumbersOfName(std::string_view name) {
    // Everything up to the first underscore is dropped. A name without one would be read whole,
    // and std::stoi would throw on its letters.
    Numbers numbers;
    std::string part;
    std::istringstream in{std::string(name.substr(name.find('_') + 1))};
    while (std::getline(in, part, '_')) numbers.insert(std::stoi(part));
    return numbers;
}
// Groups holds gate ids, and taking SingleBase off turns each into its board number. The set would
// hide a number listed twice, which is why the inside-gate test also compares the sizes.
Numbers Covered(const RouletteGateInfo& row) {
    Numbers n;
    for (int32_t g : row.Groups) n.insert(g - RouletteGateConfig::SingleBase);
    return n;
}
// Place within a street, 0 to 2, and the street itself counted from 0: 17 gives row 1 and column
// 5. Both are meant for 1 to 36; for 0 the row is -1 and the column is the one of 1, so the checks
// below treat zero apart.
int32_t Row(int32_t n) { return (n - 1) % 3; }
int32_t Column(int32_t n) { return (n - 1) / 3; }

class RouletteBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The phrase table is shared by the whole program, so it is reset before and after each
        // test. The phrases must be in place before GetGateConfig runs, because the rows take
        // their names from them.
        VerrinLocalization::ResetTable();
        Platform::Testing::SetPhrases({{"ca242", "Even"}, {"ca243", "Odd"}, {"ca177", "Red"}, {"ca241", "Black"},
                                       {"ca239", "Row"}, {"ca238", "Dozen"}, {"ca234", "Number"}, {"ca235", "Split"},
                                       {"ca236", "Street"}, {"ca237", "Corner"}, {"ca240", "streets"}});
        rows = RouletteGateConfig::GetGateConfig();
    }
    void TearDown() override { VerrinLocalization::ResetTable(); }
    // Dereferences the result of Find, which is null for an unknown id, so only ids 1 to 157 may
    // be passed.
    const RouletteGateInfo& At(int32_t id) const { return *RouletteGateConfig::Find(rows, id); }

    std::vector<RouletteGateInfo> rows;
};

TEST_F(RouletteBoardTest, RowsComeInTheBoardsOrderAndEveryIdOnce) {
    ASSERT_EQ(rows.size(), 157u);
    std::vector<int32_t> ids;
    for (const auto& r : rows) ids.push_back(r.Id);
    // The three row bets come as 9, 8, 7; the other ids rise one by one. Comparing the whole list
    // also proves that no id is missing or repeated.
    std::vector<int32_t> expected = {1, 2, 3, 4, 5, 6, 9, 8, 7, 10, 11, 12};
    for (int32_t id = 13; id <= 157; ++id) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(RouletteGateConfig::Find(rows, 0), nullptr);
    EXPECT_EQ(RouletteGateConfig::Find(rows, 158), nullptr);
}

TEST_F(RouletteBoardTest, EachInsideGateCoversTheNumbersOfItsWireNameAndObeysTheBoardsRules) {
    for (int32_t id = 13; id <= 157; ++id) {
        const RouletteGateInfo& row = At(id);
        const std::string_view name = Roulette::GateName(static_cast<Roulette::EGate>(id));
        SCOPED_TRACE(std::string(name));
        const Numbers n = Covered(row);
        EXPECT_EQ(row.Groups.size(), n.size()) << "no number twice";
        if (id <= 49) {
            EXPECT_EQ(n, Numbers{id - 13});
        } else if (id >= 147) {
            // Six-line k: streets k and k+1.
            const int32_t k = id - 146;
            // The name of a six-line carries its two street numbers, not the six it covers, so
            // both are checked. For gate 147, k is 1: numbers 1 to 6, with 1 and 2 in the name.
            Numbers six;
            for (int32_t x = 3 * k - 2; x <= 3 * k + 3; ++x) six.insert(x);
            EXPECT_EQ(n, six);
            EXPECT_EQ(NumbersOfName(name), (Numbers{k, k + 1}));
        } else {
            EXPECT_EQ(n, NumbersOfName(name));
        }
        // A set iterates in rising order, so v[0] is the lowest number, which the neighbour checks
        // below rely on.
        const std::vector<int32_t> v(n.begin(), n.end());
        if (id >= 50 && id <= 109) {
            ASSERT_EQ(v.size(), 2u);
            const bool zero = v[0] == 0 && v[1] >= 1 && v[1] <= 3;
            // The column check keeps a pair inside one street: 1-2 passes, but 3-4 doesn't, as 3
            // ends one street and 4 starts the next.
            const bool across = v[1] == v[0] + 1 && Column(v[0]) == Column(v[1]);
            const bool along = v[1] == v[0] + 3;
            EXPECT_TRUE(zero || across || along);
        } else if (id >= 110 && id <= 123) {
            ASSERT_EQ(v.size(), 3u);
            // Apart from the two with zero, a street starts in row 0 and ends two higher, such as
            // 34-35-36. The middle number follows because the three are sorted and distinct.
            EXPECT_TRUE(v[0] == 0 || (Row(v[0]) == 0 && v[2] == v[0] + 2));
        } else if (id >= 124 && id <= 146) {
            // A corner can't start in the last row, where the next number lies in another street.
            // Gate 146 starts at 32, row 1, and gives 32, 33, 35, 36.
            ASSERT_EQ(v.size(), 4u);
            EXPECT_TRUE(v == std::vector<int32_t>({0, 1, 2, 3}) ||
                        (Row(v[0]) < 2 && v[1] == v[0] + 1 && v[2] == v[0] + 3 && v[3] == v[0] + 4));
        }
    }
}

TEST_F(RouletteBoardTest, ZeroIsCoveredOnlyByItsInsideGates) {
    std::vector<int32_t> withZero;
    for (const auto& r : rows)
        if (Covered(r).count(0)) withZero.push_back(r.Id);
    std::sort(withZero.begin(), withZero.end());
    EXPECT_EQ(withZero, (std::vector<int32_t>{13, 50, 51, 52, 110, 111, 124}));
}

TEST_F(RouletteBoardTest, OutsideGatesCoverTheirNumbers) {
    const Numbers red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    for (int32_t n = 1; n <= 36; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Covered(At(1)).count(n), n % 2 == 0 ? 1u : 0u);
        EXPECT_EQ(Covered(At(2)).count(n), n % 2 == 1 ? 1u : 0u);
        EXPECT_EQ(Covered(At(3)).count(n), red.count(n));
        EXPECT_EQ(Covered(At(4)).count(n), 1u - red.count(n));
        EXPECT_EQ(Covered(At(n <= 18 ? 5 : 6)).count(n), 1u);
        // For 17 the row is 1, which gives gate 8, and on the next line (17 - 1) / 12 = 1 gives
        // gate 11, the second dozen.
        EXPECT_EQ(Covered(At(7 + Row(n))).count(n), 1u) << "rows 7, 8, 9 hold 1, 2, 3 and up by 3";
        EXPECT_EQ(Covered(At(10 + (n - 1) / 12)).count(n), 1u);
    }
    // The loop above only proves that the expected numbers are there. The exact sizes, 18 and 12,
    // leave no room for zero or for a number from another half, row or dozen.
    for (int32_t id = 1; id <= 12; ++id) EXPECT_EQ(Covered(At(id)).size(), id <= 6 ? 18u : 12u) << id;
}

TEST_F(RouletteBoardTest, PayoutsAndLimitsFollowTheKindOfBet) {
    struct Kind {
        int32_t from, to, multi, maxFactor;
    };
    // The ranges join without a gap from 1 to 157. MaxFactor caps a stake as a multiple of the
    // room's value: 20 on a single number in a room of 1,000 allows 20,000.
    for (const Kind k : {Kind{1, 6, 1, 100}, {7, 12, 2, 70}, {13, 49, 35, 20}, {50, 109, 17, 30}, {110, 123, 11, 40},
                         {124, 146, 8, 50}, {147, 157, 5, 60}})
        for (int32_t id = k.from; id <= k.to; ++id) {
            EXPECT_EQ(At(id).Multi, k.multi) << id;
            EXPECT_EQ(At(id).MaxFactor, k.maxFactor) << id;
        }
}

TEST_F(RouletteBoardTest, NamesAreWhatPlayersReadWithTheirQuirks) {
    // Gates 7 to 9 count their rows downwards, so gate 7 reads "Row 3". Gate 147 has no space
    // after "streets" while 148 has one, and both spellings are expected exactly.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {1, "Even"},          {3, "Red"},           {5, "1-18"},          {6, "19-36"},
        {7, "Row 3"},         {8, "Row 2"},         {9, "Row 1"},         {10, "Dozen 1"},
        {12, "Dozen 3"},      {13, "Number 0"},     {49, "Number 36"},    {50, "Split 0-1"},
        {109, "Split 35-36"}, {110, "Street 0-1-2"}, {123, "Street 34-35-36"}, {124, "Corner 0-1-2-3"},
        {146, "Corner 32-33-35-36"}, {147, "2 streets1-2"}, {148, "2 streets 2-3"}, {157, "2 streets 11-12"}};
    for (const auto& [id, name] : cases) EXPECT_EQ(At(id).Name, name) << id;
}

TEST(RouletteWheelTest, PocketAnglesAndColours) {
    struct Case {
        int32_t number;
        float angle;
        int32_t colour;
    };
    // 37 and -1 are off the wheel: they get the angle of 17 but the colour red, although 17 itself
    // is black.
    for (const Case c : {Case{0, 89.96757f, RouletteWheel::Green}, {17, 12.12973f, RouletteWheel::Black},
                         {34, 362.4f, RouletteWheel::Red}, {35, 119.15676f, RouletteWheel::Black},
                         {36, 323.48108f, RouletteWheel::Red}, {37, 12.12973f, RouletteWheel::Red},
                         {-1, 12.12973f, RouletteWheel::Red}}) {
        EXPECT_FLOAT_EQ(RouletteWheel::Angle(c.number), c.angle) << c.number;
        EXPECT_EQ(RouletteWheel::ConvertSpriteByValue(c.number), c.colour) << c.number;
    }
    // The pockets follow the wheel's order, 360/37 degrees apart from 2.4 degrees.
    const int32_t order[] = {0,  26, 3, 35, 12, 28, 7,  29, 18, 22, 9,  31, 14, 20, 1,  33, 16, 24, 5,
                             10, 23, 8, 30, 11, 36, 13, 27, 6,  34, 17, 25, 2,  21, 4,  19, 15, 32};
    for (int32_t k = 0; k < 37; ++k) {
        const int32_t n = order[k];
        // The remainder 0 counts as 37, so the pocket at k = 28, number 34, is expected at 2.4 +
        // 360 = 362.4 and not at 2.4. For k = 0 the sum is 2.4 + 9 * 360 / 37, about 89.97.
        const float expected = 2.4f + static_cast<float>(((k + 9) % 37 == 0 ? 37 : (k + 9) % 37)) * 360.f / 37.f;
        EXPECT_NEAR(RouletteWheel::Angle(n), expected, 0.001f) << n;
    }
}

}  // namespace
