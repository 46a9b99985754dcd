// The mini-game hub's connection life over an in-memory peer on the manual clock: enter calls on
// both roads, the lost-connection road, pause and return, superseded attempts, replies, pushes.

#include <gtest/gtest.h>

#include "MiniGameHubFixture.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/Log.h"

namespace MiniGameTest {
namespace {

using Platform::Testing::FakeHubPeer;

// Runs the hub against a fake socket peer and checks what each side saw: the calls that reached
// the peer, the lines the windows wrote in the journal, and the toasts, overlay and window
// visibility. A test shows its windows, connects through InitHub or Connect, then moves the manual
// clock with Step, RunUntil or RunFor, because calls and replies travel only as that clock
// advances. Journal lines and peer messages pile up between checks, so tests take or clear them
// before the part they measure. Sockets are numbered in the order the attempts were made, which
// lets a test fail an old attempt while a newer one is live.
class MiniGameHubTest : public MiniGameHubFixture {};

TEST_F(MiniGameHubTest, EnterCallOfEachGameOnConnectAndOnALiveConnection) {
    AllWindows();
    // Two different currencies show which source a call reads: the 3 set here leads the other
    // expected calls, while the account record's 7 appears only in OttEnterMode(7,2,2).
    gm->CurrencyId = 3;
    gm->AccountInfo.emplace();
    gm->AccountInfo->CurrencyID = 7;
    auto& spins = *GameManager::AutoSlotMiniGames;
    // The saved spin settings surface as the last two arguments: bet type 2 and room 3 give
    // GetJackpot(3,2,3), and LuckyWild's 2 and 5 give LWGetJackpot(3,2,5). PhucSinh sets only its
    // room, so its call keeps a 1 in the middle.
    spins[EMiniGame::MiniPoker].BetType = 2;
    spins[EMiniGame::MiniPoker].RoomId = 3;
    spins[EMiniGame::PhucSinh].RoomId = 4;
    spins[EMiniGame::LuckyWild].BetType = 2;
    spins[EMiniGame::LuckyWild].RoomId = 5;
    // With gold off, the second argument of GetCurrentRooms is 2; tests that leave this alone
    // expect 1.
    taiXiu->gold = false;

    // Two separate lists are needed because Hi-Lo sends the same two calls in opposite order on
    // the two roads.
    struct Row {
        EMiniGame id;
        Strings onConnect, live;
    };
    // The last three rows expect no call at all, yet they still connect; 999 stands for a game
    // number without an enter call.
    const std::vector<Row> table = {
        {EMiniGame::MiniPoker, {"GetJackpot(3,2,3)"}, {"GetJackpot(3,2,3)"}},
        {EMiniGame::TaiXiu, {"GetCurrentRooms(3,2)"}, {"GetCurrentRooms(3,2)"}},
        {EMiniGame::HiLo, {"GetAccountInfoHiLo(3)", "GetJackpotHiLo(3,2,4)"}, {"GetJackpotHiLo(3,2,4)", "GetAccountInfoHiLo(3)"}},
        {EMiniGame::BauCua, {"GetCurrentRoomsCF(3,3,2)"}, {"GetCurrentRoomsCF(3,3,2)"}},
        {EMiniGame::PhucSinh, {"GetGodJackpot(3,1,4)"}, {"GetGodJackpot(3,1,4)"}},
        {EMiniGame::OTT, {"OttEnterMode(7,2,2)"}, {"OttEnterMode(7,2,2)"}},
        {EMiniGame::LuckyWild, {"LWGetJackpot(3,2,5)"}, {"LWGetJackpot(3,2,5)"}},
        {EMiniGame::VQMM, {}, {}},
        {EMiniGame::Lottery, {}, {}},
        {static_cast<EMiniGame>(999), {}, {}},
    };
    for (const Row& row : table) {
        const std::string label = "game " + std::to_string(int(row.id));
        // Starting each row from a reset hub forces a new connection, which is why ten rows must
        // end with exactly ten sockets.
        hub->Reset();
        peer->ClearMessages();
        // First open: the loading overlay while connecting, nothing sent before the connection is up.
        hub->InitHub(static_cast<int32_t>(row.id));
        EXPECT_TRUE(loading->ActiveSelf()) << label;
        EXPECT_TRUE(Calls().empty()) << label;
        ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }, 2)) << label;
        // IsInit turning true is not the end of the opening: one more step lets the overlay go and
        // the enter calls reach the peer before either is checked.
        Step();
        EXPECT_FALSE(loading->ActiveSelf()) << label;
        EXPECT_EQ(Calls(), row.onConnect) << label;
        // Opened again on the live connection: at once, no overlay.
        peer->ClearMessages();
        hub->InitHub(static_cast<int32_t>(row.id));
        EXPECT_FALSE(loading->ActiveSelf()) << label;
        Step();
        EXPECT_EQ(Calls(), row.live) << label;
    }
    EXPECT_EQ(peer->sockets.size(), table.size());  // one connection each, none on the live road
}

