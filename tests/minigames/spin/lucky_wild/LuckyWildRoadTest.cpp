// The Lucky Wild road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/luckywild.txt): sign in, download and open the window from the launcher,
// open its ranking and history, set speed x3, spin once, choose auto 10 and close the window.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

class LuckyWildRoad : public Platform::Testing::DemoRoadFixture {
protected:
    LuckyWildRoad() : DemoRoadFixture("luckywild") {}
};

TEST_F(LuckyWildRoad, OpenSpinAtSpeedThreeAndAutoSpinHiddenThroughTheRealProgram) {
    auto dumps = Run("luckywild.txt", 150);
    ASSERT_EQ(dumps.size(), 5u) << output;
    // Opened from the launcher: the default board and the jackpot of stake 1.
    EXPECT_NE(dumps[0].find("[LuckyWildManager gold, stake 1, speed 1, jackpot 5.000.000"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("symbols 1,2,3,4,5,6,7,1,2, multipliers none"), std::string::npos) << dumps[0];
    // The ranking and the history, each drawn from its answer, the spinner gone with it.
    EXPECT_NE(dumps[1].find("TxtRankName [Text \"player01\\n"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[2].find("TxtHistorySession [Text \"9101\\n"), std::string::npos) << dumps[2];
    for (size_t list : {1, 2}) EXPECT_EQ(dumps[list].find("spinning]"), std::string::npos) << dumps[list];
    // One spin at x3: the symbols, the two multipliers on the middle row's wilds, the win and the balance.
    EXPECT_NE(dumps[3].find("speed 3"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("symbols 3,5,6,1,2,1,4,7,2, multipliers 2x 3x"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("TxtWinValue [Text \"12.000\""), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("TxtSession [Text \"#9101\""), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("2.511.000"), std::string::npos) << dumps[3];
    // Auto 10 chosen, then the window closed: the hidden window asks the other nine spins 4 s apart, then none.
    auto spins = hubs->Invocations("LWSpin", "/miniGameHub");
    ASSERT_EQ(spins.size(), 11u);  // the spin by hand and the ten of auto spin
    for (const auto& s : spins) EXPECT_EQ(s.arguments.dump(), "[1,1,1]");
    EXPECT_GE(hubs->Invocations("LWHide", "/miniGameHub").size(), 1u);
    // The header ends on the last spin's balance, the one the account's books give.
    EXPECT_NE(dumps[4].find("TxtNumberSao [Text \"2.531.000\""), std::string::npos) << dumps[4];
}

}  // namespace
