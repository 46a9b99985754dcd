// The `portal` program plays fish game A's road against the sandbox: the HTTP scenario of the
// fish demo (endpoint table, game data, server address) and the sandbox fish server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "FishServer.h"
#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::ReadFile;

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.replace(at, what.size(), with);
}

TEST(FishRoad, SignsInOpensFishAConnectsLogsInAndReturns) {
    const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
    std::string error;
    auto fishScenario = Sandbox::FishScenario::Load(PORTAL_SOURCE_DIR "/sandbox/fish/scenarios/fish-a.json", &error);
    ASSERT_TRUE(fishScenario) << error;
    Sandbox::FishServer fish(*fishScenario);
    ASSERT_TRUE(fish.Start(&error)) << error;
    std::atomic<bool> stop{false};
    std::thread fishLoop([&] {
        while (!stop) {
            fish.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    Sandbox::HttpSandbox http;
    ASSERT_TRUE(http.Start());
    std::string scenario = ReadFile(demo / "fish.scenario.json");
    ReplaceAll(scenario, "@SANDBOX@", http.BaseUrl());
    ReplaceAll(scenario, "@FISH@", fish.Address());
    ReplaceAll(scenario, "@HERE@", demo.string());
    ASSERT_TRUE(Sandbox::Scenario::LoadText(scenario, demo, http, error)) << error;
    auto hub = Sandbox::HubScenario::Load((demo / "chat.json").string(), &error);
    ASSERT_TRUE(hub) << error;
    Sandbox::CoreHubOptions hubOptions;
    hubOptions.path = "/chatHub";
    Sandbox::CoreHubServer chat(*hub, hubOptions);

    const fs::path folder = fs::temp_directory_path() / ("portal-fish-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    std::string deployment = ReadFile(demo / "deployment.json");
    ReplaceAll(deployment, "@SANDBOX@", http.BaseUrl());
    const std::string chatBase = chat.Url().substr(0, chat.Url().size() - std::string("/chatHub").size());
    ReplaceAll(deployment, "@CHATHUB@", chatBase);
    ReplaceAll(deployment, "@TABLEHUBS@", chatBase);
    ReplaceAll(deployment, "@FISHAKEY@", fish.ServerKey().ToBase64());
    std::ofstream(folder / "deployment.json") << deployment;

    auto run = Platform::Testing::RunProgram(PORTAL_PROGRAM, {"--deployment", (folder / "deployment.json").string(),
                                                              "--data", (folder / "data").string(), "--script",
                                                              (demo / "fish.txt").string()});
    stop = true;
    fishLoop.join();
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.err;

    // The road dumps five screens: the lobby, the normal-room picker, the first exchange, the
    // second with the invitation, and the portal.
    const std::string marker = std::string(CommandRunner::ScreenMarker) + "\n";
    std::vector<std::string> dumps;
    for (size_t at = run.out.find(marker); at != std::string::npos;) {
        const size_t next = run.out.find(marker, at + 1);
        dumps.push_back(run.out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    ASSERT_EQ(dumps.size(), 5u) << run.out;
    const std::string &lobby = dumps[0], &rooms = dumps[1], &toGem = dumps[2], &toMox = dumps[3], &portal = dumps[4];
    EXPECT_NE(lobby.find("[PhotonServer PhotonServer connected]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("Lobby [OutGameControl lobby handler, logged in]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("TxtGem [Text \"125.000\"]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("TxtMox [Text \"2.500.000\"]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("5.000"), std::string::npos) << lobby;
    // Tier 1 comes from the game server's answer alone, tier 3 from the HTTP jackpot list alone.
    EXPECT_NE(rooms.find("TxtJackpot1 [Text \"1.250.000\"]"), std::string::npos) << rooms;
    EXPECT_NE(rooms.find("TxtJackpot2 [Text \"8.400.000\"]"), std::string::npos) << rooms;
    EXPECT_NE(rooms.find("TxtJackpot3 [Text \"36.000.000\"]"), std::string::npos) << rooms;
    for (const std::string* exchange : {&toGem, &toMox})
        EXPECT_NE(exchange->find("\"Done.\""), std::string::npos) << *exchange;
    EXPECT_NE(toGem.find("TxtGem [Text \"135.000\"]"), std::string::npos) << toGem;
    EXPECT_NE(toGem.find("TxtMox [Text \"2.490.000\"]"), std::string::npos) << toGem;
    EXPECT_NE(toMox.find("TxtGem [Text \"125.000\"]"), std::string::npos) << toMox;
    EXPECT_NE(toMox.find("TxtMox [Text \"2.500.000\"]"), std::string::npos) << toMox;
    // The invitation names the whole room id; room type 6 has no bet, so no amount is shown.
    EXPECT_EQ(toGem.find("(#4294967301)"), std::string::npos) << toGem;
    EXPECT_NE(toMox.find("Arena - (#4294967301)"), std::string::npos) << toMox;
    EXPECT_NE(toMox.find("Join the battle?"), std::string::npos) << toMox;
    EXPECT_NE(portal.find("PanelGameSelect"), std::string::npos);
    EXPECT_EQ(portal.find("FishCanvas"), std::string::npos);
    // The client asked for the normal rooms and both exchanges of 10,000.
    std::vector<int32_t> asked;
    for (const auto& r : fish.ReceivedRequests())
        if (const int32_t* code = r.request.parameters.Get<int32_t>(200); code && *code >= 22 && *code <= 24) {
            asked.push_back(*code);
            if (*code == 22) continue;
            const int64_t* amount = r.request.parameters.Get<int64_t>(1);
            EXPECT_TRUE(amount && *amount == 10000) << *code;
        }
    EXPECT_EQ(asked, (std::vector<int32_t>{22, 23, 24}));
    // The login went out with the portal token and the account record, which are never logged.
    bool login = false;
    for (const auto& r : fish.ReceivedRequests())
        if (const int32_t* code = r.request.parameters.Get<int32_t>(200); code && *code == 1) {
            login = r.reliable && r.request.parameters.Get<std::string>(2) && r.request.parameters.Get<std::string>(5);
            EXPECT_EQ(run.err.find(*r.request.parameters.Get<std::string>(2)), std::string::npos);
        }
    EXPECT_TRUE(login);
    EXPECT_EQ(run.err.find("secret"), std::string::npos);
}

}  // namespace
