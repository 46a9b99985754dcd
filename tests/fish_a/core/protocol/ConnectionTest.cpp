// Fish game A's framing, dispatch and connection against the sandbox fish server on loopback,
// on the engine's manual clock.
#include <gtest/gtest.h>

#include "FishFixture.h"
#include "core/VerrinLocalization.h"
#include "fish_a/core/model/FishTime.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/core/protocol/GameControl.h"
#include "fish_a/core/protocol/PhotonServer.h"
#include "fish_a/core/protocol/ReceiveResponse.h"
#include "fish_a/core/protocol/SendRequest.h"
#include "fish_a/core/protocol/ServerMessageAdapter.h"
#include "fish_a/core/protocol/OutGameControl.h"
#include "net/config/Deployment.h"
#include "platform/engine/core/GameObject.h"

namespace {

using namespace Vurev;
using Platform::Realtime::OperationResponse;
using Platform::Realtime::ParameterTable;

// Records which operation each response reached.
struct Recorder : GameControl {
    // Names are appended in the order the handlers run, so a test can check both which handlers
    // ran and that nothing else did.
    std::vector<std::string> calls;
    void HandleResponseLogin(const Response&) override { calls.push_back("Login"); }
    void HandleResponseCreateFish(const Response&) override { calls.push_back("CreateFish"); }
    void HandleResponseBonusFreeSpin(const Response&) override { calls.push_back("BonusFreeSpin"); }
    // This override also runs the base handler, so the balance really reaches MainPlayerInfo and
    // can be checked there. The overrides above replace the base behaviour and leave just a name.
    void HandleUpdateMoney(const Response& r) override {
        calls.push_back("UpdateMoney");
        GameControl::HandleUpdateMoney(r);
    }
};

// Wraps a table in operation code 100, the code whose responses the connection hands to the
// reader. The tests use 101 for a response that must be dropped.
OperationResponse Message(ParameterTable table) { return OperationResponse{100, 0, "", std::move(table)}; }

// Adds a recording handler to the shared fixture and makes it the reader's target, so a test sees
// where a message went without a real game screen reacting to it.
class FishConnection : public FishTesting::FishFixture {
protected:
    FishConnection() {
        recorder = root->AddComponent<Recorder>();
        ReceiveResponse::Instance().SetGameControlReference(recorder);
        Step();
    }
    // Points to a component that lives on root; the fixture does not delete it.
    Recorder* recorder = nullptr;
};

// Checks the dispatch at two levels: tables given straight to the reader, then messages that first
// pass the connection. The type under key 200 counts as much as the value: an int64 1 is not taken
// for the int32 1 of a login.
TEST_F(FishConnection, TheReaderDispatchesByTheInt32UnderKey200Only) {
    struct Row {
        ParameterTable table;
        std::vector<std::string> reached;
    };
    const Row rows[] = {
        {{{200, int32_t{1}}}, {"Login"}},
        {{{200, int32_t{9}}}, {"CreateFish"}},
        {{{200, int32_t{56}}}, {"BonusFreeSpin"}},
        {{{200, int32_t{12}}, {1, int64_t{77}}}, {"UpdateMoney"}},
        // Codes without an operation, an int64 or missing code.
        {{{200, int32_t{2}}}, {}}, {{{200, int32_t{8}}}, {}}, {{{200, int32_t{20}}}, {}}, {{{200, int32_t{28}}}, {}},
        {{{200, int32_t{32}}}, {}}, {{{200, int32_t{48}}}, {}}, {{{200, int32_t{52}}}, {}}, {{{200, int32_t{53}}}, {}},
        {{{200, int32_t{57}}}, {}}, {{{200, int32_t{120}}}, {}}, {{{200, int64_t{1}}}, {}}, {{{1, int32_t{1}}}, {}},
    };
    for (const Row& row : rows) {
        // Without this, names from earlier rows would pile up and the rows that expect nothing
        // would fail.
        recorder->calls.clear();
        ReceiveResponse::Instance().handleOperation(Message(row.table));
        EXPECT_EQ(recorder->calls, row.reached) << row.table.Describe();
    }
    // The 77 comes from the row with code 12, which carries the balance as an int64 under key 1.
    // It is still there after the later rows, since those reached no handler.
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 77);
    // Another operation code never reaches the reader.
    recorder->calls.clear();
    // This goes in through the connection because the check of the operation code sits there; a
    // direct call to the reader would skip it.
    photon->OnOperationResponse(OperationResponse{101, 0, "", {{200, int32_t{1}}}});
    EXPECT_TRUE(recorder->calls.empty());

