// The `portal` program plays the Dragon Tiger road of the demo against the sandbox: sign in, the
// table, the first premium room, a 5K chip on the Dragon, the deal and the result with its payout
// and event prize, the road, and back to the lobby.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/DemoRoadFixture.h"

namespace {

class DragonTigerPortalRoad : public Platform::Testing::DemoRoadFixture {
protected:
    DragonTigerPortalRoad() : DemoRoadFixture("dragontiger", {{"chat.json", "/chatHub"}, {"dragontiger.json", "/dragontiger/hub"}}) {}
};

TEST_F(DragonTigerPortalRoad, BetsOnTheDragonSeesThePayoutAndOpensTheRoad) {
    const auto dumps = Run("dragontiger.txt");
    ASSERT_EQ(dumps.size(), 4u) << output.substr(0, 3000);
    const std::string& bet = dumps[0];
    const std::string& paid = dumps[1];
    const std::string& event = dumps[2];
    const std::string& road = dumps[3];
    // The table's lines of each screen, for the reader of the run.
    for (const auto& dump : dumps) {
        std::cout << "--- screen\n";
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);)
            for (const char* mark : {"[DragonTigerManager", "gate ", "seat 1001", "Card [", "TxtMoney", "road:", "TxtWinPrize"})
                if (line.find(mark) != std::string::npos) {
                    std::cout << line << "\n";
                    break;
                }
    }
    // Betting: the guest's 20.000 rebuilt on the Tiger, the own 5.000 on the Dragon, his 1.000 on
    // the Tie; the seat's float and balance.
    EXPECT_NE(bet.find("gate 1 total 5.000 mine 5.000"), std::string::npos) << bet;
    EXPECT_NE(bet.find("gate 2 total 20.000 mine 0"), std::string::npos) << bet;
    EXPECT_NE(bet.find("gate 3 total 1.000 mine 0"), std::string::npos) << bet;
    EXPECT_NE(bet.find("\"-5.000\""), std::string::npos) << bet;
    EXPECT_NE(bet.find("seat 1001:7 balance 2.495.000 me"), std::string::npos) << bet;
    // The result: the cards, the Dragon and Dragon-even gates lit, the payout and the event.
    EXPECT_NE(paid.find("DragonCard [DragonTigerCard Q of clubs]"), std::string::npos) << paid;
    EXPECT_NE(paid.find("TigerCard [DragonTigerCard 5 of diamonds]"), std::string::npos) << paid;
    EXPECT_NE(paid.find("seat 1001:7 balance 2.505.000 me"), std::string::npos) << paid;
    EXPECT_NE(paid.find("\"+10.000\""), std::string::npos) << paid;
    EXPECT_NE(paid.find("event 92%"), std::string::npos) << paid;
    EXPECT_NE(event.find("\"+2.000\""), std::string::npos) << event;
    // The road: thirty results counted.
    EXPECT_NE(road.find("road: dragon 15 tiger 12 tie 3"), std::string::npos) << road;
    // The wire: the bet of the chosen chip on the Dragon, the history of room 7.
    const auto bets = hubs->Invocations("Bet", "/dragontiger/hub");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].arguments, Sandbox::Json::array({5000, 1}));
    const auto history = hubs->Invocations("GetGameHistory", "/dragontiger/hub");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].arguments, Sandbox::Json::array({7}));
    EXPECT_EQ(hubs->Invocations("ExitRoom", "/dragontiger/hub").size(), 1u);
}

}  // namespace
