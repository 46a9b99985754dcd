// The Hi-Lo roads of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/hilo.txt): sign in, download and open the window from the launcher, start
// a turn, press higher, collect, then the history, the top winners and the event ranking; and the
// rebuild of a turn the server reports running when the window opens.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }

class HiLoRoad : public Platform::Testing::DemoRoadFixture {
protected:
    HiLoRoad() : DemoRoadFixture("hilo") {}
};

TEST_F(HiLoRoad, StartHigherCollectAndThePanelsThroughTheRealProgram) {
    auto dumps = Run("hilo.txt");
    ASSERT_EQ(dumps.size(), 7u) << output;
    // Opened idle at the lowest gold stake, the jackpot counted up.
    EXPECT_TRUE(Has(dumps[0], "[MiniGameHub connected, last game 105]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "txtJackPotValue [Text \"820.000\"")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "gold, stake 1, step 0")) << dumps[0];
    // The first card with its pays and the running timer; the stake off and the prize back on.
    EXPECT_TRUE(Has(dumps[1], "step 1, prize 1.000, cards [7♣]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "txtValueGetBetUp [Text \"1.150\"")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "txtValueGetBetDown [Text \"3.500\"")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "txtTimer [Text \"01:5")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "txtTurnId [Text \"#7001\"")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtNumberSao [Text \"2.500.000\"")) << dumps[1];
    // Higher won: the second card, the prize and the header balance.
    EXPECT_TRUE(Has(dumps[2], "step 2, prize 1.150, cards [7♣ J♦]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "txtValueGetBetUp [Text \"4.025\"")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "txtValueGetBetDown [Text \"1.322\"")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "TxtNumberSao [Text \"2.500.150\"")) << dumps[2];
    // Collected: the prize float and the collect sentence.
    EXPECT_TRUE(Has(dumps[3], "txtPrize [Text \"+ 1.150\"")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "You collected 1.150 Zul 2 steps")) << dumps[3];
    // The panels.
    EXPECT_TRUE(Has(dumps[4], "[HistoryMiniGame gold, page 1 of 1, 3 records]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "Result [Text \"J♦\"")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "Gate [Text \"High\"")) << dumps[4];
    EXPECT_TRUE(Has(dumps[5], "[RankMiniGame gold, page 1 of 1, 2 winners]")) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], "Bet [Text \"500k\"")) << dumps[5];
    EXPECT_TRUE(Has(dumps[6], "[HiloBXHEvent day, date ")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "txtCard [Text \"A♠ A♣ A♦ A♥\"")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "txtTime [Text \"19:12:40\"")) << dumps[6];
    // What the hub heard: start, higher and collect with the window's money kind and stake.
    auto bets = hubs->Invocations("SetBetHiLo", "/miniGameHub");
    ASSERT_EQ(bets.size(), 3u);
    EXPECT_EQ(bets[0].arguments.dump(), "[1,1,0,0,1]");
    EXPECT_EQ(bets[1].arguments.dump(), "[1,1,1,1,1]");
    EXPECT_EQ(bets[2].arguments.dump(), "[1,1,2,1,1]");
    EXPECT_GE(hubs->Invocations("HideHiLo", "/miniGameHub").size(), 1u);
}

// The mini-game hub reports a turn running at its second card.
class HiLoRebuildRoad : public Platform::Testing::DemoRoadFixture {
protected:
    HiLoRebuildRoad() : DemoRoadFixture("hilo-rebuild", "hilo-running.json") {}
};

TEST_F(HiLoRebuildRoad, ARunningTurnIsRebuiltAndPlayedOn) {
    auto dumps = Run("hilo-rebuild.txt");
    ASSERT_EQ(dumps.size(), 3u) << output;
    // Rebuilt: both cards, the prize, the pays, the turn id without "#", collect usable.
    EXPECT_TRUE(Has(dumps[0], "step 2, prize 1.150, cards [7♣ J♦]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "txtTurnId [Text \"7002\"")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "txtValueGetBetUp [Text \"4.025\"")) << dumps[0];
    // Higher risks the stake level's stake (1.000), then the prize comes on.
    EXPECT_TRUE(Has(dumps[1], "step 3, prize 4.025, cards [7♣ J♦ Q♥]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "txtTurnId [Text \"#7002\"")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtNumberSao [Text \"2.503.025\"")) << dumps[1];
    EXPECT_TRUE(Has(dumps[2], "You collected 4.025 Zul 3 steps")) << dumps[2];
}

}  // namespace
