// The `portal` program plays the Blackjack road of the demo against the sandbox: sign in, the
// table, the first premium room beside two players, a 1K chip on the own box, the deal,
// insurance, the other player's early blackjack payout, Hit, Stand, the dealer's draws, the
// result, the table event and the next betting phase, and back to the lobby.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/DemoRoadFixture.h"

namespace {

class BlackjackPortalRoad : public Platform::Testing::DemoRoadFixture {
protected:
    BlackjackPortalRoad() : DemoRoadFixture("blackjack", {{"chat.json", "/chatHub"}, {"blackjack.json", "/blackjack/hub"}}) {}
};

TEST_F(BlackjackPortalRoad, PlaysAWholeRoundFromTheBetToTheNextBetting) {
    const auto dumps = Run("blackjack.txt", 120);
    ASSERT_EQ(dumps.size(), 10u) << output.substr(0, 3000);
    // The table's lines of each screen, for the reader of the run.
    for (const auto& dump : dumps) {
        std::cout << "--- screen\n";
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);)
            for (const char* mark : {"[BlackjackManager", "box ", "MainCard [", "DealerCard [", "seat 100", "TxtMoney",
                                     "\"-", "\"+"})
                if (line.find(mark) != std::string::npos && line.find("hand []") == std::string::npos) {
                    std::cout << line << "\n";
                    break;
                }
    }
    auto has = [](const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; };
    // Betting: the 1K chip landed on the own box; re-bet and double wait for a dealt round.
    EXPECT_TRUE(has(dumps[0], "box 0 stake 1.000 chips 1x1.000")) << dumps[0];
    EXPECT_TRUE(has(dumps[0], "betting buttons [clear,finish]")) << dumps[0];
    EXPECT_TRUE(has(dumps[0], "\"-1.000\"")) << dumps[0];
    EXPECT_TRUE(has(dumps[0], "seat 1001:7 balance 2.499.000 me")) << dumps[0];
    // The two other players' bets, echoed by the server.
    EXPECT_TRUE(has(dumps[0], "box 1 stake 1.000 chips 1x1.000")) << dumps[0];
    EXPECT_TRUE(has(dumps[0], "box 3 stake 1.000 chips 1x1.000")) << dumps[0];
    // Dealt: five and seven against the ace and the hole card; the insurance offer.
    EXPECT_TRUE(has(dumps[1], "MainCard [BlackjackGateCardElement hand [3,18] total 12]")) << dumps[1];
    EXPECT_TRUE(has(dumps[1], "DealerCard [BlackjackGateCardElement hand [12,back]]")) << dumps[1];
    EXPECT_TRUE(has(dumps[1], "MainCard [BlackjackGateCardElement hand [25,37] total 21 blackjack]")) << dumps[1];
    EXPECT_TRUE(has(dumps[1], "MainCard [BlackjackGateCardElement hand [47,45] total 18]")) << dumps[1];
    EXPECT_TRUE(has(dumps[1], "insurance?")) << dumps[1];
    EXPECT_TRUE(has(dumps[1], "last stake 1.000")) << dumps[1];
    // Insured: the reply and the pushed record carry one record, which adds half the stake once.
    EXPECT_TRUE(has(dumps[2], "stake 1.000 insurance 500")) << dumps[2];
    EXPECT_TRUE(has(dumps[2], "seat 1001:7 balance 2.498.500 me")) << dumps[2];
    // The turn: every offered action, then after Hit the eight and 20, then Stand and the dealer.
    EXPECT_TRUE(has(dumps[3], "player actions buttons [hit,stand,split,double]")) << dumps[3];
    EXPECT_TRUE(has(dumps[3], "MainCard [BlackjackGateCardElement hand [3,18] total 12 turn]")) << dumps[3];
    // The dealer has no blackjack: the other player's blackjack is paid early, on his box then his seat.
    EXPECT_TRUE(has(dumps[3], "box 1 stake 1.000 chips 5x100 2x1.000")) << dumps[3];
    EXPECT_TRUE(has(dumps[4], "box 1 stake 0")) << dumps[4];
    EXPECT_TRUE(has(dumps[4], "seat 1002:7 balance 801.500 win")) << dumps[4];
    EXPECT_TRUE(has(dumps[4], "\"+2.500\"")) << dumps[4];
    EXPECT_TRUE(has(dumps[4], "MainCard [BlackjackGateCardElement hand [3,18,32] total 20 turn]")) << dumps[4];
    EXPECT_TRUE(has(dumps[4], "player actions buttons [hit,stand]")) << dumps[4];
    EXPECT_TRUE(has(dumps[5], "dealer actions buttons []")) << dumps[5];
    EXPECT_TRUE(has(dumps[5], "MainCard [BlackjackGateCardElement hand [3,18,32] total 20]")) << dumps[5];
    EXPECT_TRUE(has(dumps[5], "DealerCard [BlackjackGateCardElement hand [12,1] total 14]")) << dumps[5];
    EXPECT_TRUE(has(dumps[5], "status Dung")) << dumps[5];
    // The dealer draws two twos as "updateHand" arrives.
    EXPECT_TRUE(has(dumps[6], "DealerCard [BlackjackGateCardElement hand [12,1,0,13] total 18 turn]")) << dumps[6];
    // The result: the local 20 wins above the stake, Minh's 18 pushes, Lan's box was paid early.
    EXPECT_TRUE(has(dumps[7], "box 0 stake 0 chips hidden status Thang]")) << dumps[7];
    EXPECT_TRUE(has(dumps[7], "\"+2.000\"")) << dumps[7];
    EXPECT_TRUE(has(dumps[7], "seat 1001:7 balance 2.500.500 me win")) << dumps[7];
    EXPECT_TRUE(has(dumps[7], "box 3 stake 0 chips hidden status Hoa]")) << dumps[7];
    EXPECT_TRUE(has(dumps[7], "box 1 stake 0 chips hidden]")) << dumps[7];
    // The table event pays its winners on their seats.
    EXPECT_TRUE(has(dumps[8], "\"+20.000\"")) << dumps[8];
    EXPECT_TRUE(has(dumps[8], "\"+5.000\"")) << dumps[8];
    // The next betting phase clears the table; the balance the server sends shows.
    EXPECT_TRUE(has(dumps[9], "[BlackjackManager Blackjack room 5 betting")) << dumps[9];
    EXPECT_TRUE(has(dumps[9], "DealerCard [BlackjackGateCardElement hand []]")) << dumps[9];
    EXPECT_TRUE(has(dumps[9], "box 0 stake 0 chips hidden]")) << dumps[9];
    EXPECT_TRUE(has(dumps[9], "seat 1001:7 balance 2.520.500 me")) << dumps[9];
    EXPECT_TRUE(has(dumps[9], "betting buttons [rebet,x2]")) << dumps[9];
    // The wire: the chosen chip on the own box, insurance confirmed, Hit then Stand unconfirmed.
    const auto bets = hubs->Invocations("Bet", "/blackjack/hub");
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(bets[0].arguments, Sandbox::Json::array({1000, 0}));
    const auto requests = hubs->Invocations("Request", "/blackjack/hub");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].arguments, Sandbox::Json::array({7, true}));
    EXPECT_EQ(requests[1].arguments, Sandbox::Json::array({3, false}));
    EXPECT_EQ(requests[2].arguments, Sandbox::Json::array({2, false}));
    EXPECT_EQ(hubs->Invocations("ExitRoom", "/blackjack/hub").size(), 1u);
}

}  // namespace
