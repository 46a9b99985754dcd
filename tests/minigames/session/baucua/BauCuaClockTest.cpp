// The Bau Cua session clock: session pushes as scripted sequences on the manual clock, the two
// requests of the result phase, the end of betting, the dice push and empty or unreadable pushes.

#include <gtest/gtest.h>

#include "BauCuaFixture.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

class BauCuaClockTest : public BauCuaFixture {
protected:
    bool ControlsOpen() const {
        return Usable(w->BtnConfirm) && Usable(w->BtnBetChange) && board->lsButton[0]->IsInteractable() &&
               w->roomBauCuaManager->room2->IsInteractable() && w->betBauCuaManager->_listBetBtn[0]->IsInteractable();
    }
    // A wait for the session pushes, from now: nothing before its deadline; at it and at the next
    // the player is told and the rooms (which start the pushes) are asked again.
    void ExpectToldAndAskedAtTwoDeadlines(double deadline, const std::vector<std::string>& told) {
        RunFor(deadline - 1);
        EXPECT_TRUE(told.empty());
        EXPECT_TRUE(CallsOf("GetCurrentRoomsCF").empty());
        RunFor(2);
        EXPECT_EQ(told, std::vector<std::string>{"me12"});
        EXPECT_EQ(CallsOf("GetCurrentRoomsCF").size(), 1u) << ::testing::PrintToString(Calls());
        RunFor(deadline);
        EXPECT_EQ(told.size(), 2u);
        EXPECT_EQ(CallsOf("GetCurrentRoomsCF").size(), 2u);
    }
    void PutConfirmedStake() {
        Session(500, 1, 40);
        w->CurrentTypeBet = TypeOfBet::FinishBet;
        Echo(json::array({Stake(3, 4000, false)}), 900000);
        ASSERT_EQ(StackOf(3)->_currenbetMoney, 4000);
    }
};

TEST_F(BauCuaClockTest, BettingPushesOpenTheControlsAboveFiveSecondsAndClearTheGatesAtSixty) {
    struct Row {
        int remain;
        bool open;        // controls open
        bool cleared;     // the confirmed stake of the same session is gone
        const char* bar;  // message bar afterwards
    };
    const std::vector<Row> table = {
        {60, true, true, "bc6"}, {59, true, false, ""}, {6, true, false, ""}, {5, false, false, ""}};
    for (const Row& row : table) {
        SCOPED_TRACE(row.remain);
        PutConfirmedStake();
        w->DeActiveBet();
        w->isTimeOutBet = true;
        w->messengerBauCua->UpdateMessenger("");
        Session(500, 1, row.remain);
        EXPECT_EQ(ControlsOpen(), row.open);
        EXPECT_EQ(w->isTimeOutBet, !row.open);
        EXPECT_EQ(StackOf(3)->_currenbetMoney, row.cleared ? 0 : 4000);
        EXPECT_EQ(Message(), row.bar);
        EXPECT_EQ(Clock(), "00:" + std::string(row.remain < 10 ? "0" : "") + std::to_string(row.remain));
        EXPECT_EQ(w->txtClockTime->GetColor(), BauCuaManager::Green);
        EXPECT_EQ(Text(w->txtSession), "#500");
    }
    // A new session id clears the gates whatever its clock says.
    PutConfirmedStake();
    Session(501, 1, 30);
    EXPECT_EQ(StackOf(3)->_currenbetMoney, 0);
}

TEST_F(BauCuaClockTest, BettingClosesOnceAtFiveSecondsLeftWithARedClock) {
    Session(600, 1, 7);
    w->CurrentTypeBet = TypeOfBet::Bet;
    Echo(json::array({Stake(2, 3000, true)}), 1000000);
    ASSERT_EQ(StackOf(2)->_currentTempBetMoney, 3000);
    Tick();
    EXPECT_EQ(Clock(), "00:06");
    EXPECT_TRUE(ControlsOpen());
    Tick();
    EXPECT_EQ(Clock(), "00:05");
    EXPECT_FALSE(ControlsOpen());
    EXPECT_EQ(w->txtClockTime->GetColor(), BauCuaManager::Red);
    EXPECT_EQ(Message(), "me-207");
    // The unconfirmed chips left the display.
    EXPECT_EQ(StackOf(2)->_currentTempBetMoney, 0);
    EXPECT_EQ(board->totalBet, 0);
    // Once per session: a later tick does not repeat it.
    w->messengerBauCua->UpdateMessenger("");
    Tick();
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(CallsOf("GetCurrentResultCF").empty());
    EXPECT_TRUE(CallsOf("GetAccountResultCF").empty());
}

TEST_F(BauCuaClockTest, OpenedInTheResultPhaseItClosesBettingAsksOnceForDiceAndResultAndClearsAtThree) {
    Session(700, 2, 25);
    EXPECT_EQ(Clock(), "00:25");
    EXPECT_EQ(w->txtClockTime->GetColor(), BauCuaManager::Yellow);
    Tick();  // 24: betting closes on the first tick, the clock stays yellow
    EXPECT_EQ(Message(), "me-207");
    EXPECT_FALSE(ControlsOpen());
    EXPECT_EQ(w->txtClockTime->GetColor(), BauCuaManager::Yellow);
    EXPECT_TRUE(CallsOf("GetCurrentResultCF").empty());
    Tick();  // 23: no dice yet
    EXPECT_EQ(CallsOf("GetCurrentResultCF"), (Strings{"GetCurrentResultCF(7,1,1)"}));
    Tick(14);  // 9
    EXPECT_EQ(w->timeCount, 9);
    EXPECT_TRUE(CallsOf("GetAccountResultCF").empty());
    Tick();  // 8
    EXPECT_EQ(w->timeCount, 8);
    EXPECT_EQ(CallsOf("GetAccountResultCF"), (Strings{"GetAccountResultCF(7,700)"}));
    Tick(4);  // 4
    // From 3 on the gates clear on every tick; below 1 the clock reads 00:00.
    for (int left = 3; left >= -1; --left) {
        SCOPED_TRACE(left);
        StackOf(1)->_currenbetMoney = 1000;
        Tick();
        EXPECT_EQ(StackOf(1)->_currenbetMoney, 0);
        EXPECT_EQ(Clock(), left >= 1 ? "00:0" + std::to_string(left) : "00:00");
    }
    EXPECT_EQ(CallsOf("GetCurrentResultCF").size(), 1u);
    EXPECT_EQ(CallsOf("GetAccountResultCF").size(), 1u);
}

