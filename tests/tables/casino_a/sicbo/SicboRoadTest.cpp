// The `portal` program plays the Sicbo road of the demo against the sandbox: sign in, the Sicbo
// tile, the second premium room, hover and tap Big, the dice, the lit gates, the jackpot and the
// payout on the user's seat, the jackpot panel and the history strip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/IdentityTokenCheck.h"
#include "support/RoadCheck.h"

#ifndef PORTAL_PROGRAM
#define PORTAL_PROGRAM ""
#endif

namespace {

namespace fs = std::filesystem;

TEST(SicboRoad, BetsOnBigSeesTheDiceTheJackpotAndThePayout) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not built";
    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox http;
    std::string error;
    ASSERT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", http, error)) << error;
    ASSERT_TRUE(http.Start());
    std::vector<Sandbox::CoreHubRoute> routes;
    for (auto [file, path] : {std::pair{"chat.json", "/chatHub"}, {"sicbo.json", "/sicbo/hub"}}) {
        auto s = Sandbox::HubScenario::Load((scenarios / "demo" / file).string(), &error);
        ASSERT_TRUE(s) << file << ": " << error;
        routes.push_back({path, *s});
    }
    Sandbox::CoreHubOptions options;
    options.tokenCheck = Sandbox::IdentityTokenCheck(http.BaseUrl());
    Sandbox::CoreHubServer hubs(std::move(routes), options);

    auto run = Platform::Testing::RunCheckedRoad(
        PORTAL_PROGRAM, "sicbo", {{"@SANDBOX@", http.BaseUrl()}, {"@CHATHUB@", hubs.BaseUrl()}, {"@TABLEHUBS@", hubs.BaseUrl()}},
        scenarios / "demo/sicbo.txt");
    http.Stop();
    ASSERT_EQ(run.status, 0) << run.err;
    const auto dumps = Platform::Testing::ScreenDumps(run.out, CommandRunner::ScreenMarker);
    ASSERT_EQ(dumps.size(), 5u) << run.out;
    auto has = [&](size_t dump, const std::vector<std::string>& parts) {
        for (const auto& part : parts) EXPECT_NE(dumps[dump].find(part), std::string::npos) << "dump " << dump << ": " << part;
    };
    const std::string jackpot = "PanelJackpot [SicboCasinoJackpot jackpot fund 12.345.000 room 1.250.000 rate 1.5%]";
    // Seated in betting, Big hovered: its limit, payout and stakes.
    has(0, {"[SicboCasinoManager Sicbo table room 12 value 5.000 phase Betting chip 5.000]", "TxtRoomValue [Text \"Stake: 5K ZUL\"",
            "TimeCount [TimerCasino countdown 10]", "Seat0 [SicboPlayerManager seat 1001:7 balance 2.500.000 me]",
            "TxtGateInfo [Text \"MAX: <color=yellow>1.000.000</color> - Payout <color=yellow>1:1</color> - Bets <color=yellow>0</color>/0\"]",
            jackpot});
    // My 5K on Big landed; the other player's re-bet of 15K shows one 10K chip on Small.
    has(1, {"Seat0 [SicboPlayerManager seat 1001:7 balance 2.495.000 me]", "[SicboCasinoBetGateElement gate Big mine 5.000 total 5.000 chip casino_chip_1]",
            "[SicboCasinoBetGateElement gate Small mine 0 total 15.000 chip casino_chip_2]",
            " - Bets <color=yellow>5.000</color>/5.000\"]"});
    has(2, {"phase Result", "[SicboCasinoEffectManager dice 5 5 1 sum 11 on the plate]"});
    has(3, {"[SicboCasinoEffectManager dice 5 5 1 sum 11 by the timer lit Big Double_5 Sum_11 Pair_15 Dice_1 Dice_5 jackpot won]",
            "Seat0 [SicboPlayerManager seat 1001:7 balance 2.495.000 me jackpot]", "[Text \"+300.000\"]", "last: pay Big; collect Small",
            jackpot});
    has(4, {"Seat0 [SicboPlayerManager seat 1001:7 balance 2.805.000 me win jackpot]", "[Text \"+10.000\"]", "payout 1001:7",
            "PanelHistory [SicboCasinoHistory history 20 rows #51077]", "Row0 [SicboCasinoHistoryElement 6 2 5 = 13 sicbo_mark_big]",
            "Row18 [SicboCasinoHistoryElement 1 1 1 = 3 sicbo_mark_triple]", "Row19 [SicboCasinoHistoryElement 5 5 1 = 11 sicbo_mark_big]"});
    const auto bets = hubs.Invocations("Bet", "/sicbo/hub");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].arguments, Sandbox::Json::array({5000, 1}));
    for (const auto& call : hubs.Invocations("GetJackpot", "/sicbo/hub")) EXPECT_EQ(call.arguments, Sandbox::Json::array({1, 5000}));
    // Entering (the first update and its new round), after the winners, and the reset on leaving.
    EXPECT_EQ(hubs.Invocations("GetJackpot", "/sicbo/hub").size(), 4u);
    EXPECT_EQ(hubs.Invocations("GetGameHistory", "/sicbo/hub").at(0).arguments, Sandbox::Json::array({12}));
    EXPECT_EQ(hubs.Invocations("ExitRoom", "/sicbo/hub").size(), 1u);
}

}  // namespace
