// Fish game A's lobby handler, idle timer and play-mode strategy on the stand-in screens, with
// the connection against the sandbox fish server on the manual clock.
#include <gtest/gtest.h>

#include "FishFixture.h"
#include "core/VerrinLocalization.h"
#include "fish_a/core/model/CacheResponseControl.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/ConfirmMessageController.h"
#include "fish_a/core/protocol/CountTimeInGame.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "fish_a/core/protocol/ServerMessageAdapter.h"
#include "core/Utils.h"
#include "fish_a/core/protocol/IGameLogic.h"
#include "fish_a/core/protocol/ModeController.h"
#include "fish_a/core/protocol/OutGameControl.h"

namespace {

using namespace Vurev;
using Platform::Realtime::OperationResponse;
using Platform::Realtime::ParameterTable;

// Builds an answer by hand and gives it straight to a handler, so a test that needs no request
// needs no link either. What differs between answers sits in the table; a request code, where one
// matters, is its key 200.
OperationResponse Message(ParameterTable table) { return OperationResponse{100, 0, "", std::move(table)}; }

// The game logic as the timer and the screens ask for it, answered from plain fields. The defaults
// are a seated player in a normal game; a test changes a field in place and the next question sees
// it, since the singleton holds a pointer to this object. SetBadViewer writes badViewer back, so a
// test can tell that the flag was cleared.
struct Table : IGameLogic {
    bool IsGameStarted() const override { return true; }
    void LeaveTable() override {}
    int32_t GameType() const override { return gameType; }
    bool IsViewer() const override { return viewer; }
    bool IsBadViewer() const override { return badViewer; }
    void SetBadViewer(bool v) override { badViewer = v; }
    bool LocalSeatIsBadViewer() const override { return seatBad; }
    int32_t gameType = 1;
    bool viewer = false, badViewer = false, seatBad = false;
};

// Counts the requests to leave instead of sending them, so a second exit can be told from the
// first. It takes effect only after SetReferenceControl.
struct Leaver : GameControl {
    int exits = 0;
    void SendRequestExitGame() override { ++exits; }
};

class FishLobby : public FishTesting::FishFixture {
protected:
    // The cache, the player and the configuration are singletons that outlive a test, so each test
    // begins by setting them to known values. The menu is shown last, and one frame runs before
    // the body starts.
    FishLobby() {
        lobby = screens->GetGameObject()->Find("Lobby")->GetComponent<OutGameControl>();
        timer = root->AddComponent<CountTimeInGame>();
        CacheResponseControl::GetInstance() = {};
        MainPlayerInfo::Instance().gem = MainPlayerInfo::Instance().mox = 0;
        ConfigSetting setting;
        setting.battleBetArray = {1000, 2000, 3000, 4000, 5000};
        Config::GetInstance(setting);
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
        Step();
    }
    ~FishLobby() override {
        // A test's Table is a local of its body and is already destroyed here, so the pointer to
        // it must be cleared before the base fixtures go down.
        IGameLogic::SetInstance(nullptr);
        Config::Reset();
    }
    OutGameControl* lobby = nullptr;
    CountTimeInGame* timer = nullptr;
};

TEST_F(FishLobby, ScriptedAnswersChangeBalancesScreensAndTheCache) {
    auto& player = MainPlayerInfo::Instance();
    auto& cache = CacheResponseControl::GetInstance();
    // Login: gem, then a fresh configuration from key 8; the lobby opens.
    player.LoginSent();
    lobby->HandleResponseLogin(Message({{5, int64_t{120000}}, {8, std::string(R"({"battleBetArray":[7]})")}}));
    EXPECT_EQ(player.gem, 120000);
    // The configuration in key 8 replaces the five bets of the fixture with the single 7. The
    // invitations further down need five again and install them first.
    EXPECT_EQ(Config::GetInstance()->configSetting->battleBetArray, std::vector<int32_t>{7});
    EXPECT_TRUE(lobby->loggedIn);
    // A mistyped key ends that handler only.
    lobby->HandleResponseLogin(Message({{5, int32_t{1}}}));
    // Key 5 is read as a 64-bit value and a 32-bit one is not widened: the gem stays at 120000
    // instead of becoming 1.
    EXPECT_EQ(player.gem, 120000);

    // The table entries are cached whole; only the normal join's loading panel has a time-out.
    const auto join = Message({{200, int32_t{3}}, {1, std::string("room")}});
    lobby->HandleResponseOnJoinRoom(join);
    ASSERT_TRUE(cache.normalInfo);
    EXPECT_EQ(cache.normalInfo->parameters.Describe(), join.parameters.Describe());
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::IN_GAME_SCREEN);
    lobby->HandleStartBattleGame(Message({{200, int32_t{16}}}));
    EXPECT_TRUE(cache.battleInfo);
    lobby->HandleResponseViewBattle(Message({{1, int32_t{7}}}));  // other status: nothing
    EXPECT_FALSE(cache.viewerInfo);
    lobby->HandleResponseViewBattle(Message({{1, int32_t{1}}}));
    EXPECT_TRUE(cache.viewerInfo);
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::IN_GAME_SCREEN);
    // Status 0 leads to the waiting room. The game screen was up just before, so the change of
    // screen can only come from this answer.
    lobby->HandleResponseViewBattle(Message({{1, int32_t{0}}}));
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::WAITING_ROOM_SCREEN);

    // LEAVEROOM: gem always, portal balance only when key 2 > 0.
    player.mox = 55;
    lobby->HandleResponseLeaveRoom(Message({{1, int64_t{900}}, {2, int64_t{0}}}));
    EXPECT_EQ(player.gem, 900);
    // The balance was set to 55 beforehand so that a zero wrongly copied from key 2 would show.
    EXPECT_EQ(player.mox, 55);
    lobby->HandleResponseLeaveRoom(Message({{1, int64_t{901}}, {2, int64_t{66}}}));
    EXPECT_EQ(player.mox, 66);

    // Exchanges: key 1 portal, key 2 gem, the success popup.
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    lobby->HandleResponseExchangeMoxToGem(Message({{1, int64_t{2000}}, {2, int64_t{3000}}}));
    EXPECT_EQ(player.mox, 2000);
    EXPECT_EQ(player.gem, 3000);
    EXPECT_EQ(screens->CommandText(), VerrinLocalization::GetTranslationText("CONTENT_SERVER_SUCCESS"));
    lobby->HandleResponseExchangeGemToMox(Message({{1, int64_t{2500}}, {2, int64_t{2500}}}));
    EXPECT_EQ(player.mox, 2500);

    // Invitations: type 6 past the five bets shows no amount; off the lobby they are dropped.
    Config::GetInstance(ConfigSetting{.battleBetArray = {1000, 2000, 3000, 4000, 5000}});
    // Key 2 is the bet type and key 3 the room id. The id is 2^32 + 1 and is shown in full, so the
    // text keeps all 64 bits.
    lobby->HandleResponseInviteJoinRoom(Message({{1, int32_t{2}}, {2, int32_t{6}}, {3, int64_t{4294967297}}}));
    EXPECT_EQ(screens->InviteText(), " <color=#ffff00ff>" + VerrinLocalization::GetTranslationText("ARENA") +
                                         " - (#4294967297)</color>\n" +
                                         VerrinLocalization::GetTranslationText("ACCEPT_INVITE"));
    // Bet types count from 1: type 2 takes the second entry of the array, 2000.
    lobby->HandleResponseInviteJoinRoom(Message({{1, int32_t{2}}, {2, int32_t{2}}, {3, int64_t{5}}}));
    EXPECT_NE(screens->InviteText().find(" - 2000(#5)"), std::string::npos);
    // With 9 in key 1 the text begins at the room number: neither a room name nor an amount
    // precedes it, although bet type 1 is within the five.
    lobby->HandleResponseInviteJoinRoom(Message({{1, int32_t{9}}, {2, int32_t{1}}, {3, int64_t{8}}}));
    EXPECT_TRUE(screens->InviteText().starts_with("(#8)"));
    screens->ShowScreen(SCREEN_CODE::WAITING_ROOM_SCREEN, LOBBY_TYPE::NONE);
    lobby->HandleResponseInviteJoinRoom(Message({{1, int32_t{1}}, {2, int32_t{1}}, {3, int64_t{9}}}));
    EXPECT_EQ(screens->InviteText(), "");

    // Reject viewer: an int code or the text itself.
    lobby->HandleResponseServerRejectViewer(Message({{1, std::string("full")}, {2, int64_t{10}}, {3, int64_t{0}}}));
    EXPECT_EQ(screens->CommandText(), "full");
    EXPECT_EQ(screens->Command(), COMMAND_SERVER::WAITTING_REJECT_VIEWER);
    // Key 3 is 0 here, and as with LEAVEROOM a zero leaves the portal balance alone; the 12 of the
    // next answer is taken.
    EXPECT_EQ(player.mox, 2500);
    lobby->HandleResponseServerRejectViewer(Message({{1, int32_t{1}}, {2, int64_t{11}}, {3, int64_t{12}}}));
    EXPECT_EQ(player.gem, 11);
    EXPECT_EQ(player.mox, 12);
    EXPECT_EQ(screens->CommandText(),
              *ServerMessageAdapter::GetMessageFromServer(1, MESSAGE_TYPE::MESSAGE_SERVER_LOGIC, nullptr));

    // Kick: the command's name translated.
    lobby->HandleResponseKickPlayer(Message({{1, int32_t{11}}, {2, int64_t{44}}}));
    EXPECT_EQ(screens->CommandText(), VerrinLocalization::GetTranslationText("KICK_PLAYER"));
    EXPECT_EQ(player.gem, 44);

    // Jackpots of the normal rooms.
    screens->UpdateJackpotValue({}, {});
    // The two arrays run in parallel: room 2 gets 5000 and room 3 gets 9000000000, which is too
    // large for 32 bits.
    lobby->HandleResponseJoinNormalGame(
        Message({{1, Platform::Realtime::Int32Array{2, 3}}, {2, Platform::Realtime::Int64Array{5000, 9000000000}}}));
    EXPECT_EQ(screens->JackpotText(2), Utils::NumberGroupAll(5000));
    EXPECT_EQ(screens->JackpotText(3), Utils::NumberGroupAll(9000000000));
}

