// The Tai Xiu road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/taixiu.txt): sign in, download and open the window from the launcher,
// stake on Xiu, the red clock, the dice, the payout and the chat, as the screens print them; and
// the side-panel road (taixiu-panels.txt): the history, a session's bets and the statistics; and
// the events road (taixiu-events.txt): the chest strip and a chest opened, the day's winners, the
// event board and the chest window.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/DemoRoadFixture.h"

namespace {

class TaiXiuRoad : public Platform::Testing::DemoRoadFixture {
protected:
    TaiXiuRoad() : DemoRoadFixture("taixiu") {}
};

TEST_F(TaiXiuRoad, TheScriptedSessionPlaysThroughTheRealProgram) {
    auto dumps = Run("taixiu.txt");
    ASSERT_EQ(dumps.size(), 6u) << output;
    // Opened over the lobby: the session, the totals, the history strip, betting open.
    EXPECT_NE(dumps[0].find("[TaiXiuManager gold, session 41207 betting"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("PanelGameSelect"), std::string::npos);
    EXPECT_NE(dumps[0].find("AllBetXiu [Text \"2.500.000\""), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[ButtonBetResult #41206]"), std::string::npos);
    EXPECT_NE(dumps[0].find("[MiniGameAssetBundle mini game 103 bundle=taixiu ready]"), std::string::npos);
    // The stake: 20.000 on Xiu, Tai locked, the balance after it in the header.
    EXPECT_NE(dumps[1].find("MyBetXiu [Text \"20.000\"]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("BtnBetTai [Image sprite=none] [Button not interactable]"), std::string::npos);
    EXPECT_NE(dumps[1].find("TxtNumberSao [Text \"2.480.000\"]"), std::string::npos);
    // The red clock: betting closed.
    EXPECT_NE(dumps[2].find("s to bet (closed)]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("color=#FF0000FF]"), std::string::npos);
    EXPECT_NE(dumps[2].find("BtnBetXiu [Image sprite=none] [Button not interactable]"), std::string::npos);
    // The result after the dice rolled, with under 20 s of waiting left.
    EXPECT_NE(dumps[3].find("ResultPanel"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("Dice3 [Image sprite=dice_4]"), std::string::npos);
    EXPECT_NE(dumps[3].find("waiting, 1"), std::string::npos);
    // The payout: the result, the "+ " label and the new balance.
    EXPECT_NE(dumps[4].find("TxtPrize [Text \"+ 39.200\""), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("TxtNumberSao [Text \"2.519.200\"]"), std::string::npos);
    EXPECT_NE(dumps[4].find("Dice3 [Image sprite=dice_4]"), std::string::npos);
    EXPECT_NE(dumps[4].find("AnimXiu [Animator state=AnimXiu_Show]"), std::string::npos);
    EXPECT_NE(dumps[4].find(", paid]"), std::string::npos);
    // The chat: the channel's history.
    EXPECT_NE(dumps[5].find("[TaixiuChatManager 2 lines]"), std::string::npos) << dumps[5];
    EXPECT_NE(dumps[5].find("Phiên này Tài chắc."), std::string::npos);
    // What the servers heard: one stake, the payout asked for, the channel joined.
    ASSERT_EQ(hubs->Invocations("SetBet", "/miniGameHub").size(), 1u);
    EXPECT_EQ(hubs->Invocations("SetBet", "/miniGameHub")[0].arguments.dump(), "[1,1,1,20000]");
    EXPECT_GE(hubs->Invocations("GetAccountResult", "/miniGameHub").size(), 1u);
    EXPECT_GE(hubs->Invocations("registerChat", "/chatHub").size(), 2u);
}

TEST_F(TaiXiuRoad, TheSidePanelsShowHistoryBetsAndStatistics) {
    auto dumps = Run("taixiu-panels.txt");
    ASSERT_EQ(dumps.size(), 5u) << output;
    // The history, gold: page 1 of three, ten rows; then page 3 with three rows.
    EXPECT_NE(dumps[0].find("[HistoryMiniGame gold, page 1 of 3, 23 records]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Session [Text \"41197\" color=#DDD698FF]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("Gate [Text \"Tai\""), std::string::npos);
    EXPECT_NE(dumps[1].find("[HistoryMiniGame gold, page 3 of 3, 23 records]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("Session [Text \"41184\""), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("Session [Text \"41197\""), std::string::npos);
    // The newest session: its dice, 3 Xiu and 17 Tai bets on three pages, the totals, the player's own bet.
    EXPECT_NE(dumps[2].find("[PanelResultTaiXiu session 41206, gold]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("[ResultContendTaiXiu 3 bets, page 1]"), std::string::npos);
    EXPECT_NE(dumps[2].find("[ResultContendTaiXiu 17 bets, page 1]"), std::string::npos);
    EXPECT_NE(dumps[2].find("[PagesManager page 1 of 3]"), std::string::npos);
    EXPECT_NE(dumps[2].find("TxtTotalBet [Text \"178.000\""), std::string::npos);
    EXPECT_NE(dumps[2].find("Time [Text \"9:5:3\""), std::string::npos);
    // Sorted by stake: the largest Tai stake first.
    EXPECT_NE(dumps[3].find("BetValue [Text \"86.000\""), std::string::npos) << dumps[3];
    // The statistics: the dice chart of the three pushed sessions and both grids.
    EXPECT_NE(dumps[4].find("[StatisticalDiceEvent 3 columns, 8 segments; column 0 die1 (-32, 64) die2 (-32, 128) die3 (-32, 160)"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("[StatisticalResultEventTaiXiu simple 9 cells"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("detailed 13 cells, last at (80, -48)"), std::string::npos);
    const auto requests = server.Requests();
    auto asked = [&](const std::string& path) {
        return std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; });
    };
    EXPECT_EQ(asked("/api/LuckyDice/GetAccountHistory"), 1);
    EXPECT_EQ(asked("/api/LuckyDice/GetSessionBetDetails"), 1);
    EXPECT_EQ(asked("/api/LuckyDice/GetStatitics"), 1);
}

TEST_F(TaiXiuRoad, TheRanksAndEventsShowChestsWinnersTheBoardAndTheChestWindow) {
    auto dumps = Run("taixiu-events.txt");
    ASSERT_EQ(dumps.size(), 5u) << output;
    // The strip: the player's two chests (the last of the list first) and the new session's chest.
    EXPECT_NE(dumps[0].find("[ItemElement chest 9001 unopened]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[ItemElement chest 9002 1M, 01:30 left]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[ItemElement chest 9003 unopened]"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("[ItemElement free]"), std::string::npos);
    // Opened: the prize and the five minutes less the opening second.
    EXPECT_NE(dumps[1].find("[ItemElement chest 9003 250K, 00:04 left]"), std::string::npos) << dumps[1];
    // The day's winners in gold.
    EXPECT_NE(dumps[2].find("[XepHangTaiXiu gold, 3 lines]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("Money [Text \"1.234K\""), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("Money [Text \"9.999\""), std::string::npos);
    // The board: the whole event's top losses on today's date, with that kind's rewards.
    EXPECT_NE(dumps[3].find("[TaixiuBXHEvent kind 4, date "), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find(", 5 rows]"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("TxtSessionID [Text \"#1.234.567\""), std::string::npos);
    EXPECT_NE(dumps[3].find("Rewards of the event's top losses"), std::string::npos);
    // The chest window: chest type 2's ranking of twelve.
    EXPECT_NE(dumps[4].find("[LuckyDiceChestEvent ranking, chest type 2, 12 rows]"), std::string::npos) << dumps[4];
    const auto requests = server.Requests();
    std::vector<Sandbox::SandboxRequest> events, chests, opened;
    for (const auto& r : requests) {
        if (r.path == "/api/LuckyDice/GetTopEvent") events.push_back(r);
        if (r.path == "/api/LuckyDice/GetTopEventChest") chests.push_back(r);
        if (r.path == "/api/LuckyDice/PostEventChestOpen") opened.push_back(r);
    }
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].QueryValue("eventDate"), "");
    EXPECT_EQ(events[1].QueryValue("eventDate").size(), 10u);
    EXPECT_EQ(events[3].QueryValue("eventType"), "4");
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0].QueryValue("prizeID"), "1");
    EXPECT_EQ(chests[1].QueryValue("prizeID"), "2");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].body.find("\"ChestID\":9003"), std::string::npos) << opened[0].body;
}

}  // namespace
