// The Sicbo gate table and which gates three dice win, against a brute force over every roll.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tables/casino_a/sicbo/SicboGates.h"

namespace {

using Sicbo::EGate;

// Every gate's rule written out from the dice's face counts, one rule a gate in gate order.
std::vector<std::function<bool(const std::array<int, 7>&, int, bool)>> Rules() {
    // Order is the contract here: the rule at index g - 1 is checked against gate number g. The
    // pushes below add 2 + 6 + 1 + 6 + 14 + 15 + 6 = 50 rules, so moving one block shifts the
    // gates after it onto the wrong rule.
    std::vector<std::function<bool(const std::array<int, 7>&, int, bool)>> rules;
    // Sums 3 and 18 can only be triples, so 4..10 and 11..17 cover all rolls that are not triples.
    rules.push_back([](auto&, int sum, bool triple) { return sum >= 11 && sum <= 17 && !triple; });  // Big
    rules.push_back([](auto&, int sum, bool triple) { return sum >= 4 && sum <= 10 && !triple; });   // Small
    for (int f = 1; f <= 6; ++f) rules.push_back([f](auto& n, int, bool) { return n[f] == 3; });
    rules.push_back([](auto&, int, bool triple) { return triple; });
    // "At least two" lets a triple win too: 5,5,5 wins both Double_5 and Triple_5.
    for (int f = 1; f <= 6; ++f) rules.push_back([f](auto& n, int, bool) { return n[f] >= 2; });
    // Sum s sits at gate s + 12, so 4 is gate 16 and 11 is gate 23. Triples are not excluded:
    // 2,2,2 wins the sum of 6 though it loses Small.
    for (int s = 4; s <= 17; ++s) rules.push_back([s](auto&, int sum, bool) { return sum == s; });
    // Taking a < b lists each pair once, in the order 12, 13, 14, 15, 16, 23 and so on, which puts
    // Pair_15 at gate 33.
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) rules.push_back([a, b](auto& n, int, bool) { return n[a] >= 1 && n[b] >= 1; });
    for (int f = 1; f <= 6; ++f) rules.push_back([f](auto& n, int, bool) { return n[f] >= 1; });
    return rules;
}

TEST(SicboGates, EveryGateMatchesItsRuleForAllRolls) {
    const auto rules = Rules();
    // An ASSERT, because the loop below indexes rules up to 49 and must not run on a shorter list.
    ASSERT_EQ(rules.size(), 50u);
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c) {
                // Seven slots let a face index its own count, with slot 0 unused. The roll 5,5,1
                // gives n[1] = 1 and n[5] = 2, and wins gates 1, 14, 23, 33, 45 and 49.
                std::array<int, 7> n{};
                ++n[a], ++n[b], ++n[c];
                const bool triple = a == b && b == c;
                for (int g = 1; g <= 50; ++g)
                    ASSERT_EQ(EGateExtension::Match(static_cast<EGate>(g), {a, b, c}), rules[g - 1](n, a + b + c, triple))
                        << SicboGates::GateName(static_cast<EGate>(g)) << " " << a << b << c;
            }
}

TEST(SicboGates, NamedRollsAndOddInput) {
    struct Case {
        EGate gate;
        std::vector<int32_t> dice;
        bool wins;
    };
    // Gate numbers 0 and 51 lie just outside the table and must lose instead of failing. Two or
    // four dice also win nothing, even where the faces would fit the rule, as with 1,1 on Dice_1.
    for (const Case& c : {Case{EGate::Big, {4, 4, 4}, false}, Case{EGate::Small, {1, 1, 1}, false},
                          Case{EGate::Big, {5, 5, 1}, true}, Case{EGate::Double_5, {5, 5, 1}, true},
                          Case{EGate::Pair_15, {5, 5, 1}, true}, Case{EGate::Sum_11, {5, 5, 1}, true},
                          Case{EGate::Pair_56, {5, 5, 1}, false}, Case{static_cast<EGate>(0), {1, 2, 3}, false},
                          Case{static_cast<EGate>(51), {1, 1, 1}, false}, Case{EGate::Dice_1, {1, 1}, false},
                          Case{EGate::Any_Triple, {2, 2, 2, 2}, false}})
        EXPECT_EQ(EGateExtension::Match(c.gate, c.dice), c.wins) << SicboGates::GateName(c.gate);
}

TEST(SicboGates, TheTableListsFiftyGatesWithTheirPayoutsAndLimits) {
    const auto rows = SicboCasinoConfigBetGate::Init();
    ASSERT_EQ(rows.size(), 50u);
    // Index i belongs to gate i + 1. The sums run from index 15 to 28 and mirror each other: s and
    // 21 - s pay the same, 62 for both 4 and 17.
    const int multi[50] = {1,  1,  180, 180, 180, 180, 180, 180, 31, 11, 11, 11, 11, 11, 11, 62, 31,
                           18, 12, 8,   7,   6,   6,   7,   8,   12, 18, 31, 62, 6,  6,  6,  6,  6,
                           6,  6,  6,   6,   6,   6,   6,   6,   6,  6,  1,  1,  1,  1,  1,  1};
    // Limits are multiples of the room's value: 50 on Sum_4 in a room of 1,000 is shown as 50.000.
    const int max[50] = {200, 200, 30, 30, 30, 30, 30, 30, 30, 100, 100, 100, 100, 100, 100, 50,  50,
                         50,  50,  50, 50, 50, 50, 50, 50, 50, 50,  50,  50,  50,  50,  50,  50,  50,
                         50,  50,  50, 50, 50, 50, 50, 50, 50, 50,  100, 100, 100, 100, 100, 100};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows must stay in gate order without gaps, since the two arrays above are matched by
        // position.
        EXPECT_EQ(static_cast<int>(rows[i].gate), static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i].multi, multi[i]) << i + 1;
        EXPECT_EQ(rows[i].max, max[i]) << i + 1;
    }
    EXPECT_EQ(rows[0].name, "Đặt Tài");
    EXPECT_EQ(rows[1].name, "Đặt Xỉu");
    EXPECT_EQ(rows[4].name, "Đặt Tổ hợp xúc xắc 3,3,3");
    EXPECT_EQ(rows[8].name, "Đặt Tổ hợp xúc xắc bộ 3 giống nhau bất kỳ");
    EXPECT_EQ(rows[12].name, "Đặt Tổ hợp xúc xắc 4,4");
    EXPECT_EQ(rows[15].name, "Đặt Tổng xúc xắc bằng 4");
    EXPECT_EQ(rows[36].name, "Đặt Tổ hợp xúc xắc 2,5");
    EXPECT_EQ(rows[43].name, "Đặt Tổ hợp xúc xắc 5,6");
    EXPECT_EQ(rows[49].name, "Đặt Điểm 6 xuất hiện trên xúc xắc");
}

TEST(SicboGates, PlacesNameEveryGateOnItsPanel) {
    // Places is indexed by gate number minus one, so index 32 is gate 33.
    ASSERT_EQ(SicboGates::Places.size(), 50u);
    EXPECT_STREQ(SicboGates::Places[0].name, "Gate_Big");
    EXPECT_STREQ(SicboGates::Places[32].name, "Gate_Pair_15");
    EXPECT_TRUE(SicboGates::OnNormalPanel(EGate::Sum_4));
    EXPECT_TRUE(SicboGates::OnNormalPanel(EGate::Dice_6));
    EXPECT_FALSE(SicboGates::OnNormalPanel(EGate::Pair_12));
    EXPECT_FALSE(SicboGates::OnNormalPanel(EGate::Triple_1));
}

}  // namespace