TEST_F(MiniGameHubTest, EveryWindowOpenedWhileConnectingGetsItsEnterCall) {
    AllWindows();
    // The peer now holds a connect until Accept is called, so both opens below fall before the hub
    // is up.
    peer->acceptAtOnce = false;
    hub->InitHub(103);
    Step();
    ASSERT_FALSE(hub->IsInit);
    // Waiting for the count to grow past this value makes sure that LastSocket() is the newer
    // attempt's socket when it is accepted, not the replaced one's.
    const size_t before = peer->sockets.size();
    hub->InitHub(101);  // the next frame, during the connect: a newer attempt replaces the first
    ASSERT_TRUE(RunUntil([&] { return peer->sockets.size() > before; }, 1));
    peer->LastSocket().Accept();
    ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }, 2));
    Step();
    // In opening order, each once; the game opened last is still the one a lost connection tells.
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,1)", "GetJackpot(1,1,1)"}));
    // 103 is Tai Xiu and 101 Mini Poker, so the call order follows the opens while _typeGame holds
    // the later of the two.
    EXPECT_EQ(hub->_typeGame, EMiniGame::MiniPoker);
    peer->acceptAtOnce = true;

    // A window hidden again before the connection is up gets nothing; the same game opened twice
    // gets one call; none are left over for the next connection.
    hub->Reset();
    Step();
    // The calls of the first connection are wiped, so the final list can hold only what the next
    // connection sends.
    peer->ClearMessages();
    hub->InitHub(105);
    hub->InitHub(109);
    hub->InitHub(109);
    // Three opens lead to one call: 105 is Hi-Lo, hidden here and skipped, and 109 is Phuc Sinh,
    // asked twice but sent once. A Tai Xiu or Mini Poker call in the list would be a leftover from
    // the first connection.
    launcher->Hilo->SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }, 2));
    Step();
    EXPECT_EQ(Calls(), (Strings{"GetGodJackpot(1,1,1)"}));
}

TEST_F(MiniGameHubTest, ASupersededAttemptsErrorLeavesTheLiveConnectionAndWindowsAlone) {
    AllWindows();
    peer->acceptAtOnce = false;
    hub->InitHub(103);
    // Waiting for each socket in turn fixes the numbering used below: 0 is the replaced attempt, 1
    // the live one.
    ASSERT_TRUE(RunUntil([&] { return peer->sockets.size() == 1; }, 1));
    hub->InitHub(105);
    ASSERT_TRUE(RunUntil([&] { return peer->sockets.size() == 2; }, 1));
    peer->Socket(1).Accept();
    ASSERT_TRUE(RunUntil([&] { return hub->IsInit; }, 1));
    journal.Take();
    // The first attempt fails late: its error reaches nobody.
    peer->Socket(0).Drop("refused");
    // Five seconds reach past the four-second mark at which a lost connection hides its windows,
    // so a close road started by the old attempt would show up as a hidden window and not just as
    // a toast.
    RunFor(5);
    EXPECT_TRUE(hub->IsInit);
    EXPECT_TRUE(launcher->TaiXiu->ActiveSelf());
    EXPECT_TRUE(launcher->Hilo->ActiveSelf());
    EXPECT_EQ(ToastText(hiLo), "");
    // A push on the live connection arrives once.
    peer->Socket(1).Push("jackpotHiLo", {{{"JackpotFund", 5}}});
    Step();
    // The second step leaves room for a repeated delivery, which would add another journal line.
    Step();
    EXPECT_EQ(journal.Take(), (Strings{"hilo jackpot {\"JackpotFund\":5}"}));
}

