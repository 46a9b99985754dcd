// The Catte hub over the in-memory hub peer: which pushes reach the table by their code, the
// "ShowCard" call on the wire, pushes that do not read, the other-device logout and no keep-alive.
#include <gtest/gtest.h>

#include "CatteFixture.h"
#include "platform/engine/ui/Text.h"

namespace CatteTest {
namespace {

class CatteHubTest : public CatteFixture {};

// Each push with an error, a zero and a positive code: what reaches the table, and the toast (the
// casino text of -20021 is the phrase "me8").
TEST_F(CatteHubTest, PushesPassTheErrorCheckByCode) {
    const Json action = {{"id", "7003:1"}, {"card", 12}, {"faceDown", false}};
    const Json leave = {{"Id", "7003:1"}, {"status", true}};
    const Json room = RoomJson(FourPlayers());
    struct Case {
        const char* push;
        Json result;
        bool checked;  // an error code is stopped (and shown)
    };
    const std::vector<Case> cases = {
        {"showCard", action, true},
        {"joinRoom", room, true},  // nobody new: nothing drawn, but no toast either
        {"roomData", room, true},
        {"registerLeavingRoom", leave, false},
        {"leaveRoom", Json::array({{{"id", "7003:1"}, {"reason", 0}}}), false},
    };
    for (const auto& c : cases) {
        for (int64_t code : {-20021, 0, 3}) {
            SCOPED_TRACE(std::string(c.push) + " " + std::to_string(code));
            Restart();
            StartTable();
            Enter(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2), Player("7003:1", 3, Hand({-1, -1})),
                                        Player("7004:1", 4)})));
            table->Room->SessionId = 1;
            Push(c.push, Json::array({{{"c", code}, {"r", c.result}}}));
            const bool stopped = c.checked && code < 0;
            EXPECT_EQ(ToastText(), stopped ? "Leaving after this hand" : "");
            const std::string push = c.push;
            if (push == "showCard") EXPECT_EQ(table->Room->Players[2].Hand->HandCards.size(), stopped ? 2u : 1u);
            if (push == "roomData") EXPECT_EQ(table->Room->SessionId, stopped ? 1 : 808);
            if (push == "registerLeavingRoom") EXPECT_EQ(SeatLine(1), "7003:1 n7003 1.000, 2 cards, leaving");
            if (push == "leaveRoom") EXPECT_EQ(SeatLine(1), "empty seat");
        }
    }
}

TEST_F(CatteHubTest, ShowCardSendsTheCodeAndFlagAndChecksTheReply) {
    StartTable();
    int passed = 0;
    peer->results["ShowCard"] = {{"c", 0}, {"r", {{"id", kMe}, {"card", 7}, {"faceDown", true}}}};
    hub->ShowCard(7, true, [&](const Catte::ActionModel& a) { passed += a.card; });
    EXPECT_EQ(Wire(), (Strings{"ShowCard(7,true)"}));
    EXPECT_EQ(passed, 7);
    peer->results["ShowCard"] = {{"c", -1}};
    hub->ShowCard(0, false, [&](const Catte::ActionModel&) { passed = -100; });
    EXPECT_EQ(Wire(), (Strings{"ShowCard(0,false)"}));
    EXPECT_EQ(passed, 7);
    EXPECT_EQ(ToastText(), "ca-1");
}

TEST_F(CatteHubTest, APushThatDoesNotReadIsSkippedAndTheTableGoesOn) {
    StartTable();
    Enter(RoomJson(Json::array({Player("7001:1", 0, Hand({-1, -1})), Player(kMe, 2), Player("7003:1", 3), Player("7004:1", 4)})));
    Push("roomData", Json::array({{{"c", 0}, {"r", {{"Players", "nobody"}}}}}));
    Push("showCard", Json::array({"not an envelope"}));
    Push("recieveMessage", Json::array({1}));
    EXPECT_TRUE(table->FightCards().empty());
    EXPECT_FALSE(seats[3]->ChatBubble()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(table->Room->Players.size(), 4u);
    Push("showCard", Json::array({{{"c", 0}, {"r", {{"id", "7001:1"}, {"card", 3}}}}}));
    RunFor(0.8);
    EXPECT_EQ(HandRow(3), "3");
    Push("recieveMessage", Json::array({"7001:1", "n7001", "hello"}));
    EXPECT_TRUE(seats[3]->ChatBubble()->GetGameObject()->ActiveSelf());
    // A line with markup reads as typed.
    Push("recieveMessage", Json::array({"7001:1", "n7001", "<color=red><size=80>hi</size>"}));
    EXPECT_EQ(seats[3]->ChatBubble()->GetGameObject()->GetComponentInChildren<Platform::Text>()->PlainText(), "<color=red><size=80>hi</size>");
}

TEST_F(CatteHubTest, NoKeepAliveIsSent) {
    StartTable();
    RunFor(65);
    EXPECT_TRUE(Wire().empty());
}

// The logout runs on the hub's object: it still closes the game after the table scene is gone.
TEST_F(CatteHubTest, AnotherDeviceShowsItsTextAndClosesTheGameEvenAfterTheTableCloses) {
    StartTable();
    Enter();
    Push("playerOtherDevice", Json::array({nullptr}));
    EXPECT_EQ(ToastText(), "ca-20024");
    Platform::Destroy(table->GetGameObject());
    engine.ProcessDestroys();
    RunFor(2.5);
    EXPECT_TRUE(Wire().empty());
    RunFor(0.6);
    EXPECT_EQ(Wire(), (Strings{"ExitGame()"}));
}

}  // namespace
}  // namespace CatteTest
