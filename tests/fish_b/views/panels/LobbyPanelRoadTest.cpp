// The `portal` program on the Fish B lobby road, as
// `scripts/run.sh sandbox/scenarios/demo/fish-b-lobby.txt` runs it: the lobby's header and polled
// jackpot, the server's exchange confirmation and its close-everything command over the help
// popup, the join from the play button, the way back and the exit question.
#include <gtest/gtest.h>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

TEST(FishBLobbyRoad, HeaderJackpotServerMessagesJoinAndExit) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fish-b-lobby.txt", 150));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 7u) << road.run.out;
    using Expect = Platform::Testing::DumpExpect;
    const Expect expectations[] = {
        // The header while connected and the jackpot, counted up to the service's value.
        {0, "TextGem [Text \"125.000\"]", true},
        {0, "TextMox [Text \"2.500.000\"]", true},
        {0, "PlayerName [Text \"Tester ...\"]", true},
        {0, "JackpotValueText [Text \"12.500.000\"]", true},
        {0, "LobbyPanel [CountTimeLobby idle limit 600 s]", true},
        {0, "CommandPopup", false},
        // The exchange confirmed over the help popup: the success text, both balances.
        {1, "HelpPopup [Image", true},
        {1, "[Vantora.CommandPopup command 3 priority 0]", true},
        {1, "TextContent [Text \"Done! Your balance has been updated.\"]", true},
        {1, "TextGem [Text \"124.500\"]", true},
        {1, "TextMox [Text \"2.501.500\"]", true},
        // The server's command replaces it; closing it closes the help popup as well.
        {2, "[Vantora.CommandPopup command 10 priority 0]", true},
        {2, "TextContent [Text \"You are exchanging too fast. Please wait a moment.\"]", true},
        {3, "[Vantora.CommandPopup", false},
        {3, "HelpPopup [Image", false},
        {3, "ImgMark", false},
        // The room, then a fresh lobby with the balances.
        {4, "InGamePanel", true},
        {4, "LobbyPanel", false},
        {5, "TextGem [Text \"126.000\"]", true},
        {5, "InGamePanel", false},
        // Left: the portal's lobby, the game's scene gone.
        {6, "PanelGameSelect", true},
        {6, "UICanvas", false},
    };
    Platform::Testing::CheckDumps(dumps, expectations);
    // The join from the play button: request 2 with room kind 1, reliably, once.
    int joins = 0;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code || *code != 2) continue;
        ++joins;
        EXPECT_TRUE(r.reliable);
        EXPECT_EQ(*r.request.parameters.Get<int32_t>(1), 1);
    }
    EXPECT_EQ(joins, 1);
    // The jackpot was asked while the lobby showed.
    int asks = 0;
    for (const auto& r : road.server.Requests()) asks += r.path == "/torlune/api/jackpot/Value";
    EXPECT_GE(asks, 2);
}

#endif

}  // namespace
