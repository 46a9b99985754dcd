#pragma once
// One Fish B road through the real `portal` program: the road script's own HTTP scenario
// (<script>.scenario.json beside it), one sandbox fish server playing both fish games, and the
// demo deployment with the server's key. The test target links sandbox_fish and sandbox_http and
// defines PORTAL_PROGRAM.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/fish/FishServer.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/RoadCheck.h"

namespace Platform::Testing {

// A loopback TCP port nobody listens on at the moment of asking.
inline uint16_t FreeLoopbackPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    close(s);
    return ntohs(a.sin_port);
}

// The lines of a screen dump's object whose line holds `head`, with everything below it; empty
// when no line holds it.
inline std::string DumpBlock(const std::string& dump, const std::string& head) {
    const size_t at = dump.find(head);
    if (at == std::string::npos) return {};
    const size_t start = dump.rfind('\n', at) + 1;
    const size_t indent = dump.find_first_not_of(' ', start) - start;
    size_t end = dump.find('\n', at);
    while (end != std::string::npos && end + 1 < dump.size()) {
        const size_t next = end + 1;
        if (dump.find_first_not_of(' ', next) - next <= indent) break;
        end = dump.find('\n', next);
    }
    return dump.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A line that dump number `dump` must hold (present) or must not.
struct DumpExpect {
    size_t dump;
    const char* line;
    bool present;
};

// Checks every expectation against its dump, printing the dump where one fails.
inline void CheckDumps(const std::vector<std::string>& dumps, std::span<const DumpExpect> expectations) {
    for (const auto& e : expectations) {
        ASSERT_LT(e.dump, dumps.size()) << e.line;
        EXPECT_EQ(dumps[e.dump].find(e.line) != std::string::npos, e.present)
            << e.dump << ": " << e.line << "\n" << dumps[e.dump];
    }
}

struct FishBRoadRun {
    // Changes the fish scenario (both games) before the server starts: a test's timing rules.
    std::function<void(Sandbox::FishScenario&)> edit;
    std::unique_ptr<Sandbox::FishServer> fish;
    Sandbox::HttpSandbox server;
    ProgramRun run;

    // Runs the road `script` of the demo folder with `program`; fails the test unless it ends
    // with status 0 within `seconds`.
    void Run(const std::string& program, const std::string& script, double seconds) {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
        const fs::path fishScenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/fish/scenarios";
        std::string error;
        // A road may bring its own fish game B scenario (<script>.fish.json beside it).
        const fs::path ownFish = demo / (script.substr(0, script.size() - 4) + ".fish.json");
        auto scenario = Sandbox::FishScenario::Load((fishScenarios / "fish-a.json").string(), &error);
        auto fishB = Sandbox::FishScenario::Load(
            (fs::exists(ownFish) ? ownFish : fishScenarios / "fish-b.json").string(), &error);
        ASSERT_TRUE(scenario && fishB) << error;
        Sandbox::FishScenario both;
        both.applications.clear();
        // Fish game A rules of the road's own (<script>.fish-a.json beside it) answer before the
        // shared ones.
        if (const fs::path ownFishA = demo / (script.substr(0, script.size() - 4) + ".fish-a.json"); fs::exists(ownFishA)) {
            auto own = Sandbox::FishScenario::Load(ownFishA.string(), &error);
            ASSERT_TRUE(own) << error;
            both.Merge(std::move(*own));
        }
        both.Merge(std::move(*scenario));
        // Fish game B rules and timers of the road's own (<script>.fish-b.json) come before
        // game B's and add to them.
        if (const fs::path ownFishB = demo / (script.substr(0, script.size() - 4) + ".fish-b.json"); fs::exists(ownFishB)) {
            auto own = Sandbox::FishScenario::Load(ownFishB.string(), &error);
            ASSERT_TRUE(own) << error;
            both.Merge(std::move(*own));
        }
        both.Merge(std::move(*fishB));
        if (edit) edit(both);
        fish = std::make_unique<Sandbox::FishServer>(std::move(both));
        ASSERT_TRUE(fish->Start(&error)) << error;
        std::atomic<bool> stop{false};
        std::thread pump([&] {
            while (!stop) {
                fish->Service();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });

        const uint16_t port = FreeLoopbackPort();
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        const fs::path own = demo / (script.substr(0, script.size() - 4) + ".scenario.json");
        std::string http = ReadFile(own);
        ReplaceAll(http, "@SANDBOX@", base);
        ReplaceAll(http, "@FISH@", fish->Address());
        ReplaceAll(http, "@HERE@", demo.string());
        const bool loaded = Sandbox::Scenario::LoadText(http, demo, server, error) && server.Start(port);
        if (loaded) {
            const std::string key = fish->ServerKey().ToBase64();
            const std::vector<std::pair<std::string, std::string>> marks{{"@CHATHUB@", "http://127.0.0.1:1"},
                                                                         {"@TABLEHUBS@", "http://127.0.0.1:1"},
                                                                         {"@SANDBOX@", base},
                                                                         {"@FISHAKEY@", key},
                                                                         {"@FISHBKEY@", key}};
            // A plain road gets the road checks; one with a test's timing rules is not the road.
            run = edit ? RunPortalRoad(program, "fishb", marks, demo / script, seconds)
                       : RunCheckedRoad(program, "fishb", marks, demo / script, seconds);
        }
        stop = true;
        pump.join();
        server.Stop();
        ASSERT_TRUE(loaded) << error;
        ASSERT_EQ(run.status, 0) << run.err << "\n--- output ---\n" << run.out;
    }

#ifdef PORTAL_PROGRAM
    void Run(const std::string& script, double seconds) { Run(PORTAL_PROGRAM, script, seconds); }
#endif

    std::vector<std::string> Dumps() const { return ScreenDumps(run.out); }
};

}  // namespace Platform::Testing
