// The `portal` program on fish game A's lobby road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-a-lobby.txt` runs it: the normal rooms with their
// jackpots, the battle page's tier 1, the waiting room at one player and at two counting down,
// the battle board, the end-of-battle popup, the battle page again after leaving, and a second
// battle that ends in a draw (the sandbox's timers take turns).
#include <gtest/gtest.h>

#include <iostream>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

TEST(FishALobbyRoad, TheWaitingRoomFillsTheBattleEndsAndTheBattlePageReturns) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-a-lobby.txt", 170));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 7u) << road.run.out;
    for (size_t i = 0; i < dumps.size(); ++i) std::cout << "---- dump " << i << "\n" << dumps[i];
    const std::string &one = dumps[1], &two = dumps[2], &board = dumps[3], &end = dumps[4], &lobby = dumps[5],
                      &draw = dumps[6];
    // The normal rooms with the tiers' jackpots (the answer's fourth id is no tier).
    EXPECT_TRUE(Has(dumps[0], "normal rooms")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtJackpot1 [Text \"1.250.000\"]")) << dumps[0];
    EXPECT_TRUE(Has(one, "screen layer: WAITING_ROOM_SCREEN")) << one;
    EXPECT_TRUE(Has(one, "waiting room: 1 player(s), searching")) << one;
    EXPECT_TRUE(Has(one, "#42")) << one;
    EXPECT_TRUE(Has(two, "waiting room: 2 player(s), counting down")) << two;
    EXPECT_TRUE(Has(two, "Shark")) << two;
    EXPECT_TRUE(Has(board, "screen layer: IN_GAME_SCREEN")) << board;
    EXPECT_TRUE(Has(board, "<color=#ffff00ff>")) << board;
    EXPECT_TRUE(Has(end, "end of battle: 2 result(s)")) << end;
    EXPECT_TRUE(Has(end, "+")) << end;
    EXPECT_TRUE(Has(lobby, "screen layer: MENU_SCREEN")) << lobby;
    EXPECT_TRUE(Has(lobby, "battle page")) << lobby;
    // The second battle is a draw: after the coin's flight (it is gone) the two remembered seats
    // show their results.
    EXPECT_TRUE(Has(draw, "end of battle: 2 result(s)")) << draw;
    EXPECT_TRUE(Has(draw, "+900")) << draw;
}

#endif

}  // namespace