    // Over the link: an event and another operation code reach nothing; what follows them does.
    ASSERT_TRUE(Connect());
    const uint32_t client = server->Clients().at(0);
    ASSERT_TRUE(server->PushEvent(client, {100, {{200, int32_t{1}}}}));
    ASSERT_TRUE(server->Push(client, OperationResponse{101, 0, "", {{200, int32_t{1}}}}));
    ASSERT_TRUE(server->Push(client, Message({{200, int32_t{9}}})));
    // The last message is the marker. Messages arrive in order, so once CreateFish is recorded the
    // event and the 101 response have already been through, and a single entry proves that neither
    // was dispatched.
    ASSERT_TRUE(RunUntilReal([&] { return !recorder->calls.empty(); }));
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"CreateFish"});
}

TEST_F(FishConnection, APingAnswerSetsTheServerClockOnlyOnTheTable) {
    auto* clock = root->AddComponent<SyncTimeControl>();
    ASSERT_TRUE(Connect());
    // One clock serves all three rounds, so the table has to come last: the first two rounds need
    // a clock that no ping has set yet.
    for (SCREEN_CODE screen : {SCREEN_CODE::MENU_SCREEN, SCREEN_CODE::WAITING_ROOM_SCREEN, SCREEN_CODE::IN_GAME_SCREEN}) {
        SCOPED_TRACE(static_cast<int>(screen));
        screens->ShowScreen(screen, LOBBY_TYPE::NONE);
        // Drops the pings of the round before, so that the first request found below belongs to
        // this round.
        server->ClearReceived();
        photon->SendPing();
        ASSERT_TRUE(RunUntilReal([&] { return !Requests(121).empty(); }));
        const auto pings = Requests(121);
        EXPECT_FALSE(pings[0].reliable);
        // Key 1 holds the client's send time as text. The answer returns it, which lets the clock
        // work out the round trip without remembering which pings are under way.
        const std::string* sent = pings[0].request.parameters.Get<std::string>(1);
        ASSERT_TRUE(sent);
        double seconds = -1;
        EXPECT_TRUE(SyncTimeControl::ReadSecondsText(*sent, seconds)) << *sent;
        // The answer echoes the text with the server's time; a few frames bring it in.
        RunUntilReal([&] { return clock->IsUpdateTime(); }, 0.5);
        // The result of the wait above is left unchecked because running out of time is the
        // expected outcome on the menu and in the waiting room; this line decides for all three
        // screens.
        EXPECT_EQ(clock->IsUpdateTime(), screen == SCREEN_CODE::IN_GAME_SCREEN);
    }
    // The sandbox writes its wall clock: the estimate lands near the device's.
    EXPECT_NEAR(clock->GetCurrentTimeServer(), FishTime::WallClockNow(), 5000);
}