TEST_F(MiniGameHubTest, LostConnectionTellsTheLastGameAndHidesTheSevenWindowsAtFourSeconds) {
    struct Row {
        EMiniGame id;
        const char* toastOf;  // controller whose toast shows "me11", or ""
        Strings lines;        // what the window was told
    };
    const std::vector<Row> table = {
        {EMiniGame::MiniPoker, "poker", {}},
        {EMiniGame::TaiXiu, "taixiu", {}},
        {EMiniGame::HiLo, "hilo", {}},
        {EMiniGame::LuckyWild, "", {"luckywild message #5"}},
        {EMiniGame::OTT, "ott", {}},
        {EMiniGame::PhucSinh, "", {"phucsinh message #7"}},
        {EMiniGame::BauCua, "", {}},
        {EMiniGame::VQMM, "", {}},
    };
    AllWindows();
    // Only these four controllers have their toast read; LuckyWild and Phuc Sinh are told through
    // a journal line instead, and the remaining rows expect neither.
    const std::map<std::string, Controller*> toasts = {
        {"poker", poker}, {"taixiu", taiXiu}, {"hilo", hiLo}, {"ott", ott}};
    for (const Row& row : table) {
        const std::string label = "game " + std::to_string(int(row.id));
        // The row before ended with these seven windows hidden and perhaps a toast showing, so
        // both are put back; otherwise the hiding would prove nothing and an old toast would count
        // for this row.
        for (auto& [name, w] : std::map<EMiniGame, Platform::GameObject*>{
                 {EMiniGame::MiniPoker, launcher->MiniPoker.Get()}, {EMiniGame::TaiXiu, launcher->TaiXiu.Get()},
                 {EMiniGame::HiLo, launcher->Hilo.Get()}, {EMiniGame::BauCua, launcher->BauCua.Get()},
                 {EMiniGame::PhucSinh, launcher->PhucSinh.Get()}, {EMiniGame::LuckyWild, launcher->LuckyWild.Get()},
                 {EMiniGame::OTT, launcher->OTT.Get()}})
            w->SetActive(true);
        for (auto& [name, c] : toasts) c->toast->GetGameObject()->SetActive(false);
        // Connecting through row.id makes it the game opened last, the one the loss is reported
        // to. The journal is emptied afterwards so that lines from the opening do not mix with
        // those from the drop.
        Connect(row.id);
        journal.Take();
        peer->LastSocket().Drop();
        Step();
        Step();
        EXPECT_FALSE(hub->IsInit) << label;
        EXPECT_EQ(journal.Take(), row.lines) << label;
        for (auto& [name, c] : toasts)
            EXPECT_EQ(ToastText(c), name == row.toastOf ? VerrinLocalization::GetTranslationText("me11") : "")
                << label << " " << name;
        // A window reopened within the 4 s is hidden as well.
        launcher->TaiXiu->SetActive(false);
        // The two waits straddle the deadline: at 3.9 s Mini Poker must still be visible, at 4.1 s
        // the seven must be gone. Tai Xiu comes back in between, so hiding has to act on the
        // windows as they are at the deadline, not as they were at the drop.
        RunFor(3.9);
        launcher->TaiXiu->SetActive(true);
        EXPECT_TRUE(launcher->MiniPoker->ActiveSelf()) << label;
        RunFor(0.2);
        for (auto* w : {launcher->Hilo.Get(), launcher->MiniPoker.Get(), launcher->PhucSinh.Get(), launcher->TaiXiu.Get(),
                        launcher->BauCua.Get(), launcher->LuckyWild.Get(), launcher->OTT.Get()})
            EXPECT_FALSE(w->ActiveSelf()) << label << " " << w->Name();
        // The VQMM and Lottery windows are not among the seven and outlive the lost connection.
        EXPECT_TRUE(launcher->Vqmm->ActiveSelf()) << label;
        EXPECT_TRUE(launcher->Lottery->ActiveSelf()) << label;
    }
}

