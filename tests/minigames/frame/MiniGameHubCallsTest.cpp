// Every server method of the mini-game hub on the wire: name, JSON arguments in order with their
// types, where the currency comes from, and whether a reply is awaited.

#include <gtest/gtest.h>

#include "MiniGameHubFixture.h"
#include "platform/engine/core/Log.h"

namespace MiniGameTest {
namespace {

class MiniGameHubCallsTest : public MiniGameHubFixture {};

TEST_F(MiniGameHubCallsTest, EveryMethodOnTheWire) {
    gm->CurrencyId = 3;  // the playing currency, added by Bau Cua and Lucky Wild
    gm->AccountInfo.emplace();
    gm->AccountInfo->CurrencyID = 7;  // the account's own, added by Oan Tu Ti
    Connect(EMiniGame::VQMM);
    // The callers of Mini Poker, Tai Xiu, Hi-Lo and Phuc Sinh pass the currency themselves (5).
    struct Row {
        std::function<void()> call;
        const char* wire;  // the invocation as Target(JSON arguments)
        bool invoked;      // a reply is awaited (invocation id)
    };
    const std::vector<BetInfoBauCua> rebet = {{1, 5000000000}, {6, 20}};
    const std::vector<Row> table = {
        {[&] { hub->GetJackpot(5, 2, 3); }, "GetJackpot(5,2,3)", true},
        {[&] { hub->Spin(5, 1, 2); }, "Spin(5,1,2)", true},
        {[&] { hub->HideSlot(); }, "HideSlot()", true},
        {[&] { hub->GetCurrentRooms(5, 2); }, "GetCurrentRooms(5,2)", true},
        {[&] { hub->SetBet(5, 1, 2, 5000000000); }, "SetBet(5,1,2,5000000000)", true},
        {[&] { hub->GetCurrentResult(); }, "GetCurrentResult()", false},
        {[&] { hub->GetAccountResult(5, 4294967296); }, "GetAccountResult(5,4294967296)", false},
        {[&] { hub->HideDice(); }, "HideDice()", false},
        {[&] { hub->GetAccountInfoHiLo(5); }, "GetAccountInfoHiLo(5)", false},
        {[&] { hub->GetJackpotHiLo(5, 1, 4); }, "GetJackpotHiLo(5,1,4)", false},
        {[&] { hub->SetBetHiLo(5, 1, 2, 1, 4); }, "SetBetHiLo(5,1,2,1,4)", true},
        {[&] { hub->HideHiLo(); }, "HideHiLo()", false},
        {[&] { hub->PhucSinh_GetJackPot(5, 2, 1); }, "GetGodJackpot(5,2,1)", true},
        {[&] { hub->PhucSinh_Spin(5, 1, 3, "1,2,3"); }, "ISpin(5,1,3,\"1,2,3\")", true},
        {[&] { hub->PhucSinh_HideSlot(); }, "HideGodSlot()", false},
        {[&] { hub->GetCurrentRoomsCF(2, 1); }, "GetCurrentRoomsCF(3,2,1)", true},
        {[&] { hub->SetBetCF(2, 1, 6, 5000000000); }, "SetBetCF(3,2,1,6,5000000000)", true},
        {[&] { hub->ReBetCF(2, 1, rebet, true); },
         "ReBetCF(3,2,1,[{\"LocationID\":1,\"TotalBetValue\":5000000000},{\"LocationID\":6,\"TotalBetValue\":20}],true)",
         true},
        {[&] { hub->FinishBetCF(2, 1); }, "FinishBetCF(3,2,1)", true},
        {[&] { hub->ResetCF(2, 1); }, "ResetCF(3,2,1)", true},
        {[&] { hub->GetCurrentResultCF(2, 1); }, "GetCurrentResultCF(3,2,1)", false},
        {[&] { hub->GetAccountResultCF(4294967296); }, "GetAccountResultCF(3,4294967296)", false},
        {[&] { hub->HideCrabFish(); }, "HideCrabFish()", false},
        {[&] { hub->LWGetJackpot(2, 5); }, "LWGetJackpot(3,2,5)", true},
        {[&] { hub->LWSpin(1, 4); }, "LWSpin(3,1,4)", true},
        {[&] { hub->LWHide(); }, "LWHide()", false},
        {[&] { hub->OttEnterMode(OTT_MODE::ARENA, BET_TYPE::COIN); }, "OttEnterMode(7,2,2)", true},
        {[&] { hub->OttExitMode(OTT_MODE::P2P, BET_TYPE::GOLD); }, "OttExitMode(7,1,1)", true},
        {[&] { hub->OttJoinRoom(OTT_MODE::P2P, BET_TYPE::ALL, -1); }, "OttJoinRoom(7,1,0,-1)", true},
        {[&] { hub->OttLeaveRoom(OTT_MODE::ARENA, BET_TYPE::GOLD, 9); }, "OttLeaveRoom(7,2,1,9)", true},
        {[&] { hub->OttPlay(OTT_MODE::P2P, OTT_PLAY_RESULT::THREE_KEO); }, "OttPlay(7,1,3)", true},
        {[&] { hub->OttChatMessage(OTT_MODE::P2P, "gg \"wp\""); }, "OttChatMessage(7,1,\"gg \\\"wp\\\"\")", true},
        {[&] { hub->OttJoinNextArena(BET_TYPE::COIN, 2); }, "OttJoinNextArena(7,2,2)", true},
    };
    ASSERT_EQ(table.size(), 33u);
    for (const Row& row : table) {
        peer->ClearMessages();
        row.call();
        Step();
        ASSERT_EQ(peer->messages.size(), 1u) << row.wire;
        const auto& m = peer->messages[0];
        EXPECT_EQ(m.Text(), row.wire);
        EXPECT_EQ(m.invocationId.has_value(), row.invoked) << row.wire;
        // Numbers travel as JSON integers, never as texts or fractions.
        for (auto& a : m.arguments)
            if (a.is_number()) EXPECT_TRUE(a.is_number_integer()) << row.wire;
    }

    // Signed out, Oan Tu Ti has no account currency: nothing is sent. Down, nothing at all is.
    gm->AccountInfo.reset();
    Platform::LogCapture log;
    peer->ClearMessages();
    hub->OttEnterMode(OTT_MODE::P2P, BET_TYPE::GOLD);
    hub->Reset();
    hub->HideDice();
    hub->LWSpin(1, 1);
    Step();
    EXPECT_TRUE(peer->messages.empty());
    for (const char* method : {"OttEnterMode", "HideDice", "LWSpin"})
        EXPECT_TRUE(log.Contains(std::string("Hub error: ") + method)) << method;
}

// The app core's background auto spins go through the frame's hub unchanged.
TEST_F(MiniGameHubCallsTest, BackgroundAutoSpinsUseTheSameOperations) {
    AllWindows();
    gm->CurrencyId = 2;
    Connect(EMiniGame::VQMM);
    auto& records = *GameManager::AutoSlotMiniGames;
    for (EMiniGame game : {EMiniGame::MiniPoker, EMiniGame::PhucSinh, EMiniGame::LuckyWild}) {
        records[game].IsAutoSlot = true;
        records[game].RoomId = 2;
    }
    gm->AutoSlotMiniPoker();
    gm->AutoSlotPhucSinh();
    gm->AutoSlotLuckyWild();
    Step(0.1);
    RunFor(0.5);
    EXPECT_EQ(Calls(), (Strings{"Spin(2,1,2)", "ISpin(2,1,2,\"1\")", "LWSpin(2,1,2)"}));
    EXPECT_EQ(journal.Take(), (Strings{"poker button 4"}));
}

}  // namespace
}  // namespace MiniGameTest
