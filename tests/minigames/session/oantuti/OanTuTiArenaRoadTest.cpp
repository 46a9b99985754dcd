// The Oan Tu Ti arena road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/oantuti-arena.txt): the arena rooms and stepping, joining for the
// stake, two duels played with paper beside the opponent's statistics, the arena won with its
// prize, the arena panel 10 s later and the arena ranking.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }

class OanTuTiArenaRoad : public Platform::Testing::DemoRoadFixture {
protected:
    OanTuTiArenaRoad() : DemoRoadFixture("oantuti-arena") {}
};

TEST_F(OanTuTiArenaRoad, AnArenaIsJoinedPlayedAndWonThroughTheRealProgram) {
    auto dumps = Run("oantuti-arena.txt", 150);
    ASSERT_EQ(dumps.size(), 7u) << output;
    // Room 1 of three, taking players.
    EXPECT_TRUE(Has(dumps[0], "[OanTuTiArenaRoomManager gold arena room 1 of 3, stake 10.000, not joined]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtSessionID [Text \"#3001\"]"));
    EXPECT_TRUE(Has(dumps[0], "TxtBetValueRoom [Text \"10K\"]"));
    EXPECT_TRUE(Has(dumps[0], "TxtRoundInformation [Text \"2\"]"));
    EXPECT_TRUE(Has(dumps[1], "TxtSessionID [Text \"#3002\"]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtBetValueRoom [Text \"50K\"]"));
    // Joined: the stake is gone, the player waits for the arena.
    EXPECT_TRUE(Has(dumps[2], "balance 2.490.000 gold")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "arena room 1 of 3, stake 10.000, waiting]"));
    // A duel: the opponent's statistics, ten of its twelve latest choices.
    EXPECT_TRUE(Has(dumps[3], "[OanTuTiSoiCau statistics of 3003:7]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "Result9 [Image sprite=ott_latest_rock]"));
    EXPECT_FALSE(Has(dumps[3], "Result10"));
    EXPECT_TRUE(Has(dumps[3], "Result0 [Image sprite=ott_current_rock]"));
    // The arena won: its prize credited.
    EXPECT_TRUE(Has(dumps[4], "TxtPrize [Text \"30.000\"]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "balance 2.520.000 gold"));
    // Ten seconds later: the arena panel with the next arena.
    EXPECT_FALSE(Has(dumps[5], "FinishArena [Image")) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], "not joined]"));
    EXPECT_TRUE(Has(dumps[5], "TxtSessionID [Text \"#3004\"]"));
    // The arena ranking.
    EXPECT_TRUE(Has(dumps[6], "TxtHeaderTotalWin [Text \"CÚP THẮNG\"]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "[OanTuTiBXH 1 rows]"));
    auto args = [&](const std::string& method) {
        std::vector<std::string> out;
        for (auto& m : hubs->Invocations(method, "/miniGameHub")) out.push_back(m.arguments.dump());
        return out;
    };
    EXPECT_EQ(args("OttJoinRoom"), (std::vector<std::string>{"[1,2,1,1]"}));
    EXPECT_EQ(args("OttPlay"), (std::vector<std::string>{"[1,2,2]", "[1,2,2]"}));
}

}  // namespace
