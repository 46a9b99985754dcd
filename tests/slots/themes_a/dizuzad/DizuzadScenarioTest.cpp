// The demo's Dizuzad hub scenario: successive spins get the series in turn and start over, a
// refused room keeps its own answer, and the join brings the jackpot on a timer.

#include <gtest/gtest.h>

#include <string>

#include "sandbox/hubs/HubScenario.h"

namespace {

using Sandbox::Json;

TEST(DizuzadScenario, SpinsGetTheSeriesInTurnAndStartOver) {
    std::string error;
    auto scenario = Sandbox::HubScenario::Load(PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/dizuzad.json", &error);
    ASSERT_TRUE(scenario) << error;
    const Json room1 = Json::array({{{"RoomID", 1}, {"TotalLine", 20}}});
    const Json refused = Json::parse(
        R"([{"AccountID": 0, "RoomID": 3, "CurrencyID": 1, "MerchantID": 0, "AutoSpin": false, "TotalAutoSpin": 0, "ItemID": 0, "BetValue": 0, "TotalLine": 20, "LocationID": 0, "BetType": 0}])");
    std::vector<int64_t> ids;
    for (int i = 0; i < 12; ++i) {
        // A refused room in between neither answers from the series nor moves it on.
        if (i == 1) {
            const Sandbox::HubRule* no = scenario->Match("Spin", refused);
            ASSERT_NE(no, nullptr);
            EXPECT_EQ(no->result["c"], -51);
        }
        const Sandbox::HubRule* rule = scenario->Match("spin", room1);  // letter case ignored
        ASSERT_NE(rule, nullptr);
        ASSERT_EQ(rule->pushes.size(), 1u);
        ids.push_back(Sandbox::PlainNumbers(rule->pushes[0].arguments)[0]["SpinData"]["SpinID"].get<int64_t>());
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1001}));
    // A copy of the scenario (one a served hub) keeps counting where the other stands.
    Sandbox::HubScenario copy = *scenario;
    EXPECT_EQ(Sandbox::PlainNumbers(copy.Match("Spin", room1)->pushes[0].arguments)[0]["SpinData"]["SpinID"], 1002);

    const Sandbox::HubRule* join = scenario->Match("PlayNow", Json::array({{{"RoomID", 1}}}));
    ASSERT_NE(join, nullptr);
    ASSERT_TRUE(join->loop);
    EXPECT_GT(join->loop->periodMs, 0);
    ASSERT_EQ(join->loop->pushes.size(), 1u);
    EXPECT_EQ(join->loop->pushes[0].target, "UpdateJackpot");

    // The double-up answers win, win, loss and starts over; the bonus picks get stage 1, then
    // stage 2; the play-all request its own answer.
    const Json anyRoom = Json::array({{{"RoomID", 1}}});
    std::vector<int64_t> stakes;
    for (int i = 0; i < 4; ++i)
        stakes.push_back(Sandbox::PlainNumbers(scenario->Match("PlayX2Game", anyRoom)->pushes[0].arguments)[0]["PrizeValue"].get<int64_t>());
    EXPECT_EQ(stakes, (std::vector<int64_t>{23880, 47521, 0, 23880}));
    std::vector<int> turns;
    for (const char* method : {"PlayBonusGame", "PlayBonusGame", "PlayBonusGameAll"}) {
        const Sandbox::HubRule* rule = scenario->Match(method, anyRoom);
        ASSERT_NE(rule, nullptr) << method;
        ASSERT_EQ(rule->pushes.size(), 1u) << method;
        EXPECT_EQ(rule->pushes[0].target, "ResultBonusGame");
        turns.push_back(Sandbox::PlainNumbers(rule->pushes[0].arguments)[0]["CurrentTurn"].get<int>());
    }
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 2}));
}

}  // namespace