TEST_F(FishLobby, InvitationAcceptSendsTheRoomIdCutTo32Bits) {
    ASSERT_TRUE(Connect());
    lobby->HandleResponseInviteJoinRoom(Message({{1, int32_t{1}}, {2, int32_t{2}}, {3, int64_t{4294967297}}}));
    screens->OnInvite(true);
    ASSERT_TRUE(RunUntilReal([&] { return !Requests(28).empty(); }));
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. The request carries the id as int32,
    // unlike the invitation's text.
    EXPECT_EQ(*Requests(28)[0].request.parameters.Get<int32_t>(1), 1);
}

TEST_F(FishLobby, IdleQuestionAfter120sOfASeatedNormalPlayerOnly) {
    Table table;
    IGameLogic::SetInstance(&table);
    ASSERT_TRUE(Connect());
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    timer->OnAction();
    RunFor(119);
    SendRequest::MST_Client_Change_Type_Gun({{1, int32_t{1}}});  // a request restarts the count
    // 238 s have passed since OnAction but only 119 s since the request, so there is no question
    // yet. The next 1.5 s reach 120.5 s and bring it.
    RunFor(119);
    EXPECT_EQ(screens->OnlineText(), "");
    RunFor(1.5);
    EXPECT_NE(screens->OnlineText(), "");
    // A battle: no question, and the count stays stopped until the next request.
    screens->HideAllPopup();
    table.gameType = 2;
    timer->OnAction();
    RunFor(121);
    EXPECT_EQ(screens->OnlineText(), "");
    EXPECT_FALSE(timer->isCountTime);
}

