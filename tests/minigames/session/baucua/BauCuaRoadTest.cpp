// The Bau Cua road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/baucua.txt): sign in, download and open the window from the launcher,
// two chips confirmed, the red clock, a rebet in the next session and the switch to coin, as the
// screens print them. The sandbox loops its sessions, so the road takes about a minute.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"

namespace {

class BauCuaRoad : public Platform::Testing::DemoRoadFixture {
protected:
    BauCuaRoad() : DemoRoadFixture("baucua") {}

    static bool Has(const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; }
};

TEST_F(BauCuaRoad, TheLoopingSessionsPlayThroughTheRealProgram) {
    auto dumps = Run("baucua.txt", 120);
    ASSERT_EQ(dumps.size(), 5u) << output;
    // Opened over the lobby: the session's green clock and everybody's totals, gold room 1.
    EXPECT_TRUE(Has(dumps[0], "[BauCuaManager gold room 1, chip 1, session 52001 betting, ")) << dumps[0];
    EXPECT_TRUE(Has(dumps[0], "TxtSession [Text \"#52001\"]"));
    EXPECT_TRUE(Has(dumps[0], "color=#00FF00FF]"));
    EXPECT_TRUE(Has(dumps[0], "TxtTotalMoneyBet [Text \"355.000\" color=#FF007AFF]"));
    EXPECT_TRUE(Has(dumps[0], "[MiniGameAssetBundle mini game 107 bundle=baucua ready]"));
    // Two chips confirmed: the stakes in white (the gate is dark) with their chips, the balance after them.
    EXPECT_TRUE(Has(dumps[1], "[MoneyBetImageBauCuaManager gate 2, confirmed 5.000, echoed 0, chips 1x5]")) << dumps[1];
    EXPECT_TRUE(Has(dumps[1], "[MoneyBetImageBauCuaManager gate 5, confirmed 10.000, echoed 0, chips 1x10]"));
    EXPECT_TRUE(Has(dumps[1], "TxtMoneyBet [Text \"10.000\" color=#FFFFFFFF]"));
    EXPECT_TRUE(Has(dumps[1], "TxtNumberSao [Text \"2.485.000\"]"));
    EXPECT_TRUE(Has(dumps[1], "[LastBetInfoBauCua last bets gold1: 2=5.000 5=10.000]"));
    // Five seconds or less: red, betting closed, the confirmed stakes kept.
    EXPECT_TRUE(Has(dumps[2], " s (closed)]")) << dumps[2];
    EXPECT_TRUE(Has(dumps[2], "TxtClockTime [Text \"00:0"));
    EXPECT_TRUE(Has(dumps[2], "color=#FF0000FF]"));
    EXPECT_TRUE(Has(dumps[2], "[Button not interactable] [MoneyBetImageBauCuaManager gate 2, confirmed 5.000"));
    EXPECT_TRUE(Has(dumps[2], "BtnBetChange [Image sprite=currency_gold] [Button not interactable]"));
    // The next session: the rebet's stakes wait in red for confirmation.
    EXPECT_TRUE(Has(dumps[3], "session 52002 betting")) << dumps[3];
    EXPECT_TRUE(Has(dumps[3], "[MoneyBetImageBauCuaManager gate 5, confirmed 0, echoed 10.000, chips 1x10]"));
    EXPECT_TRUE(Has(dumps[3], "TxtMoneyBet [Text \"10.000\" color=#FF0000FF]"));
    EXPECT_TRUE(Has(dumps[3], "[BetGateBauCuaManager pending 15.000]"));
    // Coin: room 1 with the coin labels, the gates cleared, the coin room's totals in Xu silver.
    EXPECT_TRUE(Has(dumps[4], "[BauCuaManager coin room 1, chip 1, session 52002 betting")) << dumps[4];
    EXPECT_TRUE(Has(dumps[4], "TxtRoom [Text \"1M\"]"));
    EXPECT_TRUE(Has(dumps[4], "TxtBetValue [Text \"500K\"]"));
    EXPECT_TRUE(Has(dumps[4], "TxtTotalMoneyBet [Text \"400.000\" color=#C0C8D0FF]"));
    EXPECT_FALSE(Has(dumps[4], "TxtMoneyBet [Text \"5.000\""));
    EXPECT_TRUE(Has(dumps[4], "BtnBetChange [Image sprite=currency_coin]"));
    // What the hub heard: the two chips, the confirm, the rebet of the stored stakes, the coin room.
    auto args = [&](const std::string& method) {
        std::vector<std::string> out;
        for (auto& m : hubs->Invocations(method, "/miniGameHub")) out.push_back(m.arguments.dump());
        return out;
    };
    EXPECT_EQ(args("SetBetCF"), (std::vector<std::string>{"[1,1,1,2,5000]", "[1,1,1,5,10000]"}));
    EXPECT_EQ(args("FinishBetCF"), (std::vector<std::string>{"[1,1,1]"}));
    EXPECT_EQ(args("ReBetCF"),
              (std::vector<std::string>{R"([1,1,1,[{"LocationID":2,"TotalBetValue":5000},{"LocationID":5,"TotalBetValue":10000}],false])"}));
    const auto rooms = args("GetCurrentRoomsCF");
    ASSERT_FALSE(rooms.empty());
    EXPECT_EQ(rooms.back(), "[1,1,2]");
    EXPECT_GE(args("GetAccountResultCF").size(), 1u);
}

}  // namespace
