// The trial simulation on its own: the gate rates as exact decimal text, balance, prize, dump
// counter and step sequences with scripted and seeded draws, banking, the jackpot and refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

#include "PredictFixture.h"

namespace PredictTest {
namespace {

using Strings = std::vector<std::string>;

class TrialPlayTest : public PredictFixture {
protected:
    void SetUp() override {
        PredictFixture::SetUp();
        trial = Platform::GameObject::Create("Trial")->AddComponent<DiroTrialPlay>();
        Step();  // starts: balance 10,000,000, jackpot 2,000,000, a fresh game
        trial->SetPicker([this](const std::vector<int32_t>& pool) -> size_t {
            if (script.empty()) return 0;
            const int32_t wanted = script.front();
            script.pop_front();
            auto it = std::find(pool.begin(), pool.end(), wanted);
            EXPECT_NE(it, pool.end()) << wanted << " is not in the pool";
            return it == pool.end() ? 0 : static_cast<size_t>(it - pool.begin());
        });
    }
    Predict::GamePlayer Bet(int32_t betType, int32_t location, std::initializer_list<int32_t> draws = {}) {
        script.insert(script.end(), draws);
        return trial->Bet(betType, location);
    }
    static Strings Rates(const std::vector<LocationInfo>& gates) {
        Strings out;
        for (const auto& g : gates) out.push_back(g.Rate.ToString());
        return out;
    }