TEST_F(FishConnection, ServerCommandTextsAndTypedReadsStopAtTheFirstBadKey) {
    // Sends one server command (code 5) to the reader and returns the popup's text, or "(none)" if
    // no popup came up. Popups are hidden first, so a text left by the previous command cannot
    // pass for this one's.
    auto command = [&](ParameterTable t) {
        screens->HideAllPopup();
        t.Set(200, int32_t{5});
        ReceiveResponse::Instance().handleOperation(Message(std::move(t)));
        return screens->IsCommandPopupIdle() ? std::string("(none)") : screens->CommandText();
    };
    // The expected text is built from the current translation, so the test does not depend on its
    // wording. If the translation has a {0}, the three characters are replaced by the amount with
    // dots between thousands, 5000 becoming 5.000; without one, the text is used as it is.
    const std::string format = VerrinLocalization::GetTranslationText("NOT_ENOUGHT_MONEY_JOIN_GAME");
    const std::string expected5000 = format.find("{0}") == std::string::npos
                                         ? format
                                         : format.substr(0, format.find("{0}")) + "5.000" + format.substr(format.find("{0}") + 3);
    EXPECT_EQ(command({{1, int32_t{7}}, {2, int32_t{3}}, {3, int64_t{5000}}}), expected5000);
    // A number without a text of its own is shown as its digits, and a string under key 1 is shown
    // unchanged, as the next check proves.
    EXPECT_EQ(command({{1, int32_t{25}}, {2, int32_t{3}}}), "25");
    EXPECT_EQ(command({{1, "Room closed"}, {2, int32_t{3}}}), "Room closed");
    EXPECT_EQ(command({{1, int32_t{7}}, {2, int32_t{3}}, {3, int32_t{5000}}}), "(none)");  // code 7 needs an int64
    // Here and in the next check the values are right but one has the wrong integer width. The
    // read stops there and no popup appears, so the sender's types must match exactly.
    EXPECT_EQ(command({{1, int64_t{25}}, {2, int32_t{3}}}), "(none)");
    EXPECT_EQ(command({{1, int32_t{25}}, {2, int64_t{3}}}), "(none)");
    // The kick sets the balance before it stops at a missing key... and shows nothing.
    MainPlayerInfo::Instance().SetGemBalance(1);
    // Key 2, the balance, is missing, so the 1 set just above must survive. The popup is idle
    // beforehand because the last command showed nothing.
    ReceiveResponse::Instance().handleOperation(Message({{200, int32_t{30}}, {1, int32_t{11}}}));
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 1);
    EXPECT_TRUE(screens->IsCommandPopupIdle());
    // The same message with an int64 under key 2 goes all the way: the balance is replaced, the
    // lobby is on its battle page and the kick command is shown.
    ReceiveResponse::Instance().handleOperation(Message({{200, int32_t{30}}, {1, int32_t{11}}, {2, int64_t{900}}}));
    EXPECT_EQ(MainPlayerInfo::Instance().gem, 900);
    EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::BATTLE);
    EXPECT_EQ(screens->Command(), COMMAND_SERVER::KICK_PLAYER);
}

TEST_F(FishConnection, RequestsCarryTheirCodeAndGoReliablyExceptShotsAndPings) {
    ASSERT_TRUE(Connect());
    // A table that already holds key 200 travels with the request's code there.
    ASSERT_TRUE(SendRequest::MST_Client_Leave_Room({{200, int32_t{99}}, {1, "x"}}));
    const REQUEST_CODE codes[] = {REQUEST_CODE::MST_CLIENT_SHOOTING_INFO, REQUEST_CODE::MST_CLIENT_AI_SHOOTING,
                                  REQUEST_CODE::MST_CLIENT_PING, REQUEST_CODE::MST_CLIENT_FISH_HEAD_SHOOT,
                                  REQUEST_CODE::MST_CLIENT_AI_FISH_HEADSHOOT, REQUEST_CODE::MST_CLIENT_SHOOTING_JACKPOT,
                                  REQUEST_CODE::MST_CLIENT_AI_SHOOTING_JACKPOT, REQUEST_CODE::MST_CLIENT_EXCHANGE_MOX_TO_GEM,
                                  REQUEST_CODE::MST_CLIENT_EXCHANGE_GEM_TO_MOX, REQUEST_CODE::MST_CLIENT_JOIN_ROOM};
    for (REQUEST_CODE c : codes) ASSERT_TRUE(SendRequest::Send(c, {{1, "a"}}));
    // The extra 1 counts the leave request sent before the list.
    ASSERT_TRUE(RunUntilReal([&] { return server->ReceivedRequests().size() >= 1 + std::size(codes); }));
    // Keyed by request code, which works because no code is sent twice here; a repeated one would
    // overwrite the earlier entry.
    std::map<int32_t, bool> reliable;
    for (const auto& r : server->ReceivedRequests()) {
        EXPECT_EQ(r.request.operationCode, 100);
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        ASSERT_TRUE(code);
        reliable[*code] = r.reliable;
    }
    EXPECT_TRUE(reliable.count(4) && !reliable.count(99));
    for (auto [code, isReliable] : reliable) {
        // These three codes go out unreliably: a lost one is not sent again. Everything else in
        // the list, including both currency exchanges, must be reliable.
        const bool unreliable = code == 5 || code == 15 || code == 121;
        EXPECT_EQ(isReliable, !unreliable) << code;
    }
}

