// The Tai Xiu table driven by hub pushes through the real connection on the manual clock: the
// session machine, the clocks and their thresholds, results with and without the dice roll, the
// bowl of peek mode, stakes, payouts, the currency switch, closing, the help panel, and bad pushes.

#include <gtest/gtest.h>

#include "TaiXiuFixture.h"
#include "minigames/frame/AccountService.h"
#include "lobby/DragObject.h"
#include "platform/engine/core/Log.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

constexpr Platform::Color kRed{1, 0, 0, 1};
constexpr Platform::Color kBlack{0, 0, 0, 1};

class TaiXiuTableTest : public TaiXiuFixture {
protected:
    // A session in its waiting phase with `left` seconds, its first tick done.
    void Waiting(int64_t id, int left) {
        Session(id, 2, left);
        Step();
    }
    // Pushes a result and returns the payout requests sent within `seconds`.
    Strings ResultThenPayouts(int64_t id, double seconds) {
        Result(id, 2, 3, 6, 2);
        RunFor(seconds);
        return PayoutCalls();
    }
};

TEST_F(TaiXiuTableTest, ANewSessionResetsTheTableAndAsksForTheRooms) {
    // Opened during betting: the stakes of an earlier session are gone, the rooms asked again.
    table->myMoxBetXiuValue = 7000;
    Session(41207, 1, 10);
    Step();  // the first tick
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,1)"}));
    EXPECT_EQ(table->myMoxBetXiuValue, 0);
    EXPECT_EQ(Text(table->TxtSession), "#41207");
    EXPECT_EQ(Text(table->timeToBet), "00:09");  // after the first tick
    EXPECT_TRUE(Shown(table->timeToBet));
    EXPECT_FALSE(Shown(table->resultPanel));
    // The same session again: no reset.
    peer->ClearMessages();
    table->myMoxBetXiuValue = 3000;
    Session(41207, 1, 9);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(table->myMoxBetXiuValue, 3000);
    EXPECT_EQ(Text(table->myBetXiu), "3.000");
    // A new number resets.
    Session(41208, 1, 40);
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,1)"}));
    EXPECT_EQ(table->myMoxBetXiuValue, 0);
}

TEST_F(TaiXiuTableTest, ReopenedDuringTheWaitOfTheSameSessionKeepsStakesAndAsksTheResult) {
    Session(500, 1, 30);
    Step();
    Bet(1, 1, 4000, 996000);
    Session(500, 2, 25);
    window->SetActive(false);
    peer->ClearMessages();
    window->SetActive(true);
    Session(500, 2, 24);
    // Shown on the live hub: the rooms at once; the waiting push: the result.
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,1)", "GetCurrentResult()"}));
    EXPECT_EQ(table->myMoxBetXiuValue, 4000);
}

TEST_F(TaiXiuTableTest, TheTickRunsOnTheFrameTimeFromTheNextFrame) {
    Session(1, 1, 10);
    EXPECT_EQ(table->timeBet, 10);  // the push's own frame does not tick
    Step();
    EXPECT_EQ(table->timeBet, 9);
    RunFor(0.5);
    EXPECT_EQ(table->timeBet, 9);
    RunFor(0.55);
    EXPECT_EQ(table->timeBet, 8);
    // Later pushes do not restart the second.
    Session(1, 1, 8);
    Step();
    EXPECT_EQ(table->timeBet, 8);
}

TEST_F(TaiXiuTableTest, BettingClosesAtFiveSecondsLeft) {
    Session(1, 1, 7);
    Step();  // 6 left
    table->BetEvent(1);
    struct Row {
        int left;
        Platform::Color clock;
        bool usable;
        std::string text;
    };
    const std::vector<Row> rows = {{6, kBlack, true, "00:06"}, {5, kRed, false, "00:05"}, {0, kRed, false, "00:00"},
                                   {-1, kRed, false, "00:00"}};
    for (const Row& row : rows) {
        while (table->timeBet > row.left) RunFor(1.0);
        ASSERT_EQ(table->timeBet, row.left);
        EXPECT_EQ(table->timeToBet->GetColor(), row.clock) << row.left;
        EXPECT_EQ(Usable(table->btnBetXiu), row.usable) << row.left;
        EXPECT_EQ(Usable(table->btnBetTai), row.usable) << row.left;
        EXPECT_EQ(Shown(table->panelBet), row.usable) << row.left;
        EXPECT_EQ(table->timeOutBet, !row.usable) << row.left;
        EXPECT_EQ(Text(table->timeToBet), row.text) << row.left;
    }
}

