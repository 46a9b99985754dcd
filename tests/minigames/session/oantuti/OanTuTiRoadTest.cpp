// The Oan Tu Ti road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/oantuti.txt): sign in, download and open the window from the launcher,
// join room 1, play rock in each of the three hand rounds, then the coin round and the win.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }

class OanTuTiRoad : public Platform::Testing::DemoRoadFixture {
protected:
    OanTuTiRoad() : DemoRoadFixture("oantuti") {}
};

TEST_F(OanTuTiRoad, ASoloMatchPlaysThroughTheRealProgram) {
    auto dumps = Run("oantuti.txt", 120);
    ASSERT_EQ(dumps.size(), 8u) << output;
    // The five gold rooms.
    EXPECT_TRUE(Has(dumps[0], "[OanTuTiManager solo, gold, balance 2.500.000 gold")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtRoomValue [Text \"10K\"]")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtRoomValue [Text \"500K\"]"));
    EXPECT_TRUE(Has(dumps[0], "[OanTuTiSoLoRoomManager gold rooms, 5 listed, room 0]"));
    // The start of round 1 took the stake; the header names the rival.
    EXPECT_TRUE(Has(dumps[1], "balance 2.490.000 gold")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtSession [Text \"#880001\"]"));
    EXPECT_TRUE(Has(dumps[1], "TxtEnemyName [Text \"Rival\"]"));
    EXPECT_TRUE(Has(dumps[1], "TxtMyName [Text \"Tester\"]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtRound [Text \"10.000 ZUL\"]")) << dumps[1];
    // The reveals: rock beats scissors, loses to paper, draws with the rival's automatic rock; a win
    // in green, a loss in red.
    EXPECT_TRUE(Has(dumps[2], "TxtResult [Text \"Win\" color=#2ECC71FF]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "ImgEnemyResult [Image sprite=ott_enemy_scissors]"));
    EXPECT_TRUE(Has(dumps[3], "Text [Text \"Keo ne!\"]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[4], "TxtResult [Text \"Lose\" color=#E74C3CFF]")) << dumps[4];
    EXPECT_TRUE(Has(dumps[5], "TxtResult [Text \"Draw\" color=#FFFFFFFF]")) << dumps[5];
    // The coin round: the player's face-up coin was drawn.
    EXPECT_TRUE(Has(dumps[6], "[OanTuTiRandomGameManager result face up]")) << dumps[6];
    // The win: the prize on the banner and in the balance.
    EXPECT_TRUE(Has(dumps[7], "txtPrize [Text \"19.000\"]")) << dumps[7];
    EXPECT_TRUE(Has(dumps[7], "balance 2.509.000 gold")) << dumps[7];
    auto args = [&](const std::string& method) {
        std::vector<std::string> out;
        for (auto& m : hubs->Invocations(method, "/miniGameHub")) out.push_back(m.arguments.dump());
        return out;
    };
    EXPECT_EQ(args("OttJoinRoom"), (std::vector<std::string>{"[1,1,1,1]"}));
    EXPECT_EQ(args("OttPlay"), (std::vector<std::string>{"[1,1,1]", "[1,1,1]", "[1,1,1]"}));
    EXPECT_FALSE(args("OttEnterMode").empty());
    EXPECT_EQ(args("OttEnterMode").front(), "[1,1,1]");
}

}  // namespace
