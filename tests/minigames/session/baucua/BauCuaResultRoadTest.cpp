// The finished Bau Cua session through the `portal` program against the sandbox (scripts/run.sh
// with sandbox/scenarios/demo/baucua-result.txt): two chips confirmed, the multiplier run, the
// roll 2,2,5 with its marks and badges, the gold payout into the balance, and the history, trend,
// top-winner and event boards as the screens print them. The sandbox's session takes about 45 s.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "support/DemoRoadFixture.h"

namespace {

class BauCuaResultRoad : public Platform::Testing::DemoRoadFixture {
protected:
    BauCuaResultRoad() : DemoRoadFixture("baucua-result") {}

    static bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }
    // The event date the road picks: the first day of the month before this one, month first.
    static std::string FirstOfLastMonth() {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        const int month = local.tm_mon == 0 ? 12 : local.tm_mon, year = local.tm_year + 1900 - (local.tm_mon == 0 ? 1 : 0);
        char text[16];
        std::snprintf(text, sizeof text, "%02d/01/%d", month, year);
        return text;
    }
};

TEST_F(BauCuaResultRoad, ASessionEndsWithDiceBadgesPayoutAndTheBoards) {
    auto dumps = Run("baucua-result.txt", 150);
    ASSERT_EQ(dumps.size(), 7u) << output;
    // The roll is over: the gourd won with its badge 6, the crab won without one, the rest grey.
    const std::string& roll = dumps[0];
    EXPECT_TRUE(Has(roll, "Gate2 [Image sprite=none] [Button not interactable] [BetGateBauCua won, badge x6]")) << roll;
    EXPECT_TRUE(Has(roll, "[BetGateBauCua won] [MoneyBetImageBauCuaManager gate 5"));
    for (int gate : {1, 3, 4, 6})
        EXPECT_TRUE(Has(roll, "Gate" + std::to_string(gate) + " [Image sprite=none color=#808080FF] [Button not interactable] [BetGateBauCua lost]"))
            << gate;
    EXPECT_TRUE(Has(roll, "Dice [AnimationDiceBauCuaManager dice shown]"));
    EXPECT_TRUE(Has(roll, "Dice1 [Image sprite=baucua_face_2]"));
    EXPECT_TRUE(Has(roll, "Dice2 [Image sprite=baucua_face_5]"));
    EXPECT_TRUE(Has(roll, "TxtCount [Text \"8\"]"));  // the trend's counters of 20 sessions
    // The payout: "+ 35.000" in gold and the balance after stakes plus the prize.
    EXPECT_TRUE(Has(dumps[1], "TxtPrize [Text \"+ 35.000\" color=#FFED00")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "TxtNumberSao [Text \"2.520.000\"]"));
    // The history's last page of 35 sessions and one session's detail.
    EXPECT_TRUE(Has(dumps[2], "[HistoryBauCua gold, page 4 of 4, 35 sessions]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "Result [Text \"Gourd,Gourd,Crab\"]"));
    EXPECT_FALSE(Has(dumps[2], "Row5"));
    EXPECT_TRUE(Has(dumps[2], "BtnThird [Image sprite=none color=#FFED00FF]"));
    EXPECT_TRUE(Has(dumps[3], "TxtSession [Text \"Session: #51970 / 1K\"]")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "Gate2\n            TxtBetValue [Text \"5.000\"]\n            TxtPrizeValue [Text \"15.000\"]"));
    EXPECT_TRUE(Has(dumps[3], "Gate4\n            TxtBetValue [Text \"0\"]"));
    // The trend's rows: the latest dice first, its multiplier gate's dice red.
    EXPECT_TRUE(Has(dumps[4], "Row0\n              Bg0 [Image sprite=none color=#FF0000FF]\n                Die [Image sprite=baucua_Gourd]"))
        << dumps[4];
    // The top winners in the gold colours, a nickname's markup removed.
    EXPECT_TRUE(Has(dumps[5], "[XepHangBauCuaManager gold, 10 winners]")) << dumps[5];
    EXPECT_TRUE(Has(dumps[5], "Name [Text \"Ca Chep\" color=#DDD698FF]"));
    EXPECT_TRUE(Has(dumps[5], "Money [Text \"5.000.000\" color=#FFED00FF]"));
    // The event board of the picked day, four rows.
    EXPECT_TRUE(Has(dumps[6], "[BauCuaEventManager date " + FirstOfLastMonth() + ", 4 rows]")) << dumps[6];
    EXPECT_TRUE(Has(dumps[6], "TxtAccount [Text \"Rong Vang\"]"));
    EXPECT_TRUE(Has(dumps[6], "TxtTotalWin [Text \"12.000.000\"]"));
    // What the servers heard.
    std::vector<std::string> events;
    for (auto& r : server.Requests())
        if (r.path.find("/CrabFish/EventType=1") != std::string::npos) events.push_back(r.target);
    ASSERT_FALSE(events.empty());
    const std::string date = FirstOfLastMonth();
    const std::string escaped = date.substr(0, 2) + "%2F" + date.substr(3, 2) + "%2F" + date.substr(6);
    EXPECT_TRUE(events.back().ends_with("EventType=1&EventDate=" + escaped + "&TopCount=10")) << events.back();
    EXPECT_GE(hubs->Invocations("GetAccountResultCF", "/miniGameHub").size(), 1u);
}

}  // namespace
