// The Dizuzad rules that need no screen: the big-win threshold, the auto-spin stop conditions,
// the pay-line paths and angles, the up-down selector, the sharing tiers and the stored switches.

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Settings.h"
#include "slots/themes_a/dizuzad/ClientCondition.h"
#include "slots/themes_a/dizuzad/EffectManager.h"
#include "slots/themes_a/dizuzad/NormalGameManager.h"
#include "slots/themes_a/dizuzad/OLPDrawLine.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/engine/TextValueUpDown.h"
#include "support/EngineTest.h"

namespace {

using Dizuzad::Managers::NormalGameManager;
using Dizuzad::Model::ClientConditionConfig;
using Dizuzad::Model::ECondition;
using Dizuzad::Model::SpinData;
using Dizuzad::Model::SpinOutcome;

// Each prize id adds one winning line that repeats the whole prize, so ids {1, 4} give two entries
// whose sum is twice PayLinePrizeValue. The default is a single line with id 1.
SpinData Spin(int64_t prize, int64_t totalBet, int32_t lines, std::vector<int32_t> prizeIds = {1}) {
    SpinData spin;
    spin.PayLinePrizeValue = prize;
    spin.TotalBetValue = totalBet;
    spin.TotalLines = lines;
    for (int32_t id : prizeIds) spin.PrizeLines.push_back({1, id, static_cast<int32_t>(prize), {1, 2, 3}});
    return spin;
}

// The threshold is the bet divided by the lines, times 100, and reaching it is enough: 2,500 / 25
// = 100 a line, so 10,000 is big and 9,999 is not. Zero lines leave nothing to divide by, and a
// zero bet would put the threshold at 0 and let every prize pass, so both must give false.
TEST(DizuzadRules, ABigWinIsAHundredTimesTheWholeBetPerLineOutsideFreeSpins) {
    struct Case {
        const char* what;
        SpinData spin;
        bool freeSpins;
        bool big;
    } cases[] = {
        {"10,000 on 2,500 over 25 lines", Spin(10000, 2500, 25), false, true},
        {"9,999 on 2,500 over 25 lines", Spin(9999, 2500, 25), false, false},
        {"the same prize during free spins", Spin(10000, 2500, 25), true, false},
        {"no lines", Spin(10000, 2500, 0), false, false},
        {"no bet", Spin(10000, 0, 25), false, false},
        // 2,500 over 20 lines is 125 a line, 12,500 needed.
        {"a quotient, not a fraction", Spin(12499, 2500, 20), false, false},
        {"the quotient reached", Spin(12500, 2500, 20), false, true},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalGameManager::IsBigWin(c.spin, c.freeSpins), c.big) << c.what;
    // A prize id of 4 in any position marks the jackpot, however small the prize: 10 is enough
    // here.
    EXPECT_TRUE(NormalGameManager::HasJackpot(Spin(10, 2500, 25, {1, 4})));
    EXPECT_FALSE(NormalGameManager::HasJackpot(Spin(10, 2500, 25, {1, 2, 3})));
}

TEST(DizuzadRules, EachStopConditionHoldsOnItsOwnAndAnUnreadableOneStops) {
    // SpinOutcome takes its figures by address, with null meaning unreadable, so these locals must
    // outlive the table. Its first pointer is the result's balance, which the "at least" condition
    // reads; the second is the shown balance, which the "below" condition reads.
    const int64_t b9999 = 9999, b10000 = 10000, p99999 = 99999, p100000 = 100000;
    auto config = [](std::vector<Dizuzad::Model::ClientConditionModel> list) {
        ClientConditionConfig c;
        c.List = std::move(list);
        return c;
    };
    struct Case {
        const char* what;
        ClientConditionConfig config;
        SpinOutcome spin;
        // A count of reasons, not a flag: prize ids {4, 1, 4} give 2. A BigWin value of 0 falls
        // back to 100 times the bet per line, 1,000 x 100 = 100,000, while a positive value is
        // itself the threshold. Despite its name, BalanceLessOrEqualThan does not hold on an equal
        // balance. Null figures count only when a condition needs them, hence 0 for the empty
        // list.
        int stops;
    } cases[] = {
        {"balance at least, equal", config({{ECondition::BalanceGreaterOrEqualThan, 10000}}), {&b10000, &b10000}, 1},
        {"balance at least, below", config({{ECondition::BalanceGreaterOrEqualThan, 10000}}), {&b9999, &b9999}, 0},
        {"balance below, equal", config({{ECondition::BalanceLessOrEqualThan, 10000}}), {&b10000, &b10000}, 0},
        {"balance below, below", config({{ECondition::BalanceLessOrEqualThan, 10000}}), {&b10000, &b9999}, 1},
        {"big win 0 at 1,000 a line, 100,000", config({{ECondition::BigWin, 0}}), {nullptr, nullptr, &p100000, {}, 1000}, 1},
        {"big win 0 at 1,000 a line, 99,999", config({{ECondition::BigWin, 0}}), {nullptr, nullptr, &p99999, {}, 1000}, 0},
        {"big win of 50,000", config({{ECondition::BigWin, 50000}}), {nullptr, nullptr, &p99999, {}, 1000}, 1},
        {"jackpot, one per jackpot line", config({{ECondition::WinJackpot, 0}}), {nullptr, nullptr, &p99999, {4, 1, 4}, 100}, 2},
        {"jackpot without one", config({{ECondition::WinJackpot, 0}}), {nullptr, nullptr, &p99999, {1}, 100}, 0},
        {"two at once stop twice",
         config({{ECondition::BigWin, 0}, {ECondition::WinJackpot, 0}}), {nullptr, nullptr, &p100000, {4}, 1000}, 2},
        {"only the first of a kind counts",
         config({{ECondition::BigWin, 200000}, {ECondition::BigWin, 0}}), {nullptr, nullptr, &p100000, {}, 1000}, 0},
        // The guard that once was skipped: an unreadable balance stops rather than letting the series run.
        {"unreadable shown balance", config({{ECondition::BalanceLessOrEqualThan, 10000}}), {&b10000, nullptr}, 1},
        {"unreadable result balance", config({{ECondition::BalanceGreaterOrEqualThan, 10000}}), {nullptr, &b9999}, 1},
        {"unreadable prize", config({{ECondition::BigWin, 0}}), {nullptr, nullptr, nullptr, {}, 1000}, 1},
        {"no condition", config({}), {nullptr, nullptr, nullptr, {4}, 1000}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Dizuzad::Model::StopCount(c.config, c.spin), c.stops) << c.what;
}

TEST(DizuzadRules, PayLinePathsCoverEveryLineOnceAndAnglesKeepTheirSign) {
    const auto& paths = Dizuzad::OLPDrawLine::Paths();
    std::set<int> ids;
    for (const auto& path : paths) {
        // Element 0 is the line's id and the rest are cells 1 to 15, so three elements are the
        // least that give a segment to draw. Asserting this first also keeps path[0] from reading
        // an empty vector.
        ASSERT_GE(path.size(), 3u);
        ids.insert(path[0]);
        for (size_t i = 1; i < path.size(); ++i) EXPECT_TRUE(path[i] >= 1 && path[i] <= 15) << path[0];
    }
    // The set collapses repeated ids, so a line listed under another's id would leave fewer than
    // 25.
    EXPECT_EQ(ids.size(), 25u);
    // Index 15 holds id 16: callers look a path up by id - 1, so the order of the table matters.
    // Cells may also run from right to left, as here from reel 4 to reel 1.
    EXPECT_EQ(paths[15], (std::vector<int>{16, 9, 3, 7, 6}));  // the one that starts on reel 4
    using D = Dizuzad::OLPDrawLine;
    // The angle is that of the undirected line: swapping the ends keeps 45 at 45 and -45 at -45
    // instead of turning it by 180 degrees. Two equal points give 0.
    struct Case {
        Platform::Vector3 a, b;
        float angle;
    } cases[] = {
        {{0, 0}, {100, 0}, 0},       {{0, 0}, {100, 100}, 45},   {{0, 100}, {100, 0}, -45},
        {{100, 100}, {0, 0}, 45},    {{100, 0}, {0, 100}, -45},  {{0, 0}, {0, 0}, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(D::LineAngle(c.a, c.b), c.angle, 1e-3) << c.a.x << "," << c.a.y;
    // A 3-4-5 triangle: sides 30 and 40 give length 50, and the position is the midpoint, so y is
    // 40 / 2 = 20.
    EXPECT_FLOAT_EQ(D::LineLength({0, 0}, {30, 40}), 50);
    EXPECT_FLOAT_EQ(D::LinePosition({0, 0}, {30, 40}).y, 20);
}

// For the cases that build game objects or use the shared settings store; the DizuzadRules ones
// call static functions on plain values.
class DizuzadWidgets : public Platform::Testing::EngineTest {};

TEST_F(DizuzadWidgets, TextValueUpDownWrapsBothWaysAndRedrawsItsEntry) {
    auto* go = Platform::GameObject::Create("Bet");
    auto* text = go->AddComponent<Platform::Text>();
    // The selector is handed no Text; it writes to the one on its own object.
    auto* selector = go->AddComponent<TextValueUpDown>();
    selector->baseContent = "x";
    selector->values = {"100", "1.000", "10.000"};
    // Max selects index 2, so the step up wraps to index 0, and the step down after it wraps back
    // to 2.
    selector->setValueMax();
    selector->setValueUp();
    EXPECT_EQ(text->GetText(), "x100");
    selector->setValueDown();
    EXPECT_EQ(selector->curIndex, 2);
    EXPECT_EQ(text->GetText(), "x10.000");
    // A custom value changes only the text; curIndex stays 2, which is why setToCurIndex can bring
    // "x10.000" back.
    selector->setCustomValue("37");
    EXPECT_EQ(text->GetText(), "x37");
    selector->setToCurIndex();
    EXPECT_EQ(text->GetText(), "x10.000");
    selector->setValue(7);  // outside the entries
    EXPECT_EQ(selector->curIndex, 2);
}

// The two defaults differ: sound is off only for "false" and vibration is on only for "true", both
// matched by letter case. A missing or unknown word therefore leaves sound on and vibration off.
TEST_F(DizuzadWidgets, StoredSwitchesAreOffOrOnOnlyForTheirExactWords) {
    Platform::Settings store;
    Platform::Settings::SetShared(&store);
    struct Case {
        const char* stored;
        bool sound, vibrate;
    } cases[] = {{nullptr, true, false}, {"false", false, false}, {"true", true, true},
                 {"False", true, false}, {"TRUE", true, false},  {"", true, false}};
    // The store is not emptied between rows, so the row with nothing stored has to come first.
    for (const auto& c : cases) {
        if (c.stored) {
            store.SetString(Dizuzad::Settings::SoundKey, c.stored);
            store.SetString(Dizuzad::Settings::VibrateKey, c.stored);
        }
        EXPECT_EQ(Dizuzad::Settings::SoundOn(), c.sound) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(Dizuzad::Settings::VibrateOn(), c.vibrate) << (c.stored ? c.stored : "absent");
    }
    // The toggles write the words the readers expect.
    Dizuzad::Settings::SetSound(false);
    Dizuzad::Settings::SetVibrate(true);
    // The keys are spelled out here, unlike above, so changing a key constant, which would orphan
    // choices already stored, fails the test.
    EXPECT_EQ(store.GetString("PlayerSoundOLP"), "false");
    EXPECT_EQ(store.GetString("PlayerVibrateOLP"), "true");
    // The shared pointer refers to a local store, so it must be cleared before that store goes out
    // of scope.
    Platform::Settings::SetShared(nullptr);
}

// On a bet of 100, tier 2 begins at 50,000 (500 times the bet) and tier 3 at 800,000 (8,000
// times). A win of 600,000 on 1,000 is 600 times the bet, so tier 2.
TEST(DizuzadRules, SharingTiersFollowTheBetPerLine) {
    struct Case {
        int64_t win, bet;
        int32_t tier;
    } cases[] = {{49999, 100, 0}, {50000, 100, 2}, {799999, 100, 2}, {800000, 100, 3}, {600000, 1000, 2}};
    for (const auto& c : cases) EXPECT_EQ(Dizuzad::EffectManager::BigWinTier(c.win, c.bet), c.tier) << c.win;
}

}  // namespace