// Follows one pending action through a failed connect, a successful one and a repeated status.
// Setting an action while another is pending does not replace it, so a caller cannot count on its
// own action being the one that runs.
TEST_F(FishConnection, TheOneShotActionIsFirstSetWinsAndRunsOnceOnConnect) {
    int first = 0, second = 0;
    photon->setCallbackConnect([&] { ++first; });
    photon->setCallbackConnect([&] { ++second; });
    // A failed connect keeps it pending.
    photon->CONNECTION_STRING = "127.0.0.1:1";
    photon->Connect();
    // Gives the attempt on a port where no server is expected time to fail on the engine's clock.
    RunFor(12);
    EXPECT_FALSE(photon->isConnect);
    EXPECT_EQ(first, 0);
    ASSERT_TRUE(photon->callbackConnected);
    ASSERT_TRUE(Connect());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The action is cleared once it has run, which both stops a second run on a later connect and
    // makes room for a new one.
    EXPECT_FALSE(photon->callbackConnected);
    // A 1024 while connected leaves a new action pending.
    photon->setCallbackConnect([&] { ++second; });
    // The status is fed in by hand while the link is already up. It is not a new connect, so the
    // action stays stored.
    photon->OnStatusChanged(Platform::Realtime::StatusCode::Connected);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(photon->callbackConnected);
}

