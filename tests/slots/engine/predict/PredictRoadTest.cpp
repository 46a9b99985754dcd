// The `portal` program plays the Predict road of the demo against the sandbox: sign in, the slot
// tab's Predict tile, a real turn (start, a won gate with the big win, dump, half, finish), the
// top winners, big wins and history, trial play with its own balance and jackpot, and back to the
// lobby.
#include <gtest/gtest.h>

#include "app/CommandRunner.h"
#include "support/DemoSandbox.h"

#ifndef PORTAL_PROGRAM
#define PORTAL_PROGRAM ""
#endif

namespace {

TEST(PredictRoad, OpensPredictPlaysARealTurnAndTheTrialAndReturnsToTheLobby) {
    if (std::string(PORTAL_PROGRAM).empty()) GTEST_SKIP() << "the portal program is not built";
    Platform::Testing::DemoSandbox demo;
    std::string error;
    ASSERT_TRUE(demo.Start({{"chat.json", "/chatHub"}, {"predict.json", "/predict/gamehub"}}, &error)) << error;
    auto run = demo.Run(PORTAL_PROGRAM, "predict", "predict.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto screens = Platform::Testing::ScreenDumps(run.out, CommandRunner::ScreenMarker);
    ASSERT_EQ(screens.size(), 10u) << run.out;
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
    // The top winners: page 1 numbered from 1, page 2 from 11 (entries 11-20 of the list).
    has(4, "TxtTop [Text \"1\"]");
    has(4, "TxtNickName [Text \"Top10\"]");
    has(4, "PageManager [PageManager page 1 of 3");
    has(5, "TxtTop [Text \"11\"]");
    has(5, "TxtNickName [Text \"Top11\"]");
    has(5, "TxtNickName [Text \"Top20\"]");
    EXPECT_EQ(screens[5].find("Top21"), std::string::npos);
    // The big wins' last page of 4 (31 entries): the 31st alone.
    has(6, "PageManager [PageManager page 4 of 4, buttons 2 3 4]");
    has(6, "TxtNickName [Text \"Win31\"]");
    // The history: ten rows of the twelve steps sent, the type-3 step as 50/50.
    has(7, "TxtDetail [Text \"50/50\"]");
    has(7, "TxtSesstion [Text \"7001\"]");
    EXPECT_EQ(screens[7].find("TxtResult [Text \"56\""), std::string::npos) << "an eleventh row";
    // Trial play: its balance and jackpot, every room open.
    has(8, "DiroTable [DiroManager trial room=1 idle");
    has(8, "TxtGoldBalance [Text \"10.000.000\"]");
    has(8, "TxtJackPot [Text \"2.000.000\"]");
    has(8, "RoomBar [DiroRoomManager current=[]]");
    // A trial turn started: the trial's balance less the stake, whatever the prediction did.
    has(9, "DiroTrialPlay");
    EXPECT_EQ(screens[9].find("TxtGoldBalance [Text \"10.000.000\"]"), std::string::npos) << screens[9];

    // The wire: one join, then start, gate 1, dump, half and finish in room 1.
    const auto plays = demo.hubs->Invocations("PlayNow", "/predict/gamehub");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0]["RoomID"], 1);
    std::vector<std::pair<int, int>> spins;
    for (const auto& m : demo.hubs->Invocations("Spin", "/predict/gamehub"))
        spins.emplace_back(m.arguments[0]["BetType"].get<int>(), m.arguments[0]["LocationID"].get<int>());
    EXPECT_EQ(spins, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}}));
    for (const auto& r : demo.hubs->Requests())
        if (r.path.starts_with("/predict/gamehub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
}

}  // namespace
