// The `portal` program plays the Gold Kingdom roads of the demo against the sandbox: sign in, the
// tile, the room screen with its jackpots, room 2, a win shown line by line, trial play, back to
// the rooms and to the lobby; and room 1's bonus game, free spins, pay lines and statistics.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

class KingdomRoad : public Platform::Testing::DemoRoadFixture {
protected:
    KingdomRoad() : DemoRoadFixture("kingdom", {{"chat.json", "/chatHub"}, {"kingdom.json", "/kingdom/gamehub"}}) {}
    static bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }
};

TEST_F(KingdomRoad, PicksARoomShowsTheWinningLinesAndPlaysATrialSpin) {
    const auto dumps = Run("kingdom.txt");
    ASSERT_EQ(dumps.size(), 7u) << output;
    // The room screen: three jackpots, and room 3's in the header.
    EXPECT_TRUE(Has(dumps[0], "[KingdomHub connected]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtJackpot1 [TextNumberHelper value=1250000] [Text \"1.250.000\"]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtJackpot2 [TextNumberHelper value=6400000] [Text \"6.400.000\"]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtJackpot3 [TextNumberHelper value=48000000] [Text \"48.000.000\"]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtJackpot [TextNumberHelper value=48000000] [Text \"48.000.000\"]")) << dumps[0];
    // Room 2: its bet, all twenty lines, the balance of the join.
    EXPECT_TRUE(Has(dumps[1], "TxtBetValue [Text \"1.000\"]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtTotalBet [Text \"20.000\"]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtBalance [TextNumberHelper value=2500000] [Text \"2.500.000\"]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "[MenuManager real lines=20 bet=1000]")) << dumps[1];
    // The win display: the first line, then the second; then the prize and the balance.
    EXPECT_TRUE(Has(dumps[2], "[DrawLine lines shown [1]]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "TxtMaPhien [Text \"#80001\"]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[3], "[DrawLine lines shown [2]]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[4], "[DrawLine lines shown []]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "TxtWin [Text \"30.000\"]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "TxtBalance [TextNumberHelper value=2510000] [Text \"2.510.000\"]")) << dumps[4];
    // Trial play: a canned result on the trial balance (a win of 25.000 or a loss, stake 20.000).
    const bool won = Has(dumps[5], "trial balance=10.005.000"), lost = Has(dumps[5], "trial balance=9.980.000");
    EXPECT_TRUE(won || lost) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], won ? "[Text \"10.005.000\"]" : "[Text \"9.980.000\"]")) << dumps[5];
    // Back to the rooms: real play and the real balance.
    EXPECT_TRUE(Has(dumps[6], "[MenuManager real")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "TxtBalance [TextNumberHelper value=2510000] [Text \"2.510.000\"]")) << dumps[6];
    // One real spin on room 2's twenty lines; the trial spin sent nothing.
    const auto spins = hubs->Invocations("Spin", "/kingdom/gamehub");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].arguments[0]["RoomID"], 2);
    EXPECT_EQ(spins[0].arguments[0]["Lines"], "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
    const auto jackpot = hubs->Invocations("GetJackpot", "/kingdom/gamehub");
    ASSERT_EQ(jackpot.size(), 1u);
    EXPECT_EQ(jackpot[0].arguments[0]["RoomID"], 1000);
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(output.find(secret), std::string::npos) << secret;
}

TEST_F(KingdomRoad, PlaysABonusAndFreeSpinsPicksLinesAndOpensTheStatistics) {
    const auto dumps = Run("kingdom-bonus.txt", 150);
    ASSERT_EQ(dumps.size(), 7u) << output.substr(0, 4000);
    // The board of the bonus spin: thirty closed items, ten turns at 1X.
    EXPECT_TRUE(Has(dumps[0], "[BonusManager turns=10 multiplier=1 step=0/5 total=0]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtSession [Text \"#80004\"]")) << dumps[0];
    for (const char* item : {"Item0 [Image sprite=none] [Button interactable] [BonusItemObject closed]",
                             "Item29 [Image sprite=none] [Button interactable] [BonusItemObject closed]"})
        EXPECT_TRUE(Has(dumps[0], item)) << dumps[0];
    // A key (2X), a pick left open, and quick play: the sum of every step.
    EXPECT_TRUE(Has(dumps[1], "[BonusManager turns=10 multiplier=2 step=1/5 total=9.000 pick result]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "[BonusItemObject key]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "[BonusItemObject pick]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtTotalPrizeValue [Text \"9.000\"]")) << dumps[1];
    // Closed: the spin's balance of 2.508.000 and the 9.000, once.
    EXPECT_TRUE(Has(dumps[2], "[BonusManager closed]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "TxtBalance [TextNumberHelper value=2517000] [Text \"2.517.000\"]")) << dumps[2];
    // Three free spins: a loss, 120.000 and 30.000.
    EXPECT_TRUE(Has(dumps[3], "[FreeSpinManager panel left=0 result played=3 won=150.000]")) << dumps[3];
    // Even lines.
    EXPECT_TRUE(Has(dumps[4], "[SelectLinesManager lines=10 chosen \"2,4,6,8,10,12,14,16,18,20\"]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "TxtLineNumber [Text \"10\"]")) << dumps[4];
    // The history's second page of three rows.
    EXPECT_TRUE(Has(dumps[5], "[StatisticManager history page=2 rows=3 detail=0]")) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], "TxtResult [Text \"1 lines\"]")) << dumps[5];
    // The jackpot's detail (lines 3 and 7) and its replay 4 s after the tap: totals and lines.
    EXPECT_TRUE(Has(dumps[6], "[StatisticManager jackpots page=1 rows=1 detail=2]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "TxtLine [Text \"7\"]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "TxtWin [Text \"600.000\"]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "[ReplayJackpotManager loaded room=2 jackpot lines=2 prize=1.205.000]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "[ReplayDrawLine lines shown [3 7]]")) << dumps[6];
    // One bonus call; the win, the bonus, the award and three free spins.
    const auto bonus = hubs->Invocations("PlayBonusGame", "/kingdom/gamehub");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].arguments[0]["RoomID"], 1);
    EXPECT_EQ(hubs->Invocations("Spin", "/kingdom/gamehub").size(), 6u);
}

}  // namespace