// The wait begins while this client's clock still takes stakes (its close came late, or the
// window opened in the wait): the bet buttons are dimmed and the bet panel closed, since the
// echo of a stake then is ignored.
TEST_F(TaiXiuTableTest, TheWaitClosesBettingThoughTheClockHadNotClosedIt) {
    Session(1, 1, 30);
    Step();
    table->BetEvent(1);
    ASSERT_TRUE(Usable(table->btnBetXiu));
    ASSERT_TRUE(Shown(table->panelBet));
    Session(1, 2, 30);
    EXPECT_FALSE(Usable(table->btnBetXiu));
    EXPECT_FALSE(Usable(table->btnBetTai));
    EXPECT_FALSE(Shown(table->panelBet));
    EXPECT_TRUE(table->timeOutBet);
    // The next session opens betting again.
    Session(2, 1, 30);
    EXPECT_TRUE(Usable(table->btnBetXiu));
    EXPECT_TRUE(Usable(table->btnBetTai));
}

TEST_F(TaiXiuTableTest, TheWaitShowsTheSumFromTwentySecondsAndRestartsAtThirty) {
    Waiting(9, 22);  // 21 left
    Result(9, 1, 2, 3, 1);
    RunFor(1.05);  // 20: the sum shows while uncovered
    EXPECT_EQ(table->timeWait, 20);
    EXPECT_TRUE(table->result->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(table->timeToWait->GetGameObject()->ActiveSelf());
    RunFor(1.0);  // 19: the clock instead
    EXPECT_EQ(table->timeWait, 19);
    EXPECT_FALSE(table->result->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(table->timeToWait->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(table->timeToWait), "00:19");
    // At 0 the wait starts again at 30 on its own and the table is reset.
    Session(9, 2, 2);
    ASSERT_TRUE(RunUntil([&] { return table->timeWait == 30; }, 3));
    EXPECT_FALSE(Shown(table->resultPanel));
    EXPECT_FALSE(Shown(table->showWaitTimePanel));
}

TEST_F(TaiXiuTableTest, AResultWithTwentySecondsRollsTheDiceAndAsksThePayoutLater) {
    Session(7, 1, 20);
    peer->ClearMessages();
    Waiting(7, 21);  // 20 left
    Result(7, 2, 3, 6, 2);
    EXPECT_TRUE(Shown(table->animationDice));
    EXPECT_FALSE(Shown(table->resultPanel));
    RunFor(2.25);
    EXPECT_FALSE(Shown(table->animationDice));
    EXPECT_TRUE(Shown(table->resultPanel));
    EXPECT_EQ(Text(table->result), "11");
    EXPECT_EQ(table->dice3->SpriteName(), "dice_6");
    EXPECT_EQ(table->animatorTai->CurrentState(), "Show");
    // The payout is asked timeWait - 5 s after the roll (18 left then: 13 s).
    EXPECT_FLOAT_EQ(table->timeGetResult, 13);
    RunFor(12.8);
    EXPECT_TRUE(PayoutCalls().empty());
    RunFor(0.4);
    EXPECT_EQ(PayoutCalls(), (Strings{"GetAccountResult(1,7)"}));
}

TEST_F(TaiXiuTableTest, TheDiceOfTheLastSessionStopWhenTheNextOneStarts) {
    // The roll of session 7 is still running when session 8's betting starts: it must not show
    // its result or ask its payout over the new round.
    Waiting(7, 25);
    Result(7, 2, 3, 6, 2);
    ASSERT_TRUE(Shown(table->animationDice));
    Session(8, 1, 30);
    peer->ClearMessages();
    RunFor(20);
    EXPECT_FALSE(Shown(table->resultPanel));
    EXPECT_TRUE(PayoutCalls().empty());
    EXPECT_EQ(table->gameSessionID, 8);
}

TEST_F(TaiXiuTableTest, AResultWithNineteenSecondsShowsAtOnce) {
    Waiting(7, 20);  // 19 left
    Result(7, 1, 1, 2, 1);
    EXPECT_FALSE(Shown(table->animationDice));
    EXPECT_TRUE(Shown(table->resultPanel));
    EXPECT_TRUE(Shown(table->showWaitTimePanel));
    EXPECT_EQ(table->animatorXiu->CurrentState(), "Show");
    EXPECT_EQ(PayoutCalls(), (Strings{"GetAccountResult(1,7)"}));
    // The winning side glows, the other does not, until the next session.
    auto glows = [](const Platform::Handle<AnimationControl>& side) {
        const Platform::GameObject* glow = side->GetGameObject()->Find("Glow");
        return glow && glow->ActiveInHierarchy();
    };
    EXPECT_TRUE(glows(table->animatorXiu));
    EXPECT_FALSE(glows(table->animatorTai));
    Session(8, 1, 30);
    EXPECT_FALSE(glows(table->animatorXiu));
}

TEST_F(TaiXiuTableTest, ResultsThatChangeNothing) {
    struct Row {
        const char* label;
        std::function<void()> before;
        int64_t session;
        int d1, d2, d3, win;
        size_t payouts = 0;  // an older session's dice still have its payout asked
    };
    const std::vector<Row> rows = {
        {"older session", [] {}, 6, 1, 2, 3, 1, 1},
        {"no winner yet", [] {}, 7, 1, 2, 3, 0},
        {"die 0", [] {}, 7, 0, 2, 3, 1},
        {"die 7", [] {}, 7, 1, 7, 3, 2},
        {"shown already (the same result again)",
         [this] {
             Result(7, 1, 2, 3, 1);
             table->resultPanel->SetActive(false);
             peer->ClearMessages();
         },
         7, 1, 2, 3, 1},
        {"window hidden", [this] { window->SetActive(false); }, 7, 1, 2, 3, 1},
    };
    for (const Row& row : rows) {
        window->SetActive(true);
        Waiting(7, 15);
        peer->ClearMessages();
        row.before();
        Platform::LogCapture log;
        Result(row.session, row.d1, row.d2, row.d3, row.win);
        EXPECT_FALSE(Shown(table->resultPanel)) << row.label;
        EXPECT_EQ(PayoutCalls().size(), row.payouts) << row.label;
        if (row.d1 == 0 || row.d2 == 7) EXPECT_TRUE(log.Contains("outside 1..6")) << row.label;
    }
}

TEST_F(TaiXiuTableTest, PeekModeUncoversByDragOrByItself) {
    table->toggleOpen->SetIsOn(true);
    Session(3, 1, 10);
    Waiting(3, 26);  // 25 left: the roll, then the bowl covers the dice
    Result(3, 4, 4, 4, 2);
    RunFor(2.3);
    Platform::GameObject* bowl = table->openResult.Get();
    ASSERT_TRUE(bowl && bowl->ActiveInHierarchy());
    EXPECT_FALSE(table->_isOpen);
    EXPECT_TRUE(PayoutCalls().empty());
    auto* drag = bowl->GetComponent<DragObject>();
    Platform::PointerEventData e;
    const Platform::Vector3 start = bowl->GetTransform()->LocalPosition();
    // 228 units leave it covered but ask the payout; 229 uncover.
    bowl->GetTransform()->SetLocalPosition({start.x + 228, start.y, 0});
    drag->OnEndDrag(e);
    Step();
    EXPECT_FALSE(table->_isOpen);
    EXPECT_EQ(PayoutCalls().size(), 1u);
    bowl->GetTransform()->SetLocalPosition({start.x, start.y - 229, 0});
    drag->OnEndDrag(e);
    Step();
    EXPECT_TRUE(table->_isOpen);
    EXPECT_TRUE(table->result->GetGameObject()->ActiveSelf());
    EXPECT_EQ(table->animatorTai->CurrentState(), "Show");
    EXPECT_EQ(PayoutCalls().size(), 2u);

    // The next session left covered: at 19 s the bowl slides to (0, -200) in 0.6 s and the result shows.
    peer->ClearMessages();
    Session(4, 1, 10);
    Waiting(4, 26);
    Result(4, 1, 1, 1, 1);
    RunFor(2.3);
    ASSERT_TRUE(RunUntil([&] { return table->timeWait == 19; }, 10));
    EXPECT_TRUE(table->_isOpen);
    EXPECT_TRUE(PayoutCalls().empty());
    RunFor(0.7);
    const Platform::Vector3 at = bowl->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, -200);
    EXPECT_TRUE(table->result->GetGameObject()->ActiveSelf());
    EXPECT_EQ(table->animatorXiu->CurrentState(), "Show");
    EXPECT_EQ(PayoutCalls(), (Strings{"GetAccountResult(1,4)"}));
}

TEST_F(TaiXiuTableTest, StakesReplaceKeepOneSideAndSurviveRoomsAndTheCurrencySwitch) {
    Session(11, 1, 30);
    Step();
    Bet(1, 1, 1000, 999000);
    Bet(1, 1, 3000, 997000);  // the whole stake, not an increment
    EXPECT_EQ(table->myMoxBetXiuValue, 3000);
    EXPECT_EQ(Text(table->myBetXiu), "3.000");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 997000);
    EXPECT_FALSE(Usable(table->btnBetTai));
    EXPECT_TRUE(Usable(table->btnBetXiu));
    Push("currentRoomsInfo", json::array({json::array({{{"TotalAccount1", 3}, {"TotalBetValue1", 90000}, {"TotalAccount2", 0},
                                                        {"TotalBetValue2", 0}}})}));
    EXPECT_EQ(Text(table->allBetXiu), "90.000");
    EXPECT_EQ(Text(table->txtTotalAccountXiu), "(3)");
    EXPECT_EQ(Text(table->allBetTai), "0");
    EXPECT_FALSE(Usable(table->btnBetTai));
    // To coin and back: the rooms are asked per currency, stakes and clocks stay.
    const int timeBet = table->timeBet;
    peer->ClearMessages();
    table->ChangeGate();
    EXPECT_FALSE(table->IsGold());
    EXPECT_EQ(Text(table->myBetXiu), "0");
    EXPECT_EQ(table->allBetXiu->GetColor(), (Platform::Color{1, 1, 1, 1}));
    Push("currentRoomsInfo", json::array({json::array({{{"TotalBetValue1", 0}}})}));
    EXPECT_TRUE(Usable(table->btnBetTai));
    table->ChangeGate();
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,2)", "GetCurrentRooms(1,1)"}));
    Push("currentRoomsInfo", json::array({json::array({{{"TotalBetValue1", 0}}})}));
    EXPECT_EQ(Text(table->myBetXiu), "3.000");
    EXPECT_FALSE(Usable(table->btnBetTai));
    EXPECT_EQ(table->timeBet, timeBet);
    EXPECT_EQ(table->allBetXiu->GetColor(), TaiXiuManager::GoldColor);
    // In the waiting phase a stake push is ignored.
    Session(11, 2, 25);
    Bet(1, 1, 9000, 1);
    EXPECT_EQ(table->myMoxBetXiuValue, 3000);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 997000);
}

