// The `portal` program plays the Gold Kingdom road of the demo against the sandbox: sign in, the
// tile, the room screen with its jackpots, room 2, a win shown line by line, trial play, back to
// the rooms and to the lobby.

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

}  // namespace
