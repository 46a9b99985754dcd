// The `portal` program plays the slot road of the demo against the sandbox: sign in, the slot
// tab's Dancing tile, its scene joined to room 2, one winning spin.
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
    // room 2 and the balance.
    EXPECT_NE(joined.find("Dancing [DancingManager merchant=0 sub-game=normal playing hub=DancingHub] [DancingHub connected]"),
              std::string::npos) << joined;
    EXPECT_NE(joined.find("[MenuManager real room=2 bet=1000 lines=25 auto=0]"), std::string::npos) << joined;
    EXPECT_NE(joined.find("TxtBalance [Text \"2.500.000\"]"), std::string::npos) << joined;
    // After the spin: the winning line drawn and the balance after it.
    EXPECT_NE(spun.find("Lines [DCDrawLine lines shown: 2]"), std::string::npos) << spun;
    EXPECT_NE(spun.find("TxtBalance [Text \"2.481.000\"]"), std::string::npos) << spun;
    // The wire: the join asked for room 1 (the server answers room 2), then one spin of 25 lines in room 2.
    const auto plays = demo.hubs->Invocations("PlayNow", "/dancing/gamehub");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0]["RoomID"], 1);
    const auto spins = demo.hubs->Invocations("Spin", "/dancing/gamehub");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].arguments[0]["RoomID"], 2);
    EXPECT_EQ(spins[0].arguments[0]["TotalLine"], 25);
    EXPECT_FALSE(spins[0].arguments[0].contains("Lines"));
    for (const auto& r : demo.hubs->Requests())
        if (r.path.starts_with("/dancing/gamehub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
}

}  // namespace