TEST_F(TaiXiuTableTest, APayoutCountsOncePerSession) {
    Session(12, 1, 30);
    Waiting(12, 10);
    const json gold = json::array({{{"BetType", 1}, {"prizeValue", 20000}, {"refundValue", 5000}}});
    Payout(gold);
    Payout(gold);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1025000);
    EXPECT_NE(table->Describe().find("paid"), std::string::npos);
    // The next session pays again.
    Session(13, 1, 30);
    Payout(gold);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1050000);
}

// A session the player staked in settles whether its dice come late, after the next session
// opened, or never: its payout is asked when it ends, and paid once.
TEST_F(TaiXiuTableTest, ASessionStakedInSettlesWhenItsDiceComeLateOrNever) {
    const auto payoutsOf = [this](int64_t session) {
        size_t n = 0;
        for (const auto& c : PayoutCalls()) n += c.find("," + std::to_string(session) + ")") != std::string::npos;
        return n;
    };
    // The dice never come; the next session opens.
    Session(20, 1, 30);
    Bet(1, 1, 20000, 980000);
    Waiting(20, 15);
    peer->ClearMessages();
    Session(21, 1, 60);
    Step();
    EXPECT_EQ(payoutsOf(20), 1u) << ::testing::PrintToString(PayoutCalls()) << table->Describe();
    Session(20, 2, 10);  // the session before, its push held back until after this one's: ignored
    EXPECT_EQ(Text(table->TxtSession), "#21");
    EXPECT_EQ(table->gameStatus, 1);
    const json gold = json::array({{{"gameSessionId", 20}, {"BetType", 1}, {"prizeValue", 39200}}});
    Payout(gold);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1019200);
    // Its dice after that: not shown, and paid already, so not asked again.
    peer->ClearMessages();
    Result(20, 2, 3, 6, 2);
    EXPECT_FALSE(Shown(table->resultPanel));
    EXPECT_EQ(payoutsOf(20), 0u);

    // The wait runs out before any dice: the payout is asked then.
    Bet(1, 2, 10000, 1009200);
    Waiting(21, 2);
    peer->ClearMessages();
    RunFor(3);
    EXPECT_EQ(payoutsOf(21), 1u);
    // A session without stakes asks nothing when it ends.
    Waiting(22, 2);
    peer->ClearMessages();
    RunFor(3);
    Session(23, 1, 60);
    EXPECT_TRUE(PayoutCalls().empty());
}