// Ends or refuses a connection in three ways and checks what the player sees. The same kick shows
// a popup on a lobby page but none on the front page or on the table, so the screen must be set
// before the status arrives.
TEST_F(FishConnection, StatusesFromTheServerAreReadAgainstTheCurrentScreen) {
    using Reason = Platform::Realtime::Link::DisconnectReason;
    enum class Cause { Kick, Silence, FullServer };
    struct Row {
        const char* name;
        SCREEN_CODE screen;
        LOBBY_TYPE lobby;
        Cause cause;
        std::optional<COMMAND_SERVER> command;  // the command popup shown; none: it stays idle
        const char* commandKey;                 // its text, translated
        const char* confirm;                    // a phrase the confirm popup shows; "": none
    };
    const Row rows[] = {
        {"kick (1043) from a lobby page", SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::BATTLE, Cause::Kick,
         COMMAND_SERVER::BLOCK_USER, "CONTENT_DISCONNECT", ""},
        {"kick (1043) from the lobby's front page", SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE, Cause::Kick,
         std::nullopt, "", ""},
        {"kick (1043) on the table", SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE, Cause::Kick, std::nullopt, "", ""},
        {"silence (1040)", SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE, Cause::Silence, std::nullopt, "",
         "CONTENT_NOT_DOWNLOAD"},
        {"full server (1042)", SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE, Cause::FullServer, COMMAND_SERVER::NONE,
         "USER_LIMIT", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        screens->ShowScreen(row.screen, row.lobby);
        // Each row starts from a copy of the fixture's scenario and installs it, so the user limit
        // of 0 in the last row would not carry over to a row added after it.
        Sandbox::FishScenario rules = scenario;
        if (row.cause == Cause::FullServer) rules.maxUsers = 0;
        server->SetScenario(rules);
        if (row.cause == Cause::FullServer) {
            // The refusal is the point of this row, so it starts the connect itself and waits for
            // the popup instead of requiring a connection as the other rows do.
            photon->CONNECTION_STRING = server->Address();
            photon->Connect();
            ASSERT_TRUE(RunUntilReal([&] { return !screens->IsCommandPopupIdle(); }));
        } else {
            ASSERT_TRUE(Connect());
            screens->ShowLoadingScreen({}, "");  // a request under way: every outcome hides it
            // The newest client is this row's own; taking the last one keeps the kick from going
            // to a client left in the list by an earlier row.
            if (row.cause == Cause::Kick) server->Kick(server->Clients().back(), Reason::ServerLogic);
            server->SetSilent(row.cause == Cause::Silence);
            // A kick tells the client that it is out, but silence sends nothing, so there the
            // client has to notice the loss by itself. This wait serves both.
            ASSERT_TRUE(RunUntilReal([&] { return !photon->isConnect; }, 30, 0.25));
            // Switched off again before the next row, which needs a server that answers.
            server->SetSilent(false);
        }
        RunFor(1.5);  // past the drop routine
        EXPECT_FALSE(photon->isConnect);
        EXPECT_FALSE(screens->IsLoadingShown());
        // An empty optional and COMMAND_SERVER::NONE are different cases: the first expects no
        // popup, the second expects a popup whose command is NONE, as with the full server.
        EXPECT_EQ(screens->IsCommandPopupIdle(), !row.command);
        if (row.command) {
            EXPECT_EQ(screens->Command(), *row.command);
            EXPECT_EQ(screens->CommandText(), VerrinLocalization::GetTranslationText(row.commandKey));
        }
        if (*row.confirm)
            EXPECT_NE(screens->ConfirmText().find(row.confirm), std::string::npos) << screens->ConfirmText();
        else
            EXPECT_EQ(screens->ConfirmText(), "");
        // Popups outlive the connection, so they are cleared here to let the next row start with
        // an idle popup.
        screens->HideAllPopup();
    }
}

// Tries the deployment's key with a running server, so a failure to connect can be put down to the
// key and not to the address.
TEST_F(FishConnection, TheDeploymentsServerKeyDecidesWhetherTheLinkIsTried) {
    struct Row {
        std::string key;
        bool connects;
    };
    // The working key is taken from the running server and written as Base64. Its row stands last,
    // which lets the other rows demand that the server has no clients at all.
    const Row rows[] = {{"", false}, {"not a key", false}, {server->ServerKey().ToBase64(), true}};
    for (const Row& row : rows) {
        SCOPED_TRACE("key \"" + row.key + "\"");
        // A fresh connection object: the link and its key are made on the first connect and kept.
        Platform::Destroy(photon);
        // The frame carries out the destruction, so the old object is gone before the new one
        // registers; the check on Instance below confirms that the new one took its place.
        Step();
        photon = Platform::GameObject::Create("Connection")->AddComponent<PhotonServer>();
        ASSERT_EQ(PhotonServer::Instance().Get(), photon);
        Deployment deployment;
        deployment.FishAServerKey = row.key;
        // Must come before Connect, since the key is picked up on the first connect and later
        // changes would not reach this connection.
        Deployment::Install(deployment);
        int ran = 0;
        photon->setCallbackConnect([&] { ++ran; });
        photon->CONNECTION_STRING = server->Address();
        photon->Connect();
        // The loading panel appears as soon as Connect is called, even when the key is unusable,
        // so the failure path has to take it down again.
        EXPECT_TRUE(screens->IsLoadingShown());
        if (row.connects) {
            EXPECT_TRUE(RunUntilReal([&] { return photon->isConnect; }));
            EXPECT_EQ(ran, 1);
            photon->Disconnect();
            RunFor(1.5);
            continue;
        }
        // The failure path: the link reports the failed connect, the drop routine hides the panel.
        RunFor(1.5);
        EXPECT_FALSE(photon->isConnect);
        EXPECT_TRUE(server->Clients().empty());
        EXPECT_EQ(ran, 0);
        // A refused key is treated like any failed connect: the action has not run and waits for
        // the next success.
        EXPECT_TRUE(photon->callbackConnected);
        EXPECT_FALSE(screens->IsLoadingShown());
    }
    // The installed deployment is global, so it is put back for the tests that follow.
    Deployment::Reset();
}

// A handler like the table's: the reader's target only while the game is connected.
struct TableHandler : GameControl {
protected:
    // Runs whenever the node is switched on. With true, the handler becomes the current one at
    // once but takes over the reader just if the game is connected at that moment.
    void OnEnable() override { BecomeCurrent(true); }
};

TEST_F(FishConnection, TheHandlerSwitchedOnLastIsCurrentAndTheTableOnlyWhileConnected) {
    // Created inactive, so that adding the component does not run OnEnable yet and the switch-on
    // below is the first one.
    auto* tableNode = Platform::GameObject::Create("Table", root, false);
    auto* table = tableNode->AddComponent<TableHandler>();
    tableNode->SetActive(true);
    EXPECT_EQ(GameControl::getInst(), table);
    // The two references may differ: offline, the table is already the current handler while the
    // reader keeps its earlier target.
    EXPECT_EQ(ReceiveResponse::Instance().GameControlReference(), recorder);
    ASSERT_TRUE(Connect());
    // Connecting does not by itself move the reader to the table. Switching the node off and on
    // runs OnEnable again, this time with the connection up.
    tableNode->SetActive(false);
    tableNode->SetActive(true);
    EXPECT_EQ(ReceiveResponse::Instance().GameControlReference(), table);
    // The lobby's handler takes over whenever the lobby is shown, connected or not.
    photon->Disconnect();
    // Waits for the connection to be really gone, so that the lobby takes over while offline.
    ASSERT_TRUE(RunUntilReal([&] { return !photon->isConnect; }));
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    auto* lobby = screens->GetGameObject()->Find("Lobby")->GetComponent<OutGameControl>();
    EXPECT_EQ(GameControl::getInst(), lobby);
    EXPECT_EQ(ReceiveResponse::Instance().GameControlReference(), lobby);
    // Gone, a handler is nobody's target.
    Platform::Destroy(screens->GetGameObject()->Find("Lobby"));
    // After the frame has destroyed the lobby, the reader must hold null and not a pointer to a
    // dead handler.
    Step();
    EXPECT_EQ(ReceiveResponse::Instance().GameControlReference(), nullptr);
}

// Each row sets a screen and the connected flag, resumes the app and counts the state requests
// (code 12) that reach the server. Both conditions are needed: the table with the flag down asks
// for nothing, and so does the menu with it up.
TEST_F(FishConnection, ResumingAsksForTheStateOnlyOnTheTableOrInTheWaitingRoomWhileConnected) {
    ASSERT_TRUE(Connect());
    struct Row {
        SCREEN_CODE screen;
        bool connected;  // the connection's own flag, which the resume reads
        bool asks;
    };
    const Row rows[] = {{SCREEN_CODE::IN_GAME_SCREEN, true, true},     {SCREEN_CODE::WAITING_ROOM_SCREEN, true, true},
                        {SCREEN_CODE::MENU_SCREEN, true, false},       {SCREEN_CODE::OFFLINE, true, false},
                        {SCREEN_CODE::IN_GAME_SCREEN, false, false},   {SCREEN_CODE::WAITING_ROOM_SCREEN, false, false}};
    int32_t marker = 0;
    for (const Row& row : rows) {
        // Screen times ten plus the flag gives rows with the same screen different trace numbers.
        SCOPED_TRACE(static_cast<int>(row.screen) * 10 + row.connected);
        server->ClearReceived();
        screens->ShowScreen(row.screen, LOBBY_TYPE::NONE);
        // Just the flag changes; the link underneath stays up. It is raised again right after the
        // resume so that the marker request below goes out as usual.
        photon->isConnect = row.connected;
        photon->OnApplicationResume();
        photon->isConnect = true;
        // A reliable request after it: once that arrived, so did the resume's (one ordered channel).
        ASSERT_TRUE(SendRequest::MST_Client_Leave_Room({{1, ++marker}}));
        ASSERT_TRUE(RunUntilReal([&] { return !Requests(4).empty(); }));
        // An absent request cannot be waited for, so the marker's arrival fixes the moment to
        // count: exactly one request or none, which also catches a resume that asks twice.
        const auto asked = Requests(12);
        ASSERT_EQ(asked.size(), row.asks ? 1u : 0u);
        if (row.asks) {
            EXPECT_TRUE(asked[0].reliable);
            // The request carries nothing but its code; comparing the described tables would
            // reveal any extra key.
            EXPECT_EQ(asked[0].request.parameters.Describe(), ParameterTable({{200, int32_t{12}}}).Describe());
        }
    }
}

}  // namespace