TEST_F(FishLobby, ViewersAreSentOutAndBadViewersGetTheShopFirst) {
    auto* leaver = root->AddComponent<Leaver>();
    leaver->SetReferenceControl();
    Table table;
    table.viewer = true;
    IGameLogic::SetInstance(&table);
    // The table is set before the screen is shown, and the viewer's count then runs without
    // StartCountTimeViewer. The later steps call that method to begin a new count.
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    RunFor(59);
    EXPECT_EQ(leaver->exits, 0);
    RunFor(1.5);
    EXPECT_EQ(leaver->exits, 1);
    // A bad viewer: the shop at 60 s (behind its gate), out at 120 s.
    table.badViewer = true;
    timer->StartCountTimeViewer();
    RunFor(60.5);
    EXPECT_EQ(leaver->exits, 1);
    // The first 60 s end by clearing the flag through SetBadViewer instead of leaving. The second
    // 60 s therefore end as they do for an ordinary viewer, with an exit.
    EXPECT_FALSE(table.badViewer);
    RunFor(60);
    EXPECT_EQ(leaver->exits, 2);
    // A bad viewer who buys gems stays.
    table.badViewer = table.seatBad = true;
    timer->StartCountTimeViewer();
    lobby->HandleResponseExchangeMoxToGem(Message({{1, int64_t{1}}, {2, int64_t{2}}}));
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    lobby->HandleResponseExchangeMoxToGem(Message({{1, int64_t{1}}, {2, int64_t{2}}}));
    // The exchange marks the purchase on the timer. The 130 s that follow are longer than both
    // periods together, so an exit still to come would be counted.
    EXPECT_TRUE(timer->isBuyMoney);
    RunFor(130);
    EXPECT_EQ(leaver->exits, 2);
    // A battle viewer has no limit.
    table.gameType = 2;
    timer->StartCountTimeViewer();
    RunFor(130);
    EXPECT_EQ(leaver->exits, 2);
}

