// The `portal` program on fish game A's screen-layer road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-a-screens.txt` runs it: the lobby screen with its
// music and no popup, the sound switch stored, the server's command NONE in its popup, and the
// lobby again after OK.
#include <gtest/gtest.h>

#include <iostream>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

bool Has(const std::string& dump, const std::string& part) { return dump.find(part) != std::string::npos; }

TEST(FishAScreensRoad, TheLobbyTheSoundSwitchAndTheServerCommandOnTheRealScreenLayer) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-a-screens.txt", 150));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 4u) << road.run.out;
    for (size_t i = 0; i < dumps.size(); ++i) std::cout << "---- dump " << i << "\n" << dumps[i];
    const std::string &lobby = dumps[0], &sound = dumps[1], &command = dumps[2], &after = dumps[3];
    EXPECT_TRUE(Has(lobby, "screen layer: MENU_SCREEN, no popup")) << lobby;
    EXPECT_TRUE(Has(lobby, "music fish_menu")) << lobby;
    EXPECT_FALSE(Has(lobby, "CommandPopup")) << lobby;
    // One tap on the sound switch: effects off, both switches stored.
    EXPECT_TRUE(Has(sound, "sound off, music on; stored sound 1, music 0")) << sound;
    EXPECT_TRUE(Has(sound, "screen layer: MENU_SCREEN, popup open")) << sound;
    EXPECT_TRUE(Has(command, "The fish server restarts at midnight: your gems stay safe.")) << command;
    EXPECT_TRUE(Has(command, "command NONE, OK closes")) << command;
    EXPECT_TRUE(Has(command, "screen layer: MENU_SCREEN, popup open")) << command;
    EXPECT_TRUE(Has(after, "screen layer: MENU_SCREEN, no popup")) << after;
    EXPECT_FALSE(Has(after, "CommandPopup")) << after;
}

#endif

}  // namespace
