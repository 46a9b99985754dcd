// The `portal` program plays fish game A's offline road with no fish server: the road's HTTP
// scenario (the fish demo's) answers with a game server address where nothing listens, and the
// lobby's offline button opens a 60-second game against the computer.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/RoadCheck.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::ReadFile;
using Platform::Testing::ReplaceAll;

TEST(FishOfflineRoad, PlaysSixtySecondsAgainstTheComputerAndReturnsToTheLobby) {
    const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
    Sandbox::HttpSandbox http;
    ASSERT_TRUE(http.Start());
    std::string scenario = ReadFile(demo / "fish-offline.scenario.json");
    ReplaceAll(scenario, "@SANDBOX@", http.BaseUrl());
    ReplaceAll(scenario, "@HERE@", demo.string());
    std::string error;
    ASSERT_TRUE(Sandbox::Scenario::LoadText(scenario, demo, http, error)) << error;
    auto run = Platform::Testing::RunCheckedRoad(
        PORTAL_PROGRAM, "fish-offline",
        {{"@SANDBOX@", http.BaseUrl()}, {"@CHATHUB@", http.BaseUrl()}, {"@TABLEHUBS@", http.BaseUrl()},
         {"@FISHAKEY@", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="}},
        demo / "fish-offline.txt", 150);
    ASSERT_EQ(run.status, 0) << run.err << run.out.substr(0, 3000);
    const std::vector<std::string> dumps = Platform::Testing::ScreenDumps(run.out, CommandRunner::ScreenMarker);
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    const std::string &playing = dumps[0], &timedOut = dumps[1], &lobby = dumps[2];
    EXPECT_NE(playing.find("ScreenManager screen layer: OFFLINE,"), std::string::npos) << playing;
    EXPECT_NE(playing.find("TxtState [Text \"on\"]"), std::string::npos) << playing;
    // The seats' panels and the table's effects layer are on the screen.
    EXPECT_NE(playing.find("InfoPlayer"), std::string::npos) << playing;
    EXPECT_NE(playing.find("InfoComputer"), std::string::npos) << playing;
    EXPECT_NE(playing.find("effects: "), std::string::npos) << playing;
    // Each seat carries the battle table's gun view: the player's gun 1 with its price, the
    // computer's gun of the wave.
    const auto lineOf = [](const std::string& dump, const std::string& node) {
        const size_t begin = dump.find(" " + node + " [");
        if (begin == std::string::npos) return std::string();
        return dump.substr(begin, dump.find('\n', begin) - begin);
    };
    const std::string player = lineOf(playing, "SeatPlayer"), computer = lineOf(playing, "SeatComputer");
    EXPECT_NE(player.find("[ActorView gun slot 0 stock above barrel barrel_1 price \"500 \"]"), std::string::npos) << playing;
    EXPECT_NE(player.find("[OfflineActor seat 2 0:1 money "), std::string::npos) << player;
    EXPECT_NE(computer.find("[ActorView gun slot "), std::string::npos) << playing;
    EXPECT_NE(computer.find("[OfflineActor seat 3 1:1 AI money "), std::string::npos) << computer;
    // The time-out: the command's text, the count-down hidden, shooting stopped, kills paid.
    EXPECT_NE(timedOut.find("Time is up! The offline game is over."), std::string::npos) << timedOut;
    EXPECT_EQ(timedOut.find("TxtCountDown"), std::string::npos) << timedOut;
    EXPECT_NE(timedOut.find("TxtState [Text \"off\"]"), std::string::npos) << timedOut;  // auto fire stopped
    EXPECT_EQ(timedOut.find("TxtKills [Text \"0 kills"), std::string::npos) << timedOut;
    EXPECT_EQ(timedOut.find("TxtMoney [Text \"1.000.000\"]"), std::string::npos) << timedOut;
    // Back in the lobby.
    EXPECT_NE(lobby.find("ScreenManager screen layer: MENU_SCREEN,"), std::string::npos) << lobby;
    EXPECT_EQ(lobby.find("TxtMoneyAI"), std::string::npos) << lobby;
}

}  // namespace
