// The `portal` program plays the Predict road of the demo against the sandbox: sign in, the slot
// tab's Predict tile, a real turn (start, a won gate with the big win, dump, half, finish), trial
// play with its own balance and jackpot, and back to the lobby.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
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
using Platform::Testing::ReadFile;

TEST(PredictRoad, OpensPredictPlaysARealTurnAndTheTrialAndReturnsToTheLobby) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not built";
    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox http;
    std::string error;
    ASSERT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", http, error)) << error;
    ASSERT_TRUE(http.Start());
    std::vector<Sandbox::CoreHubRoute> routes;
    for (auto [file, path] : {std::pair{"chat.json", "/chatHub"}, {"predict.json", "/predict/gamehub"}}) {
        auto s = Sandbox::HubScenario::Load((scenarios / "demo" / file).string(), &error);
        ASSERT_TRUE(s) << file << ": " << error;
        routes.push_back({path, *s});
    }
    Sandbox::CoreHubOptions options;
    options.tokenCheck = Sandbox::IdentityTokenCheck(http.BaseUrl());
    Sandbox::CoreHubServer hubs(std::move(routes), options);

    auto run = Platform::Testing::RunPortalRoad(
        PORTAL_PROGRAM, "predict",
        {{"@SANDBOX@", http.BaseUrl()}, {"@CHATHUB@", hubs.BaseUrl()}, {"@TABLEHUBS@", hubs.BaseUrl()},
         {"@SLOTHUBS@", hubs.BaseUrl()}, {"@MINIGAMEHUB@", hubs.BaseUrl()}},
        scenarios / "demo/predict.txt");
    http.Stop();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto screens = Platform::Testing::ScreenDumps(run.out, CommandRunner::ScreenMarker);
    ASSERT_EQ(screens.size(), 6u) << run.out;
    auto has = [&](size_t screen, const std::string& line) {
        EXPECT_NE(screens[screen].find(line), std::string::npos) << "screen " << screen << ": " << line << "\n" << screens[screen];
    };
    // Joined room 1 without a turn: the start button, the balance, the jackpot.
    has(0, "DiroTable [DiroManager real room=1 idle");
    has(0, "[PredictHub connected]");
    has(0, "TxtGoldBalance [Text \"2.500.000\"]");
    has(0, "TxtJackPot [Text \"5.000.000\"]");
    has(0, "RoomBar [DiroRoomManager current=[1]]");
    // The start: 46 on the first cart, the gates with their rates.
    has(1, "Track [DiroMoveXeManager step=1 first=46");
    has(1, "TxtValue [Text \"22.795\"]");
    has(1, "TxtTotalPoint [Text \"46 / 200\"]");
    has(1, "TxtSessionID [Text \"#7001\"]");
    // The won gate: the prize and the big win.
    has(2, "first=48 second=46");
    has(2, "TxtBetValue [Text \"227.950\"]");
    has(2, "[DiroEffectManager big-win]");
    // After dump, half and finish: a new turn, the balance paid out.
    has(3, "TxtGoldBalance [Text \"2.717.950\"]");
    has(3, "TxtTotalPoint [Text \"0/200\"]");
    has(3, "DiroTable [DiroManager real room=1 idle");
    // Trial play: its balance and jackpot, every room open.
    has(4, "DiroTable [DiroManager trial room=1 idle");
    has(4, "TxtGoldBalance [Text \"10.000.000\"]");
    has(4, "TxtJackPot [Text \"2.000.000\"]");
    has(4, "RoomBar [DiroRoomManager current=[]]");
    // A trial turn started: the trial's balance less the stake, whatever the prediction did.
    has(5, "DiroTrialPlay");
    EXPECT_EQ(screens[5].find("TxtGoldBalance [Text \"10.000.000\"]"), std::string::npos) << screens[5];

    // The wire: one join, then start, gate 1, dump, half and finish in room 1.
    const auto plays = hubs.Invocations("PlayNow", "/predict/gamehub");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0]["RoomID"], 1);
    std::vector<std::pair<int, int>> spins;
    for (const auto& m : hubs.Invocations("Spin", "/predict/gamehub"))
        spins.emplace_back(m.arguments[0]["BetType"].get<int>(), m.arguments[0]["LocationID"].get<int>());
    EXPECT_EQ(spins, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}));
    for (const auto& r : hubs.Requests())
        if (r.path.starts_with("/predict/gamehub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
}

}  // namespace