    DiroTrialPlay* trial = nullptr;
    std::deque<int32_t> script;
};

TEST_F(TrialPlayTest, GateRatesAreExactDecimalTextAfterTheDraw) {
    struct Row {
        int32_t first;
        Strings rates;
    };
    const Row rows[] = {
        {24, {"1.900", "1.982", "2.849", "3.039", "2.849", "5.699", "5.699", "5.699", "5.699", "6.513", "5.699"}},
        {48, {"0", "0.97", "2.849", "3.039", "2.849", "0", "0", "0", "2.849", "3.039", "2.849"}},
        {1, {"0.97", "0", "3.039", "2.849", "2.849", "3.039", "2.849", "2.849", "0", "0", "0"}},
    };
    for (const Row& row : rows) {
        trial->InitNewGame();
        const auto reply = Bet(0, 0, {row.first});
        ASSERT_TRUE(reply.SpinData);
        EXPECT_EQ(reply.SpinData->Number, row.first);
        EXPECT_EQ(Rates(reply.Locations), row.rates) << "after " << row.first;
        ASSERT_EQ(reply.Locations.size(), 11u);
        EXPECT_EQ(reply.Locations[6].LocationID, 7);
    }
    EXPECT_EQ(DiroTrialPlay::Rate(0, 47).ToString(), "0");
    EXPECT_EQ(DiroTrialPlay::Rate(24, 48).ToString(), "1.94");  // exact quotients keep their own scale
    EXPECT_EQ(DiroTrialPlay::Rate(1, 1).ToString(), "0.97");
}

TEST_F(TrialPlayTest, StartWinLossAndFinishMoveTheBalancePrizeStepAndDumpCounter) {
    auto r = Bet(0, 0, {24});
    EXPECT_EQ(r.Account.GoldBalance, 9'900'000);
    EXPECT_EQ(r.BetValue, 100'000);
    EXPECT_EQ(r.SpinData->PrizeValue, 100'000);
    EXPECT_EQ(r.SpinData->DumpCart, 5);
    EXPECT_EQ(r.SpinData->Step, 1);

    r = Bet(1, 1, {30});  // up at 1.900
    EXPECT_EQ(r.SpinData->PrizeValue, 190'000);
    EXPECT_EQ(r.Account.GoldBalance, 10'090'000);
    EXPECT_EQ(r.SpinData->Step, 2);
    EXPECT_EQ(r.SpinData->DumpCart, 1);

    // Four more wins bring the counter back to 5, where it stays.
    std::vector<int32_t> dumps;
    for (int32_t n : {31, 32, 33, 34, 35}) dumps.push_back(Bet(1, 1, {n}).SpinData->DumpCart);
    EXPECT_EQ(dumps, (std::vector<int32_t>{2, 3, 4, 5, 5}));
    const int64_t prize = trial->Prize(), balance = trial->_balance;
    EXPECT_EQ(balance, 9'900'000 + prize);  // the balance holds the prize at stake

    // A dump draws the number the next prediction is judged against and empties the counter.
    r = Bet(2, 0, {2});
    EXPECT_EQ(r.SpinData->Number, 2);
    EXPECT_EQ(r.SpinData->DumpCart, 0);
    EXPECT_EQ(trial->CurrentNumber(), 2);
    EXPECT_EQ(r.SpinData->PrizeValue, prize);

    // A later loss takes the credited prize back.
    r = Bet(1, 2, {1});  // down from 2: wins
    ASSERT_GT(r.SpinData->PrizeValue, 0);
    r = Bet(1, 2, {40});  // down from 1: lost
    EXPECT_EQ(r.SpinData->PrizeValue, 0);
    EXPECT_EQ(r.Account.GoldBalance, 9'900'000);

    // A lost first prediction: 100,000 below the balance before the start.
    trial->InitNewGame();
    Bet(0, 0, {10});
    r = Bet(1, 1, {5});
    EXPECT_EQ(r.SpinData->PrizeValue, 0);
    EXPECT_EQ(r.Account.GoldBalance, 9'800'000);

    // Finish without a jackpot changes nothing; the reply has an empty gate list and no number.
    trial->InitNewGame();
    Bet(0, 0, {10});
    Bet(1, 1, {20});
    const int64_t before = trial->_balance;
    r = Bet(4, 0);
    EXPECT_EQ(r.Account.GoldBalance, before);
    EXPECT_TRUE(r.Locations.empty());
    EXPECT_EQ(r.SpinData->Number, 0);
}

TEST_F(TrialPlayTest, BankingHalvesThenFinishingPaysTheJackpotOnlyOnce) {
    // Bank half of an odd prize 2k + 1: prize k, banked k.
    Bet(0, 0, {24});
    Bet(1, 1, {30});  // 190,000
    Bet(1, 1, {40});  // up from 30 at 2.479
    ASSERT_EQ(trial->Prize(), 471'010);
    trial->InitNewGame();
    Bet(0, 0, {24});
    trial->Bet(3, 0);  // 100,000 -> 50,000 / 50,000
    Bet(1, 6, {25});   // red up at 5.699: 284,950
    ASSERT_EQ(trial->Prize(), 284'950);
    Bet(1, 1, {26});   // up from 25 at 1.940: 552,803
    ASSERT_EQ(trial->Prize() % 2, 1) << trial->Prize();
    const int64_t odd = trial->Prize(), banked = trial->SafeBet();
    auto r = trial->Bet(3, 0);
    EXPECT_EQ(r.SpinData->PrizeValue, odd / 2);
    EXPECT_EQ(r.SpinData->SafeBet, banked + odd / 2);
    EXPECT_TRUE(r.Locations.empty());
    EXPECT_EQ(r.SpinData->Number, 0);

    // The banked halves are in the balance already: finish adds nothing more.
    const int64_t before = trial->_balance;
    r = trial->Bet(4, 0);
    EXPECT_EQ(r.Account.GoldBalance, before);

    // The jackpot: a won prediction with 200 points and 3 colours; banked 50,000 first, then the
    // finish raises the balance by the jackpot only.
    trial->InitNewGame();
    Bet(0, 0, {48});
    trial->Bet(3, 0);
    int jackpots = 0;
    for (int32_t n : {46, 43, 40}) jackpots += Bet(1, 9, {n}).SpinData->JackPotStatus == 1;  // red down x3
    EXPECT_EQ(trial->TotalPoint(), 177);
    EXPECT_EQ(jackpots, 0);
    r = Bet(1, 2, {37});  // 214 points, 3 colours
    EXPECT_EQ(r.SpinData->JackPotStatus, 1);
    EXPECT_EQ(r.SpinData->JackPotPrizeValue, 2'000'000);
    EXPECT_EQ(r.SpinData->SafeBet, 50'000 + 2'000'000);
    r = Bet(1, 2, {34});
    EXPECT_EQ(r.SpinData->JackPotStatus, 0);  // once per game
    EXPECT_EQ(r.SpinData->SafeBet, 2'050'000);
    const int64_t held = trial->_balance;
    r = trial->Bet(4, 0);
    EXPECT_EQ(r.Account.GoldBalance, held + 2'000'000);

    // A new game keeps balance and jackpot and drops the safe amount unpaid.
    trial->InitNewGame();
    EXPECT_EQ(trial->SafeBet(), 0);
    EXPECT_EQ(trial->_balance, held + 2'000'000);
    EXPECT_EQ(trial->_jackpot, 2'000'000);
}

TEST_F(TrialPlayTest, RefusesWhatItCannotPlayAndCountsOnlyWonColourGates) {
    // A prediction before a start: nothing drawn or changed.
    auto r = Bet(1, 1);
    EXPECT_TRUE(r.Locations.empty());
    EXPECT_EQ(r.SpinData->Number, 0);
    EXPECT_EQ(trial->PoolSize(), 48u);
    EXPECT_EQ(r.Account.GoldBalance, 10'000'000);
    // A bet type outside 0..4 changes nothing; a gate outside 1..11 is a lost prediction.
    Bet(0, 0, {24});
    r = Bet(7, 0);
    EXPECT_TRUE(r.Locations.empty());
    EXPECT_EQ(trial->PoolSize(), 47u);
    r = Bet(1, 12, {30});
    EXPECT_EQ(r.SpinData->PrizeValue, 0);
    EXPECT_EQ(trial->ColorCount(), 0);
    // Colours count only for won colour gates; up and down never count.
    trial->InitNewGame();
    Bet(0, 0, {24});
    Bet(1, 1, {30});  // up: no colour
    Bet(1, 3, {31});  // red: won
    Bet(1, 5, {33});  // yellow: lost (33 is green)
    EXPECT_EQ(trial->ColorCount(), 1);

    // After 48 draws the pool is empty: a draw is refused and the reply has no gates.
    trial->InitNewGame();
    Bet(0, 0, {1});
    for (int32_t n = 2; n <= 48; ++n) Bet(2, 0, {n});
    EXPECT_EQ(trial->PoolSize(), 0u);
    r = Bet(1, 2);
    EXPECT_TRUE(r.Locations.empty());
    EXPECT_EQ(r.SpinData->Number, 0);
    r = Bet(2, 0);
    EXPECT_TRUE(r.Locations.empty());
    EXPECT_EQ(trial->TotalPoint(), 48 * 49 / 2);
}

TEST_F(TrialPlayTest, AWinStreakPastTwoToTheThirtyOneStaysPositive) {
    // Red after red: the rate grows as the reds run out (3.039 up to 32.010).
    Bet(0, 0, {1});
    int64_t last = 0;
    for (int32_t n = 4; n <= 46; n += 3) {
        const auto r = Bet(1, 3, {n});
        ASSERT_GT(r.SpinData->PrizeValue, last) << n;
        last = r.SpinData->PrizeValue;
    }
    EXPECT_EQ(last, 47'597'419'915'840'953);
    EXPECT_EQ(trial->_balance, 9'900'000 + last);
}

TEST_F(TrialPlayTest, ASeededSourceDrawsEveryNumberOnce) {
    std::mt19937 random(7);
    trial->SetPicker([&](const std::vector<int32_t>& pool) {
        return std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random);
    });
    std::vector<int32_t> drawn{trial->Bet(0, 0).SpinData->Number};
    while (trial->PoolSize() > 0) drawn.push_back(trial->Bet(2, 0).SpinData->Number);
    std::sort(drawn.begin(), drawn.end());
    for (int32_t n = 1; n <= 48; ++n) EXPECT_EQ(drawn[n - 1], n);
}

}  // namespace
}  // namespace PredictTest
