// The `portal` program on fish game A's question and clock roads, as
// `scripts/run.sh sandbox/scenarios/demo/fish-a-questions.txt` and `fish-a-clock.txt` run them:
// each yes/no question opened and answered (leaving the game, the lucky box, leaving the table,
// reconnecting, buying more gems), the reconnect answered with the table's state alone ending its
// loading panel; and a battle whose server clock runs an hour ahead counting down from its start.
#include <gtest/gtest.h>

#include <iostream>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

using Platform::Testing::DumpExpect;

TEST(FishAQuestionsRoad, EachQuestionOpensAndIsAnsweredAndTheReconnectEndsItsLoading) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-a-questions.txt", 170));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 7u) << road.run.out;
    for (size_t i = 0; i < dumps.size(); ++i) std::cout << "---- dump " << i << "\n" << dumps[i];
    const DumpExpect expectations[] = {
        {0, "[ConfirmPopup question: Do you want to leave the game?]", true},
        {1, "[ConfirmPopup question: Open the lucky box?]", true},
        {2, "[ConfirmPopup question: Do you want to leave the room?]", true},
        {3, "[ConfirmPopup question: You were disconnected. Reconnect?]", true},
        // Back at the table from its state alone: no loading panel, no question.
        {4, "ScreenManager screen layer: IN_GAME_SCREEN", true},
        {4, "LoadingPanel", false},
        {4, "[ConfirmPopup question:", false},
        {5, "[ConfirmPopup question: You do not have enough gems for this room.]", true},
        {6, "ScreenManager screen layer: MENU_SCREEN", true},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
}

TEST(FishAClockRoad, ABattleCountsDownFromItsStartWithTheServerClockAnHourAhead) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-a-clock.txt", 150));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 3u) << road.run.out;
    for (size_t i = 0; i < dumps.size(); ++i) std::cout << "---- dump " << i << "\n" << dumps[i];
    // Two seconds or so into the 60 s match (a slow machine may take a few more).
    const std::string board = Platform::Testing::DumpBlock(dumps[0], "BattleTime");
    bool counting = false;
    for (int left = 50; left <= 59; ++left)
        counting = counting || board.find("[Text \"" + std::to_string(left) + "\"]") != std::string::npos;
    EXPECT_TRUE(counting) << dumps[0];
    const DumpExpect expectations[] = {
        {0, "ScreenManager screen layer: IN_GAME_SCREEN", true},
        {1, "end of battle: 2 result(s)", true},
        {2, "ScreenManager screen layer: MENU_SCREEN", true},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
}

#endif

}  // namespace