TEST_F(TaiXiuTableTest, HistoryFillsOnlyTheStripTiles) {
    json list = json::array();
    for (int i = 0; i < TaiXiuWindow::HistoryTiles + 5; ++i)
        list.push_back({{"GameSessionID", 100 + i}, {"LocationIDWin", i % 2 ? 2 : 1}});
    Push("gameHistory", json::array({list}));
    ASSERT_EQ(table->listHistory.size(), size_t(TaiXiuWindow::HistoryTiles));
    EXPECT_EQ(table->listHistory[0]->sessionID, 100);
    EXPECT_EQ(table->listHistory[1]->GetComponent<Platform::Image>()->SpriteName(), "history_tai");
    EXPECT_EQ(table->listHistory.back()->sessionID, 100 + TaiXiuWindow::HistoryTiles - 1);
    EXPECT_TRUE(Shown(table->panelSoiCau));
    // A shorter history shows its sessions alone: no blank tiles, none left from the list before.
    Push("gameHistory", json::array({json::array({{{"GameSessionID", 300}, {"LocationIDWin", 1}},
                                                  {{"GameSessionID", 301}, {"LocationIDWin", 2}}})}));
    for (size_t i = 0; i < table->listHistory.size(); ++i)
        EXPECT_EQ(table->listHistory[i]->GetGameObject()->ActiveSelf(), i < 2) << "tile " << i;
    EXPECT_EQ(table->listHistory[1]->sessionID, 301);
    Push("gameHistory", json::array({list}));
    EXPECT_TRUE(table->listHistory.back()->GetGameObject()->ActiveSelf());
}

