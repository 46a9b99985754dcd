// The `portal` program plays the Ocean road of the demo against the sandbox: sign in, the tile, the
// room screen with its jackpots and the honour ticker, room 1 and its pay-line picker, a win on two
// lines with its frames, a loss, a malformed result, a jackpot with its banner, free spins whose
// first times out, auto spin through a bonus game to a jackpot, and the statistics window.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

class OceanRoad : public Platform::Testing::DemoRoadFixture {
protected:
    OceanRoad() : DemoRoadFixture("ocean", {{"chat.json", "/chatHub"}, {"ocean.json", "/ocean/gamehub"}}) {}
    static bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }
};

TEST_F(OceanRoad, SpinsThroughTheHubsCycleAndOpensTheStatistics) {
    const auto dumps = Run("ocean.txt", 150);
    ASSERT_EQ(dumps.size(), 14u) << output.substr(0, 4000);
    // The room screen before a room: three jackpots, and the ticker from the two honour answers.
    EXPECT_TRUE(Has(dumps[0], "[OceanHub connected]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtJackpot1 [TextNumberHelper value=6000000] [Text \"6.000.000\"]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtJackpot3 [TextNumberHelper value=600000000] [Text \"600.000.000\"]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "[KMXVinhdanhManager moving queued=10")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TK <color=#019908FF>Diver9</color> nổ hũ <color=#FB0767FF>1.000.000 Zul </color>lúc")) << dumps[0];
    // Room 1 joined: twenty lines of 100, the balance of the join; the picker shows the join's lines.
    EXPECT_TRUE(Has(dumps[1], "[MenuManager real room=1 lines=20 bet=100")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtBalance [TextNumberHelper value=2500000] [Text \"2.500.000\"]")) << dumps[1];
    EXPECT_FALSE(Has(dumps[1], "PanelSelectRoom")) << dumps[1];
    EXPECT_TRUE(Has(dumps[2], "[SelectLinesManager lines=20 chosen \"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\"]")) << dumps[2];
    // The win on lines 1 and 5: line 1 with the frames of its cells, the coins, then a loss.
    EXPECT_TRUE(Has(dumps[3], "Reels [SpinManager at rest [2 3 4 6 5 / 1 1 1 4 2 / 7 6 1 3 2]]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "[DrawLine lines shown [1]]")) << dumps[3];
    for (const char* frame : {"      Frame6\n", "      Frame7\n", "      Frame8\n"}) EXPECT_TRUE(Has(dumps[3], frame)) << frame;
    EXPECT_FALSE(Has(dumps[3], "      Frame13\n")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "TxtMaPhien [Text \"#90001\"]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "TxtWin [Text \"5.000\"]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "[EffectManager banners [coins]]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[4], "TxtMaPhien [Text \"#90002\"]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "[DrawLine lines shown []]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "TxtWin [Text \"0\"]")) << dumps[4];
    // The malformed prize text: the message, the reels at rest on a resting grid, the rooms.
    EXPECT_TRUE(Has(dumps[5], "TxtMessage [Text \"An error occurred. Please try again.\"]")) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], "Reels [SpinManager at rest [")) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], "PanelSelectRoom")) << dumps[5];
    EXPECT_FALSE(Has(dumps[5], "#90003")) << dumps[5];
    // The jackpot on line 2 with its banner.
    EXPECT_TRUE(Has(dumps[6], "[DrawLine lines shown [2]]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "TxtWin [Text \"6.000.000\"]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "[EffectManager banners [jackpot coins]]")) << dumps[6];
    // Three free spins: the first's result comes after the time-out sent back to the rooms: its
    // balance and its win are shown in place of the time-out's message.
    EXPECT_TRUE(Has(dumps[7], "sub-game=free spin")) << dumps[7];
    EXPECT_TRUE(Has(dumps[7], "free=2 played=1")) << dumps[7];
    EXPECT_TRUE(Has(dumps[7], "[FreeSpinManager panel left=3]")) << dumps[7];
    EXPECT_TRUE(Has(dumps[8], "TxtMessage [Text \"Your spin's result came late; its win was credited: 400\"]")) << dumps[8];
    EXPECT_TRUE(Has(dumps[8], "TxtBalance [TextNumberHelper value=8495400] [Text \"8.495.400\"]")) << dumps[8];
    EXPECT_TRUE(Has(dumps[8], "PanelSelectRoom")) << dumps[8];
    // Auto spin: the bonus game plays itself, then a jackpot ends the auto spin.
    EXPECT_TRUE(Has(dumps[9], "sub-game=bonus")) << dumps[9];
    EXPECT_TRUE(Has(dumps[9], "[BonusManager running steps=3 turns=10 multiplier=2")) << dumps[9];
    EXPECT_TRUE(Has(dumps[9], "TxtSession [Text \"#90007\"]")) << dumps[9];
    // The board of coffers is up and clickable at once; the multiplier shows as the bare number.
    EXPECT_TRUE(Has(dumps[9], "Item29 [Image sprite=none] [Button interactable] [BonusItemObject closed]")) << dumps[9];
    EXPECT_TRUE(Has(dumps[9], "TxtMultiplier [Text \"2\"]")) << dumps[9];
    EXPECT_TRUE(Has(dumps[10], "TxtMaPhien [Text \"#90008\"]")) << dumps[10];
    EXPECT_TRUE(Has(dumps[10], "[MenuManager real room=1 lines=20 bet=100 auto=1998]")) << dumps[10];
    EXPECT_TRUE(Has(dumps[10], "sub-game=normal")) << dumps[10];
    // The statistics: a full history page and its next, the short second page, a jackpot's detail.
    EXPECT_TRUE(Has(dumps[11], "[StatisticManager history page=1 rows=10")) << dumps[11];
    EXPECT_TRUE(Has(dumps[11], "BtnNext [")) << dumps[11];
    EXPECT_TRUE(Has(dumps[11], "TxtRoom [Text \"Room 100\"]")) << dumps[11];
    EXPECT_TRUE(Has(dumps[11], "TxtResult [Text \"2 lines\"]")) << dumps[11];
    EXPECT_TRUE(Has(dumps[12], "[StatisticManager history page=2 rows=7")) << dumps[12];
    EXPECT_FALSE(Has(dumps[12], "BtnNext [")) << dumps[12];
    EXPECT_TRUE(Has(dumps[13], "[StatisticManager jackpots page=1 rows=1")) << dumps[13];
    const size_t five = dumps[13].find("TxtLine [Text \"5\"]");
    ASSERT_NE(five, std::string::npos) << dumps[13];
    EXPECT_EQ(dumps[13].find("TxtWin [Text \"2.000\"]", five), dumps[13].find("TxtWin", five)) << dumps[13];

    // Eight spins on room 1's twenty lines (the one whose result never came among them); the
    // bonus asked for once.
    const auto spins = hubs->Invocations("Spin", "/ocean/gamehub");
    ASSERT_EQ(spins.size(), 8u);
    for (const auto& spin : spins) EXPECT_EQ(spin.arguments[0]["RoomID"], 1);
    const auto bonus = hubs->Invocations("PlayBonusGame", "/ocean/gamehub");
    ASSERT_EQ(bonus.size(), 1u);
    EXPECT_EQ(bonus[0].arguments[0]["RoomID"], 1);
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(output.find(secret), std::string::npos) << secret;
}

}  // namespace