TEST_F(FishLobby, PlayModesKeepTheJoinLayoutsAndTheBotOffActsAsOrdinary) {
    RivuDazaruApiConfig::Instance().gameData.emplace();
    // The value is a period in milliseconds: 250 means one shot every 0.25 s.
    RivuDazaruApiConfig::Instance().gameData->gameParameter.AutoShootingVelocity = 250;
    // ModeBot is cast to its base so that one list holds both strategies and the same checks run
    // on each.
    for (ModeController* mode : {static_cast<ModeController*>(root->AddComponent<ModeController>()),
                                 static_cast<ModeController*>(root->AddComponent<ModeBot>())}) {
        int shots = 0;
        // ShotAuto takes the time gathered so far and returns what to carry on with: 0.2 is below
        // the period and comes back unchanged, while 0.25 fires and returns 0.
        EXPECT_FLOAT_EQ(mode->ShotAuto(0.2f, [&] { ++shots; }, nullptr), 0.2f);
        EXPECT_FLOAT_EQ(mode->ShotAuto(0.25f, [&] { ++shots; }, nullptr), 0.0f);  // equal to the period fires
        EXPECT_EQ(shots, 1);
    }
    // The one-shot action pending stays.
    int ran = 0;
    photon->setCallbackConnect([&] { ran = 1; });
    // The action set first is still waiting, so the one passed here does not replace it: the
    // callback leaves ran at 1, not 2.
    ModeController::Current().ConnectToServerLogic(nullptr, [&] { ran = 2; }, nullptr);
    photon->callbackConnected();
    EXPECT_EQ(ran, 1);
    screens->HiddenLoadingScreen();
    // The bot strategy never asks whether the player is still there.
    ModeController::Current().ShowOnlinePopupInGame(nullptr);
    EXPECT_EQ(screens->OnlineText(), "");
    ASSERT_TRUE(Connect());
    ModeController::Current().JoinRoomNormal(0, 1, 3);
    ModeController::Current().JoinRoomBattle(5, 2, 4);
    // Both joins go out under code 3, so the wait is for two requests. Requests keeps the order of
    // arrival, which puts the normal join at index 0.
    ASSERT_TRUE(RunUntilReal([&] { return Requests(3).size() == 2; }));
    const auto joins = Requests(3);
    // The arguments land in keys 1 to 3 in the order they were passed, with the code in key 200.
    // The battle join has the same layout and differs only in its values.
    EXPECT_EQ(joins[0].request.parameters.Describe(),
              ParameterTable({{1, int32_t{0}}, {2, int32_t{1}}, {3, int32_t{3}}, {200, int32_t{3}}}).Describe());
    EXPECT_EQ(joins[1].request.parameters.Describe(),
              ParameterTable({{1, int32_t{5}}, {2, int32_t{2}}, {3, int32_t{4}}, {200, int32_t{3}}}).Describe());
}

TEST_F(FishLobby, ConfirmMessagesOneToSevenAndEightDoesNothing) {
    auto& confirm = ConfirmMessageController::GetInstance();
    const OperationResponse balances = Message({{2, int64_t{70}}, {3, int64_t{80}}});
    confirm.HandleProcess(4, balances);
    EXPECT_EQ(screens->CommandText(), VerrinLocalization::GetTranslationText("CONTENT_SERVER_SUCCESS"));
    EXPECT_EQ(MainPlayerInfo::Instance().mox, 80);
    confirm.HandleProcess(5, balances);
    EXPECT_EQ(screens->Command(), COMMAND_SERVER::KICK_PLAYER);
    confirm.HandleProcess(2, balances);
    EXPECT_EQ(screens->CommandText(), VerrinLocalization::GetTranslationText("NOT_ENOUGH_GEM"));
    // Closes the popup left by message 2; otherwise the idle check after message 8 could not show
    // that 8 opens nothing.
    screens->OnCommandOk();
    confirm.HandleProcess(8, balances);
    EXPECT_TRUE(screens->IsCommandPopupIdle());
    confirm.HandleProcess(7, balances);
    // Message 7 asks through the confirm popup, whose text is separate from that of the command
    // popup used above.
    EXPECT_NE(screens->ConfirmText(), "");
}

}  // namespace
