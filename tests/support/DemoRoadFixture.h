#pragma once
// A fixture for the road tests of the mini-game windows: the demo's HTTP sandbox and hubs (chat
// and the mini-game hub) on loopback, and the `portal` program run with a road script of the demo
// against them. The test target defines PORTAL_PROGRAM as the program's path; without it the
// tests are skipped.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/IdentityTokenCheck.h"
#include "support/ProgramRun.h"

#ifndef PORTAL_PROGRAM
#define PORTAL_PROGRAM ""
#endif

namespace Platform::Testing {

class DemoRoadFixture : public ::testing::Test {
protected:
    // `tag` names the run's scratch folder, so two roads never share one.
    explicit DemoRoadFixture(std::string tag) : tag_(std::move(tag)) {}

    void SetUp() override {
        if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
        std::string error;
        ASSERT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", server, error)) << error;
        ASSERT_TRUE(server.Start());
        std::vector<Sandbox::CoreHubRoute> routes;
        for (auto [file, path] : {std::pair{"chat.json", "/chatHub"}, {"taixiu.json", "/miniGameHub"}}) {
            auto s = Sandbox::HubScenario::Load((scenarios / "demo" / file).string(), &error);
            ASSERT_TRUE(s) << error;
            routes.push_back({path, *s});
        }
        Sandbox::CoreHubOptions options;
        options.tokenCheck = Sandbox::IdentityTokenCheck(server.BaseUrl());
        hubs = std::make_unique<Sandbox::CoreHubServer>(std::move(routes), options);
    }

    // The program's screen dumps for the road `script` of the demo folder (the run must succeed).
    std::vector<std::string> Run(const std::string& script) {
        namespace fs = std::filesystem;
        const fs::path folder = fs::temp_directory_path() / ("portal-" + tag_ + "-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::string deployment = ReadFile(scenarios / "demo/deployment.json");
        ReplaceAll(deployment, "@SANDBOX@", server.BaseUrl());
        for (const char* marker : {"@CHATHUB@", "@TABLEHUBS@", "@SLOTHUBS@", "@MINIGAMEHUB@"}) ReplaceAll(deployment, marker, hubs->BaseUrl());
        std::ofstream(folder / "deployment.json") << deployment;
        auto run = RunProgram(PORTAL_PROGRAM, {"--deployment", (folder / "deployment.json").string(), "--data", (folder / "data").string(),
                                               "--script", (scenarios / "demo" / script).string()},
                              60);
        server.Stop();
        fs::remove_all(folder);
        EXPECT_EQ(run.status, 0) << run.err << run.out.substr(0, 2000);
        output = run.out;
        return ScreenDumps(run.out, CommandRunner::ScreenMarker);
    }

    static void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
        for (size_t at; (at = text.find(marker)) != std::string::npos;) text.replace(at, marker.size(), value);
    }

    const std::filesystem::path scenarios = std::filesystem::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox server;
    std::unique_ptr<Sandbox::CoreHubServer> hubs;
    std::string output;  // what the last run printed

private:
    std::string tag_;
};

}  // namespace Platform::Testing
