// The Mini Poker road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/minipoker.txt): sign in, download and open the window from the launcher,
// spin once, turn auto spin on and close the window, reopen it, then the ranking and the history.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/DemoRoadFixture.h"

namespace {

class MiniPokerRoad : public Platform::Testing::DemoRoadFixture {
protected:
    MiniPokerRoad() : DemoRoadFixture("minipoker") {}
};

TEST_F(MiniPokerRoad, OpenSpinAutoSpinRankingAndHistoryThroughTheRealProgram) {
    auto dumps = Run("minipoker.txt");
    ASSERT_EQ(dumps.size(), 5u) << output;
    // Opened from the launcher over the lobby, the jackpot counted up.
    EXPECT_NE(dumps[0].find("[MiniGameAssetBundle mini game 101 bundle=minipoker ready]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("TxtGoldBalance [Text \"1.500.000\""), std::string::npos) << dumps[0];
    // One spin: the cards, the hand name, the win, the spin number and the header balance.
    EXPECT_NE(dumps[1].find("cards 5♠5♣5♦9♠10♥, hand 7"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("TxtResult [Text \"Three of a kind\""), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("TxtAmount [Text \"+1.500\""), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("TxtSessionId [Text \"#9301\""), std::string::npos);
    EXPECT_NE(dumps[1].find("2.501.400"), std::string::npos);
    // Reopened with auto spin on: the window spins on at the middle stake.
    EXPECT_NE(dumps[2].find("stake 2, auto"), std::string::npos) << dumps[2];
    // The ranking and the history.
    EXPECT_NE(dumps[3].find("[MiniPokerRanking ranking, gold, 11 entries, page 1 of 2]"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[4].find("[MiniPokerRanking history, gold, 2 entries, page 1 of 1]"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("10♠J♠Q♠K♠A♠"), std::string::npos) << dumps[4];
    // Each auto spin wins its stake back: the header ends where the first spin left it, however
    // many auto spins fitted.
    EXPECT_NE(dumps[4].find("TxtNumberSao [Text \"2.501.400\""), std::string::npos) << dumps[4];
    // What the hub heard, exactly: the spin, auto's first, the hidden ticks at 0, 3 and 6 s, then
    // reopened the chain's spin at once and its next after the 3.9 s deal with its win (auto off
    // 5 s in).
    auto spins = hubs->Invocations("Spin", "/miniGameHub");
    ASSERT_EQ(spins.size(), 7u) << output;
    EXPECT_EQ(spins[0].arguments.dump(), "[1,1,1]");
    EXPECT_EQ(spins[1].arguments.dump(), "[1,1,2]");
    EXPECT_GE(hubs->Invocations("HideSlot", "/miniGameHub").size(), 1u);
}

}  // namespace