TEST_F(TaiXiuTableTest, AnUnreadablePushIsDroppedAndTheTableCarriesOn) {
    Session(20, 1, 30);
    Platform::LogCapture log;
    Push("currentSession", json::array({"not a session"}));
    Push("betOfAccount", json::array({json::array({{{"BetValue", "lots"}}}), 1}));
    Push("currentResult", json::array({{{"dice1", {1, 2}}}}));
    EXPECT_EQ(table->gameSessionID, 20);
    EXPECT_EQ(table->myMoxBetXiuValue, 0);
    Session(21, 1, 30);
    EXPECT_EQ(table->gameSessionID, 21);
    EXPECT_TRUE(hub->IsInit);
}

TEST_F(TaiXiuTableTest, CloseHidesTheWindowClearsItAndSendsHideDiceTwice) {
    Session(30, 1, 30);
    Step();
    Bet(1, 2, 2000, 998000);
    table->BetEvent(2);
    Step();
    peer->ClearMessages();
    table->Close();
    Step();
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(Calls(), (Strings{"HideDice()", "HideDice()"}));
    EXPECT_FALSE(table->runTimer);
    EXPECT_EQ(Text(table->myBetTai), "0");
    EXPECT_EQ(Text(table->timeToBet), "00:00");
    EXPECT_FALSE(Shown(table->panelBet));
    // The stakes are kept for the same session.
    EXPECT_EQ(table->myMoxBetTaiValue, 2000);
}

TEST_F(TaiXiuTableTest, AToastLeftShowingWhenTheWindowHidIsClearedWhenItOpensAgain) {
    table->messageToast->ShowMessage("me11", 5, 15);
    Step();
    ASSERT_TRUE(table->messageToast->GetGameObject()->ActiveSelf());
    window->SetActive(false);
    RunFor(30);
    window->SetActive(true);
    Step();
    EXPECT_FALSE(table->messageToast->GetGameObject()->ActiveSelf());
}

TEST_F(TaiXiuTableTest, TheHelpButtonShowsTheRulesAtTheCentreAndTheirCloseHidesThem) {
    ASSERT_TRUE(table->btnHelp);
    EXPECT_FALSE(Shown(table->panelHelp));
    table->panelHelp->GetTransform()->SetLocalPosition({120, -80, 5});
    table->btnHelp->OnClick().Invoke();
    Step();
    EXPECT_TRUE(Shown(table->panelHelp));
    const Platform::Vector3 at = table->panelHelp->GetTransform()->LocalPosition();
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.z, 0);
    auto* close = table->panelHelp->Find("BtnClose");
    ASSERT_TRUE(close);
    close->GetComponent<Platform::Button>()->OnClick().Invoke();
    EXPECT_FALSE(Shown(table->panelHelp));
    EXPECT_TRUE(window->ActiveSelf());
}