TEST_F(MiniGameHubTest, AFailedConnectTakesTheCloseRoadAndCallsWhileDownAreDropped) {
    AllWindows();
    peer->acceptAtOnce = false;
    // The capture has to exist before Spin is called, since the dropped call is visible only as a
    // log entry.
    Platform::LogCapture log;
    hub->InitHub(101);
    ASSERT_TRUE(RunUntil([&] { return peer->sockets.size() == 1; }, 1));
    hub->Spin(1, 1, 1);  // the button is disabled for 4 s before the call; the call is dropped
    peer->Socket(0).Drop("refused");
    RunFor(1);
    // Only the disabling line appears. A dropped call gets no reply, so there is neither a message
    // nor the "poker button 0" that follows an answered spin.
    EXPECT_EQ(journal.Take(), (Strings{"poker button 4"}));
    EXPECT_TRUE(log.Contains("Hub error: Spin"));
    EXPECT_EQ(ToastText(poker), VerrinLocalization::GetTranslationText("me11"));
    EXPECT_TRUE(loading->ActiveSelf());  // this road leaves the overlay to its own 20 s
    // Together with the second already run this makes 4.1 s after the refusal, just past the
    // hiding deadline.
    RunFor(3.1);
    EXPECT_FALSE(launcher->MiniPoker->ActiveSelf());
    // This covers both the dropped Spin and the enter call still waiting from InitHub(101):
    // neither was sent.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(MiniGameHubTest, AResetConnectionRunsNoCloseRoad) {
    AllWindows();
    Connect(EMiniGame::TaiXiu);
    hub->Reset();
    // Long enough for the four-second hiding to have happened, had the hub taken its own closing
    // for a lost connection.
    RunFor(5);
    EXPECT_FALSE(hub->IsInit);
    EXPECT_EQ(ToastText(taiXiu), "");
    EXPECT_TRUE(launcher->TaiXiu->ActiveSelf());
    EXPECT_TRUE(peer->Socket(0).closedByClient);
}

TEST_F(MiniGameHubTest, PauseClearsAnOpenTaiXiuAndTheReturnAsksItsRoomsOnce) {
    AllWindows();
    Connect(EMiniGame::TaiXiu);
    peer->ClearMessages();
    journal.Take();
    // As the program tells it (its pause and resume commands).
    Platform::SendApplicationPause(engine, true);
    EXPECT_EQ(journal.Take(), (Strings{"taixiu cleared"}));
    Platform::SendApplicationPause(engine, false);
    Step();
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,1)"}));
    EXPECT_EQ(ToastText(taiXiu), VerrinLocalization::GetTranslationText("me29"));
    // A second return without a pause sends nothing.
    hub->OnApplicationPause(false);
    Step();
    EXPECT_EQ(Calls().size(), 1u);

    // Tai Xiu opened last but its window hidden, or another game opened last: nothing either way.
    launcher->TaiXiu->SetActive(false);
    hub->OnApplicationPause(true);
    hub->OnApplicationPause(false);
    // The window is shown again so that the next pause is decided by the game opened last alone.
    launcher->TaiXiu->SetActive(true);
    // Opening Mini Poker on the live connection sends its own GetJackpot(1,1,1). That accounts for
    // the second call in the final list, so the two quiet pauses added none.
    hub->InitHub(101);
    hub->OnApplicationPause(true);
    hub->OnApplicationPause(false);
    Step();
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(Calls(), (Strings{"GetCurrentRooms(1,1)", "GetJackpot(1,1,1)"}));
}

