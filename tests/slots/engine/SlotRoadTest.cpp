// The `portal` program plays the slot road of the demo against the sandbox: sign in, the slot
// tab's Dizuzad tile, the stand-in scene joined to room 1, one winning spin.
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

TEST(SlotRoad, SignsInOpensDizuzadFromTheSlotTabJoinsAndWinsASpin) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not built";
    const fs::path scenarios = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios";
    Sandbox::HttpSandbox http;
    std::string error;
    ASSERT_TRUE(Sandbox::Scenario::Load(scenarios / "demo.json", http, error)) << error;
    ASSERT_TRUE(http.Start());
    std::vector<Sandbox::CoreHubRoute> routes;
    for (auto [file, path] : {std::pair{"chat.json", "/chatHub"}, {"dizuzad.json", "/oracle/gamehub"},
                              {"dancing.json", "/dancing/gamehub"}, {"kingdom.json", "/kingdom/gamehub"},
                              {"ocean.json", "/ocean/gamehub"}}) {
        auto s = Sandbox::HubScenario::Load((scenarios / "demo" / file).string(), &error);
        ASSERT_TRUE(s) << file << ": " << error;
        routes.push_back({path, *s});
    }
    Sandbox::CoreHubOptions options;
    options.tokenCheck = Sandbox::IdentityTokenCheck(http.BaseUrl());
    Sandbox::CoreHubServer hubs(std::move(routes), options);

    auto run = Platform::Testing::RunPortalRoad(
        PORTAL_PROGRAM, "slots",
        {{"@SANDBOX@", http.BaseUrl()}, {"@CHATHUB@", hubs.BaseUrl()}, {"@TABLEHUBS@", hubs.BaseUrl()},
         {"@SLOTHUBS@", hubs.BaseUrl()}},
        scenarios / "demo/slots.txt");
    http.Stop();
    ASSERT_EQ(run.status, 0) << run.err;

    const std::string marker = std::string(CommandRunner::ScreenMarker) + "\n";
    const size_t first = run.out.find(marker), second = run.out.find(marker, first + 1);
    ASSERT_NE(second, std::string::npos) << run.out;
    const std::string joined = run.out.substr(first, second - first), spun = run.out.substr(second);
    // Joined: the Dizuzad root with its hub connected (bearer token checked by the sandbox),
    // room 1 and the balance, the jackpot pushed with the join.
    EXPECT_NE(joined.find("StandInSlot [DizuzadManager merchant=0 sub-game=normal playing hub=DizuzadHub] [DizuzadHub connected]"),
              std::string::npos) << joined;
    EXPECT_NE(joined.find("TxtJoin [Text \"joined: room 1, balance 2.500.000\"]"), std::string::npos) << joined;
    EXPECT_NE(joined.find("TxtJackpot [Text \"jackpot 5.000.000\"]"), std::string::npos) << joined;
    EXPECT_NE(joined.find("TxtUserName [Text \"Tester\"]"), std::string::npos) << joined;
    // After the spin: the winning line's prize and the balance after it.
    EXPECT_NE(spun.find("TxtPrize [Text \"prize 12.000: line 3 pays 12.000\"]"), std::string::npos) << spun;
    EXPECT_NE(spun.find("TxtBalance [Text \"balance 2.510.000\"]"), std::string::npos) << spun;
    // The wire: the join to room 1, then one spin of 20 lines in room 1.
    const auto plays = hubs.Invocations("PlayNow", "/oracle/gamehub");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0]["RoomID"], 1);
    const auto spins = hubs.Invocations("Spin", "/oracle/gamehub");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].arguments[0]["TotalLine"], 20);
    EXPECT_FALSE(spins[0].arguments[0].contains("Lines"));
    for (const auto& r : hubs.Requests())
        if (r.path.starts_with("/oracle/gamehub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
}

}  // namespace
