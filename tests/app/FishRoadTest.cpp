// The `portal` program plays fish game A's road against the sandbox: the HTTP scenario of the
// fish demo (endpoint table, game data, server address) and the sandbox fish server.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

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

    const std::string marker = std::string(CommandRunner::ScreenMarker) + "\n";
    const size_t first = run.out.find(marker), second = run.out.find(marker, first + 1);
    ASSERT_NE(second, std::string::npos) << run.out;
    const std::string lobby = run.out.substr(first, second - first), portal = run.out.substr(second);
    EXPECT_NE(lobby.find("[PhotonServer PhotonServer connected]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("Lobby [StandInLobbyControl lobby handler, logged in]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("TxtGem [Text \"125.000\"]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("TxtMox [Text \"2.500.000\"]"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("5.000"), std::string::npos) << lobby;
    EXPECT_NE(portal.find("PanelGameSelect"), std::string::npos);
    EXPECT_EQ(portal.find("FishCanvas"), std::string::npos);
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
