// The `portal` program on the Fish B road, as `scripts/run.sh sandbox/scenarios/demo/fish-b.txt`
// runs it: the script's own HTTP scenario, one sandbox fish server playing both fish games, the
// demo deployment with the server's key, and the screens the script dumps.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "FishServer.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

#ifdef PORTAL_PROGRAM

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

uint16_t FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

std::vector<std::string> Dumps(const std::string& out) { return Platform::Testing::ScreenDumps(out); }

TEST(FishBRoad, SignsInOpensTheGameConnectsLogsInAndLeavesOnTheServersCommand) {
    const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
    const fs::path fishScenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/fish/scenarios";
    std::string error;
    auto scenario = Sandbox::FishScenario::Load((fishScenarios / "fish-a.json").string(), &error);
    auto fishB = Sandbox::FishScenario::Load((fishScenarios / "fish-b.json").string(), &error);
    ASSERT_TRUE(scenario && fishB) << error;
    Sandbox::FishScenario both;
    both.applications.clear();
    both.Merge(std::move(*scenario));
    both.Merge(std::move(*fishB));
    Sandbox::FishServer fish(std::move(both));
    ASSERT_TRUE(fish.Start(&error)) << error;
    std::atomic<bool> stop{false};
    std::thread pump([&] {
        while (!stop) {
            fish.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    const uint16_t port = FreePort();
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    std::string http = Platform::Testing::ReadFile(demo / "fish-b.scenario.json");
    http = Replace(Replace(Replace(http, "@SANDBOX@", base), "@FISH@", fish.Address()), "@HERE@", demo.string());
    Sandbox::HttpSandbox server;
    ASSERT_TRUE(Sandbox::Scenario::LoadText(http, demo, server, error)) << error;
    ASSERT_TRUE(server.Start(port));

    const fs::path folder = fs::temp_directory_path() / ("portal-fishb-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    std::string deployment = Platform::Testing::ReadFile(demo / "deployment.json");
    const std::string key = fish.ServerKey().ToBase64();
    for (const char* mark : {"@CHATHUB@", "@TABLEHUBS@"}) deployment = Replace(deployment, mark, "http://127.0.0.1:1");
    deployment = Replace(Replace(Replace(deployment, "@SANDBOX@", base), "@FISHAKEY@", key), "@FISHBKEY@", key);
    std::ofstream(folder / "deployment.json") << deployment;

    auto run = Platform::Testing::RunProgram(PORTAL_PROGRAM, {"--deployment", (folder / "deployment.json").string(),
                                                              "--data", (folder / "data").string(), "--script",
                                                              (demo / "fish-b.txt").string()},
                                             120);
    stop = true;
    pump.join();
    server.Stop();
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.err;

    // The start-up chain's three requests, in order, each an empty JSON object.
    std::vector<std::string> paths;
    for (const auto& r : server.Requests())
        if (r.path.rfind("/torlune/", 0) == 0) paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/torlune/api/config/GetSardaneConfig", "/torlune/api/config/GetGameData",
                                               "/torlune/api/config/GetServerLogicIp"}));
    // The login went reliably, with the five keys; the ping unreliably.
    bool login = false, ping = false;
    for (const auto& r : fish.ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (code && *code == 1) {
            login = r.reliable;
            EXPECT_EQ(*r.request.parameters.Get<std::string>(1), "tester");
            EXPECT_EQ(*r.request.parameters.Get<int32_t>(3), 3);
            EXPECT_EQ(*r.request.parameters.Get<int32_t>(4), 1);
            EXPECT_EQ(*r.request.parameters.Get<int32_t>(5), 1);
            EXPECT_FALSE(r.request.parameters.Get<std::string>(2)->empty());
        }
        if (code && *code == 121) ping = !r.reliable;
    }
    EXPECT_TRUE(login);
    EXPECT_TRUE(ping);

    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 3u) << run.out;
    for (const char* line : {"TxtScreen [Text \"LOBBY\"]", "TxtName [Text \"Tester ...\"]", "TxtInGame [Text \"125.000\"]",
                             "TxtOutGame [Text \"2.500.000\"]", "[VantoraPhotonServer connected]",
                             "[StandInLogicHandlers logged in]", "[VantoraGetGameData start-up done]"})
        EXPECT_NE(dumps[0].find(line), std::string::npos) << line << "\n" << dumps[0];
    EXPECT_EQ(dumps[0].find("CommandPopup"), std::string::npos);
    // The server clock runs: about 20 s later in the second dump.
    const std::regex clock("server clock (\\d\\d)/(\\d\\d)/(\\d{4}) (\\d\\d):(\\d\\d):(\\d\\d)\\.(\\d{4})");
    std::smatch a, b;
    ASSERT_TRUE(std::regex_search(dumps[0], a, clock)) << dumps[0];
    ASSERT_TRUE(std::regex_search(dumps[1], b, clock)) << dumps[1];
    const auto seconds = [](const std::smatch& m) {
        return std::stoi(m[4]) * 3600 + std::stoi(m[5]) * 60 + std::stoi(m[6]) + std::stoi(m[7]) / 10000.0;
    };
    const double advance = std::fmod(seconds(b) - seconds(a) + 86400, 86400);
    EXPECT_GT(advance, 19.5);
    EXPECT_LT(advance, 25);
    EXPECT_NE(dumps[1].find("TxtContent [Text \"Your account has signed in on another device.\"]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("TxtCommand [Text \"command 2 priority 0\"]"), std::string::npos);
    // Closing the popup left the game: the portal's lobby, and the link closed.
    EXPECT_NE(dumps[2].find("PanelGameSelect"), std::string::npos);
    EXPECT_EQ(dumps[2].find("UICanvas"), std::string::npos);
    // Neither the password nor a bearer token is ever written out.
    for (const char* secret : {"secret", "bearer-"}) {
        EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
    }
}

#endif

}  // namespace
