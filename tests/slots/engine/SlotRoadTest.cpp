// The `portal` program plays the slot road of the demo against the sandbox: sign in, the slot
// tab's Dancing tile, the stand-in scene joined to room 1, one winning spin.
#include <gtest/gtest.h>

#include "app/CommandRunner.h"
#include "support/DemoSandbox.h"

#ifndef PORTAL_PROGRAM
#define PORTAL_PROGRAM ""
#endif

namespace {

TEST(SlotRoad, SignsInOpensDancingFromTheSlotTabJoinsAndWinsASpin) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not built";
    Platform::Testing::DemoSandbox demo;
    std::string error;
    ASSERT_TRUE(demo.Start({{"chat.json", "/chatHub"}, {"dizuzad.json", "/oracle/gamehub"}, {"dancing.json", "/dancing/gamehub"},
                            {"kingdom.json", "/kingdom/gamehub"}, {"ocean.json", "/ocean/gamehub"}},
                           &error))
        << error;
    auto run = demo.Run(PORTAL_PROGRAM, "slots", "slots.txt");
    ASSERT_EQ(run.status, 0) << run.err;

    const std::string marker = std::string(CommandRunner::ScreenMarker) + "\n";
    const size_t first = run.out.find(marker), second = run.out.find(marker, first + 1);
    ASSERT_NE(second, std::string::npos) << run.out;
    const std::string joined = run.out.substr(first, second - first), spun = run.out.substr(second);
    // Joined: the Dancing root with its hub connected (bearer token checked by the sandbox),
    // room 1 and the balance, the jackpot pushed with the join.
    EXPECT_NE(joined.find("StandInSlot [DancingManager merchant=0 sub-game=normal playing hub=DancingHub] [DancingHub connected]"),
              std::string::npos) << joined;
    EXPECT_NE(joined.find("TxtJoin [Text \"joined: room 1, balance 2.500.000\"]"), std::string::npos) << joined;
    EXPECT_NE(joined.find("TxtJackpot [Text \"jackpot 3.000.000\"]"), std::string::npos) << joined;
    EXPECT_NE(joined.find("TxtUserName [Text \"Tester\"]"), std::string::npos) << joined;
    // After the spin: the winning line's prize and the balance after it.
    EXPECT_NE(spun.find("TxtPrize [Text \"prize 12.000: line 3 pays 12.000\"]"), std::string::npos) << spun;
    EXPECT_NE(spun.find("TxtBalance [Text \"balance 2.510.000\"]"), std::string::npos) << spun;
    // The wire: the join to room 1, then one spin of 20 lines in room 1.
    const auto plays = demo.hubs->Invocations("PlayNow", "/dancing/gamehub");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0]["RoomID"], 1);
    const auto spins = demo.hubs->Invocations("Spin", "/dancing/gamehub");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].arguments[0]["TotalLine"], 20);
    EXPECT_FALSE(spins[0].arguments[0].contains("Lines"));
    for (const auto& r : demo.hubs->Requests())
        if (r.path.starts_with("/dancing/gamehub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
}

}  // namespace