TEST_F(BauCuaClockTest, DiceOfTheShownSessionAreTakenOnceAndStopTheRequestForThem) {
    Session(800, 2, 28);
    Dice(799);  // another session: ignored
    EXPECT_FALSE(w->DiceTaken());
    Dice(800);
    EXPECT_TRUE(w->DiceTaken());
    EXPECT_EQ(Message(), "me-207");
    EXPECT_FALSE(ControlsOpen());
    w->messengerBauCua->UpdateMessenger("");
    Dice(800);  // the second push of the same session: ignored
    EXPECT_EQ(Message(), "");
    Tick(10);
    EXPECT_TRUE(CallsOf("GetCurrentResultCF").empty());
    // A result-phase push of the same session keeps the dice; the next betting push forgets them.
    Session(800, 2, 17);
    EXPECT_TRUE(w->DiceTaken());
    Session(801, 1, 60);
    EXPECT_FALSE(w->DiceTaken());
    // A push of the session before, come after this one's (held back): ignored.
    Session(800, 2, 3);
    EXPECT_EQ(Text(w->txtSession), "#801");
    EXPECT_EQ(w->gameStatus, 1);
}

TEST_F(BauCuaClockTest, TheClockStepsOncePerWholeSecondOfFrameTimeDroppingTheRest) {
    Session(900, 1, 30);
    Step(0.4);
    Step(0.4);
    EXPECT_EQ(w->timeCount, 30);
    Step(0.4);  // 1.2 s: one step, the 0.2 s over are dropped
    EXPECT_EQ(w->timeCount, 29);
    Step(0.9);
    EXPECT_EQ(w->timeCount, 29);
    Step(0.2);
    EXPECT_EQ(w->timeCount, 28);
    // Another push sets the count and restarts the second.
    Step(0.5);
    Session(900, 1, 20);
    Step(0.6);
    EXPECT_EQ(w->timeCount, 20);
}

TEST_F(BauCuaClockTest, EmptyPushesClearTheGatesAndUnreadableOnesAreDropped) {
    for (const char* target : {"currentSessionCF", "currentResultCF", "currentRoomsInfoCF"}) {
        SCOPED_TRACE(target);
        PutConfirmedStake();
        w->messengerBauCua->UpdateMessenger("");
        Push(target, json::array({nullptr}));
        EXPECT_EQ(StackOf(3)->_currenbetMoney, 0);
        EXPECT_EQ(Message(), "me33");
    }
    PutConfirmedStake();
    Push("currentSessionCF", json::array({"not a session"}));
    Push("currentSessionCF", json::array({{{"GameSessionID", "x"}, {"GameStatus", 1}}}));
    Push("betOfAccountCF", json::array({json::array({{{"LocationID", 1}, {"BetValue", "lots"}}}), 5}));
    EXPECT_EQ(StackOf(3)->_currenbetMoney, 4000);
    EXPECT_EQ(w->currentGameSession, 500);
    EXPECT_TRUE(hub->IsInit);
    // The clock carries on.
    Tick();
    EXPECT_EQ(w->timeCount, 39);
}

// No session push since the window showed: at each deadline the player is told and the rooms
// (which start the pushes) are asked again; a session push ends the wait, and so does hiding.
TEST_F(BauCuaClockTest, AFirstSessionThatNeverComesIsToldAndAskedAgain) {
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    const double deadline = BauCuaManager::FirstSessionSeconds;
    ExpectToldAndAskedAtTwoDeadlines(deadline, told);
    // The session comes: nothing more is told, and it comes again on showing the window again.
    Session(52001, 1, 50);
    peer->ClearMessages();
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(CallsOf("GetCurrentRoomsCF").empty());
    window->SetActive(false);
    window->SetActive(true);
    Session(52001, 1, 20);
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
    // Hidden before any session of its next showing: the wait ends with the window.
    window->SetActive(false);
    window->SetActive(true);
    window->SetActive(false);
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
}

// The result clock run out with no next session: at each deadline the player is told and the rooms
// asked again; the next session ends the wait, and so does hiding.
TEST_F(BauCuaClockTest, ANextSessionThatNeverComesAfterTheResultClockIsToldAndAskedAgain) {
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    const double deadline = BauCuaManager::NextSessionSeconds;
    Session(52001, 2, 2);
    peer->ClearMessages();
    Tick(2);  // the clock reads 00:00
    EXPECT_EQ(Clock(), "00:00");
    ExpectToldAndAskedAtTwoDeadlines(deadline, told);
    // The next session comes: nothing more is told nor asked, through its whole betting.
    Session(52002, 1, 60);
    peer->ClearMessages();
    RunFor(deadline * 3);
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(CallsOf("GetCurrentRoomsCF").empty());
    // Hidden while the next session is awaited: the wait ends with the window.
    Session(52002, 2, 1);
    Tick();
    window->SetActive(false);
    RunFor(deadline * 2);
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
}  // namespace MiniGameTest
