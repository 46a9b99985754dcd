// The Tai Xiu road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/taixiu.txt): sign in, download and open the window from the launcher,
// stake on Xiu, the red clock, the dice, the payout and the chat, as the screens print them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/IdentityTokenCheck.h"
#include "support/ProgramRun.h"

#ifndef PORTAL_PROGRAM
#define PORTAL_PROGRAM ""
#endif

namespace {

namespace fs = std::filesystem;

void ReplaceAll(std::string& text, const std::string& marker, const std::string& value) {
    for (size_t at; (at = text.find(marker)) != std::string::npos;) text.replace(at, marker.size(), value);
}

TEST(TaiXiuRoad, TheScriptedSessionPlaysThroughTheRealProgram) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the program is not part of this build";
    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox server;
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
    Sandbox::CoreHubServer hubs(std::move(routes), options);

    const fs::path folder = fs::temp_directory_path() / ("portal-taixiu-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::string deployment = Platform::Testing::ReadFile(scenarios / "demo/deployment.json");
    ReplaceAll(deployment, "@SANDBOX@", server.BaseUrl());
    for (const char* marker : {"@CHATHUB@", "@TABLEHUBS@", "@SLOTHUBS@", "@MINIGAMEHUB@"}) ReplaceAll(deployment, marker, hubs.BaseUrl());
    std::ofstream(folder / "deployment.json") << deployment;

    auto run = Platform::Testing::RunProgram(PORTAL_PROGRAM, {"--deployment", (folder / "deployment.json").string(), "--data",
                                                              (folder / "data").string(), "--script",
                                                              (scenarios / "demo/taixiu.txt").string()},
                                             60);
    server.Stop();
    fs::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.err << run.out.substr(0, 2000);

    auto dumps = Platform::Testing::ScreenDumps(run.out, CommandRunner::ScreenMarker);
    ASSERT_EQ(dumps.size(), 6u) << run.out;
    // Opened over the lobby: the session, the totals, the history strip, betting open.
    EXPECT_NE(dumps[0].find("[TaiXiuManager gold, session 41207 betting"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("PanelGameSelect"), std::string::npos);
    EXPECT_NE(dumps[0].find("AllBetXiu [Text \"2.500.000\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[ButtonBetResult #41206]"), std::string::npos);
    EXPECT_NE(dumps[0].find("[MiniGameAssetBundle mini game 103 bundle=taixiu ready]"), std::string::npos);
    // The stake: 20.000 on Xiu, Tai locked, the balance after it in the header.
    EXPECT_NE(dumps[1].find("MyBetXiu [Text \"20.000\"]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("BtnBetTai [Image sprite=none] [Button not interactable]"), std::string::npos);
    EXPECT_NE(dumps[1].find("TxtNumberSao [Text \"2.480.000\"]"), std::string::npos);
    // The red clock: betting closed.
    EXPECT_NE(dumps[2].find("s to bet (closed)]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("color=#FF0000FF]"), std::string::npos);
    EXPECT_NE(dumps[2].find("BtnBetXiu [Image sprite=none] [Button not interactable]"), std::string::npos);
    // The dice roll with 21 s of waiting.
    EXPECT_NE(dumps[3].find("AnimationDice"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("waiting, 2"), std::string::npos);
    // The payout: the result, the "+ " label and the new balance.
    EXPECT_NE(dumps[4].find("TxtPrize [Text \"+ 39.200\""), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("TxtNumberSao [Text \"2.519.200\"]"), std::string::npos);
    EXPECT_NE(dumps[4].find("Dice3 [Image sprite=dice_4]"), std::string::npos);
    EXPECT_NE(dumps[4].find("AnimXiu [Animator state=AnimXiu_Show]"), std::string::npos);
    EXPECT_NE(dumps[4].find(", paid]"), std::string::npos);
    // The chat: the channel's history.
    EXPECT_NE(dumps[5].find("[TaixiuChatManager 2 lines]"), std::string::npos) << dumps[5];
    EXPECT_NE(dumps[5].find("Phiên này Tài chắc."), std::string::npos);
    // What the servers heard: one stake, the payout asked for, the channel joined.
    ASSERT_EQ(hubs.Invocations("SetBet", "/miniGameHub").size(), 1u);
    EXPECT_EQ(hubs.Invocations("SetBet", "/miniGameHub")[0].arguments.dump(), "[1,1,1,20000]");
    EXPECT_GE(hubs.Invocations("GetAccountResult", "/miniGameHub").size(), 1u);
    EXPECT_GE(hubs.Invocations("registerChat", "/chatHub").size(), 2u);
}

}  // namespace
