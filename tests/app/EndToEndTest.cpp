// The `portal` program against the sandbox, as the README's main command runs it: the demo
// scenario and deployment, the sandbox chat hub, the demo script, and the screens it prints.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/ProgramRun.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"

namespace {

namespace fs = std::filesystem;

using Platform::Testing::ProgramRun;
using Platform::Testing::ReadFile;

ProgramRun RunProgram(const std::vector<std::string>& args, double seconds = 90) {
    return Platform::Testing::RunProgram(PORTAL_PROGRAM, args, seconds);
}

std::unique_ptr<Sandbox::CoreHubServer> ChatHub(const fs::path& scenario) {
    std::string error;
    auto s = Sandbox::HubScenario::Load(scenario.string(), &error);
    EXPECT_TRUE(s) << error;
    Sandbox::CoreHubOptions options;
    options.path = "/chatHub";
    return std::make_unique<Sandbox::CoreHubServer>(s ? *s : Sandbox::HubScenario{}, options);
}

class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() : chat(ChatHub(scenarios / "demo/chat.json")) {
        std::string error;
        EXPECT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", server, error)) << error;
        EXPECT_TRUE(server.Start());
        folder = fs::temp_directory_path() / ("portal-e2e-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Remembered passwords go to an encrypted file whose key lives in a private folder here.
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::string deployment = ReadFile(scenarios / "demo/deployment.json");
        for (size_t at; (at = deployment.find("@SANDBOX@")) != std::string::npos;)
            deployment.replace(at, 9, server.BaseUrl());
        const std::string chatBase = chat->Url().substr(0, chat->Url().size() - std::string("/chatHub").size());
        for (size_t at; (at = deployment.find("@CHATHUB@")) != std::string::npos;) deployment.replace(at, 9, chatBase);
        std::ofstream(folder / "deployment.json") << deployment;
        key = KeyOf(deployment);
    }
    ~EndToEnd() override {
        server.Stop();
        fs::remove_all(folder);
    }
    static std::string KeyOf(const std::string& deployment) {
        const std::string marker = "\"ConfigKey\": \"";
        size_t at = deployment.find(marker);
        if (at == std::string::npos) return {};
        at += marker.size();
        return deployment.substr(at, deployment.find('"', at) - at);
    }
    ProgramRun Portal(const fs::path& script) {
        return RunProgram({"--deployment", (folder / "deployment.json").string(), "--data", (folder / "data").string(),
                           "--script", script.string()});
    }

    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox server;
    std::unique_ptr<Sandbox::CoreHubServer> chat;
    fs::path folder;
    std::string key;
};

// The dumps of one run, in order.
std::vector<std::string> Dumps(const std::string& out) {
    const std::string marker = std::string(CommandRunner::ScreenMarker) + "\n";
    std::vector<std::string> dumps;
    for (size_t at = out.find(marker); at != std::string::npos;) {
        const size_t next = out.find(marker, at + marker.size());
        dumps.push_back(out.substr(at + marker.size(), next == std::string::npos ? std::string::npos : next - at - marker.size()));
        at = next;
    }
    return dumps;
}

TEST_F(EndToEnd, TheDemoScriptReachesTheLobbyDownloadsATileAndSignsIn) {
    ProgramRun run = Portal(scenarios / "demo/script.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    // The road: the error page of the first address is skipped, the second one's configuration is
    // decrypted, the manifest read, the shared bundle loaded and the lobby shown.
    for (const char* step : {"/maintenance/api/config/get?s=2 is not usable", "configuration fetched from",
                             "init config", "bundles: manifest read, 5 entries", "lobby shown",
                             "bundles: common loaded"})
        EXPECT_NE(run.err.find(step), std::string::npos) << step << "\n" << run.err;
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(run.err.find(key), std::string::npos) << "the configuration key must never be logged";
    EXPECT_EQ(run.out.find(key), std::string::npos);

    auto dumps = Dumps(run.out);
    ASSERT_EQ(dumps.size(), 6u) << run.out;
    EXPECT_NE(dumps[0].find("Canvas\n  Background [Image sprite=none]\n  PanelGameSelect\n"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[GameAssetBundle game=7 bundle=tlmn not downloaded]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[GameAssetBundle game=999]"), std::string::npos);
    EXPECT_NE(dumps[0].find("[GameManager configuration loaded"), std::string::npos);
    EXPECT_NE(dumps[1].find("[GameAssetBundle game=7 bundle=tlmn ready]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("[GameAssetBundle game=15 bundle=samloc not downloaded]"), std::string::npos);
    EXPECT_NE(dumps[2].find("Content [Text \"Please sign in to play.\"]"), std::string::npos) << dumps[2];
    // Signed in through the lobby header: the bar shows the player and the chat hub is connected
    // (the lobby has no chat box: only the notification channel is joined).
    EXPECT_NE(dumps[3].find("TxtUserName [Text \"Tester\"]"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("TxtNumberSao [Text \"2.500.000\"]"), std::string::npos) << dumps[3];
    EXPECT_EQ(dumps[3].find("HeaderBeforeLogin"), std::string::npos);
    EXPECT_NE(dumps[3].find("[Connector signed in, token set, session cookie kept]"), std::string::npos);
    EXPECT_NE(dumps[3].find("[ChatHub connected]"), std::string::npos);
    EXPECT_EQ(chat->Invocations("registerChat").size(), 1u);
    // Neither the password nor a bearer token is ever written out.
    for (const char* secret : {"secret", "bearer-"}) {
        EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
        EXPECT_EQ(run.out.find(secret), std::string::npos) << secret;
    }

    // A second run finds the bundles in its cache: the tile is ready at once.
    // (The header's form is filled from the remembered sign-in now, so this run only looks.)
    std::ofstream(folder / "look.txt") << "wait-until-shown /Canvas/PanelGameSelect 30\nwait 1\ndump\nquit\n";
    ProgramRun again = Portal(folder / "look.txt");
    ASSERT_EQ(again.status, 0) << again.err;
    auto later = Dumps(again.out);
    ASSERT_FALSE(later.empty());
    EXPECT_NE(later[0].find("[GameAssetBundle game=7 bundle=tlmn ready]"), std::string::npos) << later[0];
}

TEST_F(EndToEnd, HelpBadArgumentsAndFailingScripts) {
    ProgramRun help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--deployment FILE"), std::string::npos);

    EXPECT_EQ(RunProgram({}).status, 2);
    EXPECT_EQ(RunProgram({"--deployment", (folder / "missing.json").string()}).status, 2);
    std::ofstream(folder / "broken.json") << "{ not json";
    ProgramRun broken = RunProgram({"--deployment", (folder / "broken.json").string(), "--data", (folder / "data").string()});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("deployment"), std::string::npos);

    // A script stops at its first failing command, with status 1.
    std::ofstream(folder / "failing.txt") << "wait-until-shown /Canvas/PanelGameSelect 30\ntap /Canvas/Nothing\ndump\n";
    ProgramRun failing = Portal(folder / "failing.txt");
    EXPECT_EQ(failing.status, 1);
    EXPECT_NE(failing.err.find("tap: /Canvas/Nothing is not shown"), std::string::npos) << failing.err;
    EXPECT_TRUE(Dumps(failing.out).empty());
}

}  // namespace