// No session push since the window showed: at each deadline the player is told and the rooms
// (which start the pushes) are asked again; dice alone do not end the wait (they give the table no
// clock), a session push does, and so does hiding.
TEST_F(TaiXiuTableTest, AFirstSessionThatNeverComesIsToldAndAskedAgain) {
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    const double deadline = TaiXiuManager::FirstSessionSeconds;
    RunFor(deadline - 1);
    Result(41206, 1, 2, 4, 1);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(RoomCalls(), 0u);
    RunFor(2);
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    EXPECT_EQ(RoomCalls(), 1u);
    RunFor(deadline);
    EXPECT_EQ(told.size(), 2u);
    // The session comes: nothing more is told.
    Session(41207, 1, 50);
    peer->ClearMessages();
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(RoomCalls(), 0u);
    // Hidden before any session of its next showing: the wait ends with the window.
    window->SetActive(false);
    window->SetActive(true);
    window->SetActive(false);
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
}

// The waiting clock run out with no next session: at each deadline the player is told and the
// rooms asked again (the clock starts again on its own meanwhile); the next session ends the wait,
// and so does hiding.
TEST_F(TaiXiuTableTest, ANextSessionThatNeverComesAfterTheWaitIsToldAndAskedAgain) {
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    const double deadline = TaiXiuManager::NextSessionSeconds;
    Session(41207, 2, 3);  // ticks at once, then every second: the clock runs out 2 s on
    peer->ClearMessages();
    RunFor(1.5);
    EXPECT_EQ(table->timeWait, 1);
    RunFor(1);
    EXPECT_EQ(table->timeWait, TaiXiuManager::WaitRestart);
    RunFor(deadline - 1);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(RoomCalls(), 0u);
    RunFor(1);
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    EXPECT_EQ(RoomCalls(), 1u);
    RunFor(deadline);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(RoomCalls(), 2u);
    // The next session comes: nothing more is told nor asked, through its whole betting.
    Session(41208, 1, 50);
    peer->ClearMessages();
    RunFor(deadline * 3);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(RoomCalls(), 0u);
    // Hidden while the next session is awaited: the wait ends with the window.
    Session(41208, 2, 1);
    RunFor(1.5);
    window->SetActive(false);
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
}

// The payout of a session the player staked in, asked and not come by its deadline: the player is
// told once and the balance is asked again; the hub is not asked again for it by the deadline, and
// the payout that comes after counts once. A session without stakes awaits nothing.
TEST_F(TaiXiuTableTest, AStakedPayoutThatNeverComesIsToldAndTheBalanceAskedAgain) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    Session(30, 1, 30);
    Bet(1, 1, 20000, 980000);
    Waiting(30, 15);
    peer->ClearMessages();
    Result(30, 2, 3, 6, 2);  // under 20 s of waiting: shown at once, the payout asked
    EXPECT_EQ(PayoutCalls().size(), 1u);
    RunFor(TaiXiuManager::PayoutSeconds - 0.5);
    EXPECT_TRUE(told.empty());
    RunFor(1);
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() >= 1; }));
    EXPECT_EQ(PayoutCalls().size(), 1u);
    Session(31, 1, 30);  // the session ends: its payout asked once more, not awaited again
    RunFor(TaiXiuManager::PayoutSeconds * 2);
    EXPECT_EQ(told.size(), 1u);
    // The balance asked at the deadline is answered with that prize in it before the prize comes:
    // the prize shows but is not added again.
    const int64_t before = gm->AccountInfo->GoldBalance;
    AccountService::AnswerGold(*gm, before + 39200);
    const json paid = json::array({{{"gameSessionId", 30}, {"BetType", 1}, {"prizeValue", 39200}}});
    Payout(paid);
    Payout(paid);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, before + 39200);
    EXPECT_EQ(table->updateMoney->prize, 39200);
    // Not staked in: nothing awaited.
    Waiting(31, 15);
    Result(31, 2, 3, 6, 2);
    RunFor(TaiXiuManager::PayoutSeconds * 2);
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace MiniGameTest
