// The `portal` program plays the Roulette road of the demo against the sandbox: sign in, the
// table, the second premium room, 10K on number 17 and on Red, the wheel landing on 17, the
// settlement with the jackpot won, the strip of past numbers and the winner list, and back to the
// lobby.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/DemoRoadFixture.h"

namespace {

class RoulettePortalRoad : public Platform::Testing::DemoRoadFixture {
protected:
    RoulettePortalRoad() : DemoRoadFixture("roulette", {{"chat.json", "/chatHub"}, {"roulette.json", "/roulette/hub"}}) {}
};

TEST_F(RoulettePortalRoad, BetsOn17AndRedWatchesTheWheelAndWinsTheJackpot) {
    const auto dumps = Run("roulette.txt");
    ASSERT_EQ(dumps.size(), 4u) << output.substr(0, 3000);
    const std::string& bet = dumps[0];
    const std::string& wheel = dumps[1];
    const std::string& paid = dumps[2];
    const std::string& winners = dumps[3];
    // The table's lines of each screen, for the reader of the run.
    for (const auto& dump : dumps) {
        std::cout << "--- screen\n";
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);)
            for (const char* mark : {"[RouletteCasinoManager", "total ", "seat 100", "wheel", "strip:", "Jackpot [Text", "TxtNote",
                                     "jackpot winners", "TxtNickname", "FlashMessage", "\"+", "\"-"})
                if (line.find(mark) != std::string::npos) {
                    std::cout << line << "\n";
                    break;
                }
    }
    // Betting: the guest's 20.000 rebuilt on Black, the own 10.000 on 17 and on Red, his 5.000 on
    // 0; the seat's floats and balance; the note of the last own bet; the jackpot and the strip.
    EXPECT_NE(bet.find("gate 30 total 10.000 mine 10.000"), std::string::npos) << bet;
    EXPECT_NE(bet.find("gate 3 total 10.000 mine 10.000"), std::string::npos) << bet;
    EXPECT_NE(bet.find("gate 4 total 20.000 mine 0"), std::string::npos) << bet;
    EXPECT_NE(bet.find("gate 13 total 5.000 mine 0"), std::string::npos) << bet;
    EXPECT_NE(bet.find("seat 1001:7 balance 2.480.000 me"), std::string::npos) << bet;
    EXPECT_NE(bet.find("\"-10.000\""), std::string::npos) << bet;
    EXPECT_NE(bet.find("total bet 20.000"), std::string::npos) << bet;
    EXPECT_NE(bet.find("Bet Red - Min/Max: <color=#FFF800FF>5K/500K</color>"), std::string::npos) << bet;
    EXPECT_NE(bet.find("TxtTotalJackpot [Text \"12.500.000\"]"), std::string::npos) << bet;
    EXPECT_NE(bet.find("TxtJackpot [Text \"8.000.000\"]"), std::string::npos) << bet;
    EXPECT_NE(bet.find("TxtPercentJackpot [Text \"1.5%\"]"), std::string::npos) << bet;
    EXPECT_NE(bet.find("short strip: 12 35 3 26 0 32 15 17"), std::string::npos) << bet;
    // The wheel: the badge of 17, black, before the board settles.
    EXPECT_NE(wheel.find("wheel badge 17 black"), std::string::npos) << wheel;
    EXPECT_EQ(wheel.find(" win]"), std::string::npos) << wheel;
    // The settlement: the winning gates marked, the payouts and balances, the jackpot won.
    for (const char* marked : {"gate 30 total 10.000 mine 10.000 win", "gate 4 total 20.000 mine 0 win", "gate 2 total 0 mine 0 win",
                               "gate 152 total 0 mine 0 win"})
        EXPECT_NE(paid.find(marked), std::string::npos) << marked;
    EXPECT_NE(paid.find("gate 3 total 10.000 mine 10.000]"), std::string::npos) << "Red lost";
    EXPECT_NE(paid.find("seat 1001:7 balance 4.090.000 me win jackpot"), std::string::npos) << paid;
    EXPECT_NE(paid.find("seat 1002:7 balance 815.000 win"), std::string::npos) << paid;
    EXPECT_NE(paid.find("\"+360.000\""), std::string::npos) << paid;
    EXPECT_NE(paid.find("jackpot won"), std::string::npos) << paid;
    // The winner list: 25 winners on three pages, the first ten shown.
    EXPECT_NE(winners.find("jackpot winners 25 page 1/3"), std::string::npos) << winners;
    EXPECT_NE(winners.find("\"Lucky\\nWinner01\\n"), std::string::npos) << winners;
    // The wire: the two bets of the 10K chip, the jackpot and history of the room, the winners.
    const auto bets = hubs->Invocations("Bet", "/roulette/hub");
    ASSERT_EQ(bets.size(), 2u);
    EXPECT_EQ(bets[0].arguments, Sandbox::Json::array({10000, 30}));
    EXPECT_EQ(bets[1].arguments, Sandbox::Json::array({10000, 3}));
    const auto jackpots = hubs->Invocations("GetJackpot", "/roulette/hub");
    ASSERT_GE(jackpots.size(), 2u) << "on entry and with the jackpot winners";
    for (const auto& j : jackpots) EXPECT_EQ(j.arguments, Sandbox::Json::array({1, 5000}));
    const auto history = hubs->Invocations("GetGameHistory", "/roulette/hub");
    ASSERT_EQ(history.size(), 2u) << "on entry and in the result";
    EXPECT_EQ(history[1].arguments, Sandbox::Json::array({12}));
    EXPECT_EQ(hubs->Invocations("GetJackpotWinner", "/roulette/hub").size(), 1u);
    EXPECT_EQ(hubs->Invocations("ExitRoom", "/roulette/hub").size(), 1u);
}

}  // namespace