TEST_F(MiniGameHubTest, RepliesReachTheirWindowsInTheirOrder) {
    AllWindows();
    gm->AccountInfo.emplace();
    // VQMM has no enter call, so the connection comes up without an unanswered call of its own.
    Connect(EMiniGame::VQMM);
    journal.Take();
    auto& socket = peer->Socket(0);
    // Each call with the reply the server gives, and what the windows then show, in order.
    struct Row {
        std::function<void()> call;
        nlohmann::json reply;
        Strings lines;
    };
    const std::string me = Utils::MappingMessage(int32_t{-51});
    // 0xFFFFFFCD is 4294967245, or 2^32 - 51, which reads as -51 in a signed 32-bit integer. The
    // whole number is far below that, so getting the text `me` shows that the reply is narrowed
    // before its message is looked up.
    const int64_t wide = (int64_t{-5} << 32) | 0xFFFFFFCDu;  // negative, low word -51
    // The order of lines within a row is part of the check: Phuc Sinh shows its message and then
    // stops, LuckyWild stops first. The loop picks out row 9, counted from 0, by its index
    // (FinishBetCF answered with 0), so a row inserted above it means changing that index too.
    const std::vector<Row> table = {
        {[&] { hub->Spin(1, 1, 1); }, -51, {"poker button 4", "poker message -51", "poker button 0"}},
        {[&] { hub->Spin(1, 1, 1); }, 0, {"poker button 4", "poker message 0", "poker button 0"}},
        {[&] { hub->SetBet(1, 1, 2, 5000); }, -51, {"taixiu message -51"}},
        {[&] { hub->SetBet(1, 1, 2, 5000); }, 1, {}},
        {[&] { hub->SetBetHiLo(1, 1, 0, 0, 1); }, -51, {"hilo message " + me + " 3"}},
        {[&] { hub->PhucSinh_Spin(1, 1, 1, "1"); }, wide, {"phucsinh message " + me, "phucsinh stopped"}},
        {[&] { hub->PhucSinh_Spin(1, 1, 1, "1"); }, int64_t{1} << 40, {}},
        {[&] { hub->LWSpin(1, 1); }, wide, {"luckywild stopped", "luckywild message " + me}},
        {[&] { hub->FinishBetCF(3, 2); }, -51, {"baucua message " + me}},
        {[&] { hub->FinishBetCF(3, 2); }, 0, {"baucua gates reset"}},
        {[&] { hub->ResetCF(3, 2); }, -51, {"baucua message " + me}},
        {[&] { hub->OttLeaveRoom(OTT_MODE::P2P, BET_TYPE::GOLD, 4); }, 0, {"ott message 0"}},
        {[&] { hub->OttLeaveRoom(OTT_MODE::P2P, BET_TYPE::GOLD, 4); }, 1, {"ott end panel closed"}},
        {[&] { hub->OttLeaveRoom(OTT_MODE::P2P, BET_TYPE::GOLD, 4); }, -3, {"ott message -3"}},
        {[&] { hub->OttJoinRoom(OTT_MODE::P2P, BET_TYPE::GOLD, 4); }, 0, {}},
        {[&] { hub->OttJoinRoom(OTT_MODE::ARENA, BET_TYPE::GOLD, 4); }, 0, {"ott stake charged"}},
        {[&] { hub->OttJoinRoom(OTT_MODE::ARENA, BET_TYPE::GOLD, 4); }, -7, {"ott message -7"}},
        {[&] { hub->OttPlay(OTT_MODE::P2P, OTT_PLAY_RESULT::TWO_LA); }, 2, {"ott played 2"}},
        {[&] { hub->OttJoinNextArena(BET_TYPE::COIN, 2); }, 0, {"ott registered", "ott stake charged"}},
        {[&] { hub->OttEnterMode(OTT_MODE::P2P, BET_TYPE::COIN); }, -9, {"ott message -9"}},
    };
    for (size_t i = 0; i < table.size(); ++i) {
        peer->ClearMessages();
        table[i].call();
        Step();
        // One call must produce exactly one message, and its invocation id is what ties the reply
        // below to it.
        ASSERT_EQ(peer->messages.size(), 1u) << i;
        ASSERT_TRUE(peer->messages[0].invocationId) << i;
        socket.Complete(*peer->messages[0].invocationId, table[i].reply);
        Step();
        Step();
        Strings lines = journal.Take();
        // A successful "FinishBetCF" asks the room again after resetting the gates.
        if (i == 9) EXPECT_EQ(Calls().back(), "GetCurrentRoomsCF(1,3,2)");
        EXPECT_EQ(lines, table[i].lines) << "row " << i;
    }

    // Without the window, a reply changes nothing.
    Platform::Destroy(launcher->Hilo.Get());
    // The window has to be gone before the call is made, so that the call and its reply both run
    // without it. The reply -51 is the one that wrote a Hi-Lo message in the table above.
    engine.ProcessDestroys();
    peer->ClearMessages();
    hub->SetBetHiLo(1, 1, 1, 1, 1);
    Step();
    socket.Complete(*peer->messages[0].invocationId, -51);
    Step();
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(MiniGameHubTest, PushesReachTheirControllersAndBadOnesAreDropped) {
    AllWindows();
    Connect(EMiniGame::VQMM);
    journal.Take();
    auto& socket = peer->Socket(0);
    using nlohmann::json;
    // The field names come in odd letter case on purpose: 700 is still read from "totalbetvalue1".
    // The journal line gives the number of rooms, 2, and the first one's total.
    socket.Push("currentRoomsInfo",
                json::array({json::array({{{"totalbetvalue1", 700}, {"TOTALACCOUNT1", 3}}, {{"TotalBetValue1", 9}}})}));
    socket.Push("currentSession", {{{"gamesessionid", -5}, {"GameStatus", 2}}});
    // 123456789012 does not fit in 32 bits, so its unchanged arrival shows that this argument is
    // kept wide. The session id, by contrast, takes -5 but not 1099511627776.
    socket.Push("betOfAccount", {nlohmann::json::array({{{"BetValue", 10}}}), 123456789012});
    socket.Push("currentResult", {{{"LOCATIONIDWIN", 2}}});
    socket.Push("currentResult", {"not a record"});               // dropped
    socket.Push("currentSession", {{{"GameSessionID", 1LL << 40}}});  // out of range: dropped
    // A null list is not a bad push: it arrives as an empty history and writes "taixiu history 0".
    socket.Push("gameHistory", {nullptr});
    socket.Push("resultOfAccount", {nlohmann::json::array({{{"prizeValue", 1}}, {{"prizeValue", 2}}})});
    socket.Push("betOfAccountCF", {nlohmann::json::array(), 5});
    socket.Push("jackpotLW", {{{"Jackpot", 1}}});
    socket.Push("ottChatMessage", {{{"Content", "hi"}}});
    socket.Push("jackpotGod", {7});
    socket.Push("resultSpinMiniPoker", {{{"Cards", "x"}}});
    socket.Push("unknownPush", {1});
    RunFor(0.1);
    // Fourteen pushes give eleven lines, in sending order; the two bad records and the unknown
    // name leave no trace and do not end the connection.
    EXPECT_EQ(journal.Take(), (Strings{"taixiu rooms 2 700", "taixiu session -5 2", "taixiu bets 1 123456789012",
                                       "taixiu result 2", "taixiu history 0", "taixiu payout 2", "baucua bets [] 5",
                                       "luckywild jackpot {\"Jackpot\":1}", "ott chat {\"Content\":\"hi\"}",
                                       "phucsinh jackpot 7", "poker spin {\"Cards\":\"x\"}"}));
    EXPECT_TRUE(hub->IsInit);

    // Without their controllers, the pushes are dropped.
    for (auto* w : {launcher->TaiXiu.Get(), launcher->OTT.Get()}) Platform::Destroy(w);
    engine.ProcessDestroys();
    socket.Push("currentResult", {{{"locationIdWin", 1}}});
    socket.Push("ottUpdateArena", {{{"Id", 1}}});
    // Hi-Lo still has its controller, so this push shows that the two dropped ones before it do
    // not hold up what follows.
    socket.Push("jackpotHiLo", {1});
    RunFor(0.1);
    EXPECT_EQ(journal.Take(), (Strings{"hilo jackpot 1"}));
}

}  // namespace
}  // namespace MiniGameTest
