// The lottery road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/lottery.txt): sign in, download and open the window from the launcher,
// pick a location and the De group, confirm and send a bet, then the results, the player's bets
// and the ranking.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }

class LotteryRoad : public Platform::Testing::DemoRoadFixture {
protected:
    LotteryRoad() : DemoRoadFixture("lottery") {}
};

TEST_F(LotteryRoad, BetResultsHistoryAndRankingThroughTheRealProgram) {
    auto dumps = Run("lottery.txt");
    ASSERT_EQ(dumps.size(), 6u) << output;
    // The current draw: its session and about an hour of betting left.
    EXPECT_TRUE(Has(dumps[0], "TxtSession [Text \"#260305\"")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtHour [Text \"01\"")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtMin [Text \"02\"")) << dumps[0];
    // Location 4 (area 3), De: 10.000 on two numbers, the win at 70.5 times the stake.
    EXPECT_TRUE(Has(dumps[1], "location 23, area 3")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtTotalBet [Text \"<color=#FF008EFF>20.000</color>\"")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtWin [Text \"<color=#FF008EFF>705.000</color>\"")) << dumps[1];
    // The accepted lines.
    EXPECT_TRUE(Has(dumps[2], "<color=yellow>34</color>")) << dumps[2];
    auto posts = server.Requests();
    bool sent = false;
    for (const auto& r : posts)
        if (r.path == "/api/Lottery/SetBet")
            sent = r.body == R"({"CurrencyID":1,"BetType":30,"BetData":"12,34","BetValue":10000,"LocationID":23})";
    EXPECT_TRUE(sent);
    // The northern result, the bets (50 rows of 60, the 15:05 one on a 24-hour clock), the ranking.
    EXPECT_TRUE(Has(dumps[3], "Slot0 [Text \"83721\"")) << dumps[3];
    EXPECT_TRUE(Has(dumps[4], "60 bets, area 0, 50 rows")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "15:05:09")) << dumps[4];
    EXPECT_TRUE(Has(dumps[5], "ranking 1, 10 rows")) << dumps[5];
}

}  // namespace
