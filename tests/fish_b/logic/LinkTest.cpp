// The real-time link: framing and the reliable flag per code, the router, the one-shot connect
// action and the status table, first on the component alone, then against the sandbox fish
// server on loopback (login, ping, a kick, silence and a full server).
#include <gtest/gtest.h>

#include "FakeViews.h"
#include "FishServer.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/ReceiveResponse.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/VantoraPhotonServer.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Vantora {
namespace {

using Platform::Realtime::OperationResponse;
using Platform::Realtime::ParameterTable;
using Platform::Realtime::StatusCode;
using Testing::FakeViews;

// Tests the client's link from both ends. The fixture puts a VantoraPhotonServer on a game object
// and FakeViews collects the popups it raises. Outgoing requests enter through SendRequest or
// MyNetworkManager, while incoming messages leave through the ReceiveResponse singleton to
// whichever handlers a test has plugged in, such as this recorder of codes. Some tests feed status
// codes to the component by hand; the loopback ones call StartServer before Connect, because the
// server's key and address exist only once it is running.
struct Recorder : IResponseHandler {
    std::vector<int32_t> codes;
    void HandleResponse(int32_t code, const OperationResponse&) override { codes.push_back(code); }
};

// The fixture's pump services the sandbox server as the engine runs, so client and server advance
// together in one thread of test code.
class LinkTest : public Platform::Testing::EngineTest {
protected:
    LinkTest() {
        auto* go = Platform::GameObject::Create("Vantora");
        photon = go->AddComponent<VantoraPhotonServer>();
        engine.AddPump([this] {
            // Tests without a server leave the pointer null, and StartServer may swap it in
            // mid-test, so it is looked up on each pump.
            if (server) server->Service();
        });
        Step();
    }
    // The router is a singleton that outlives the test, while the handlers are locals of the test
    // body and already destroyed by now. Leaving the pointers set would let the next test route
    // into dead objects.
    ~LinkTest() override {
        auto& router = ReceiveResponse::Instance();
        router.inGame = router.together = router.outGame = nullptr;
    }
    // Can be called again within a test: the new server replaces the old one and the component
    // gets its key and address. Both sides run on the engine's clock, so their time-outs follow
    // test time. A failed ASSERT in here returns from this helper only; the calling test carries
    // on.
    void StartServer(Sandbox::FishScenario scenario) {
        Sandbox::FishServer::Options o;
        o.clock = &engine.Clock();
        server = std::make_unique<Sandbox::FishServer>(std::move(scenario), std::move(o));
        ASSERT_TRUE(server->Start());
        photon->peerSettings.serverKey = server->ServerKey();
        photon->peerSettings.clock = &engine.Clock();
        photon->ChangeConnectString(server->Address());
    }
    // HandleConnect only begins the connection. The flag is set later, when the status arrives, so
    // the engine has to run until then.
    bool Connect() {
        photon->HandleConnect();
        return RunUntilReal([this] { return photon->isConnect; });
    }
    FakeViews views;
    VantoraPhotonServer* photon;
    std::unique_ptr<Sandbox::FishServer> server;
};

TEST_F(LinkTest, WithoutAPeerNothingIsSentAndTheKeyIsWrittenBack) {
    // The value under key 1 is the caller's payload. Key 200 carries the request code, and the
    // send writes it into the caller's own table even though there is no peer to send with.
    ParameterTable table{{1, int32_t{7}}};
    SendRequest::MST_Client_Change_Type_Gun(table);
    EXPECT_EQ(*table.Get<int32_t>(200), 7);
    ASSERT_EQ(views.popups.size(), 1u);
    EXPECT_EQ(views.popups[0].text, "VTR_DISCONNECT");
    EXPECT_EQ(views.popups[0].command, COMMAND_SERVER::DISCONNECT_FROM_CLIENT);
    EXPECT_EQ(views.popups[0].priority, POPUP_LEVEL_PRIORITY::LEVEL_3);
}

TEST_F(LinkTest, RouterTable) {
    Recorder inGame, together, outGame;
    auto& router = ReceiveResponse::Instance();
    router.inGame = &inGame;
    router.together = &together;
    router.outGame = &outGame;
    // Of these fifteen codes, five go to `together`, one to `outGame` and four to `inGame`. The
    // last five, 10, 14, 27, 38 and 99, belong to no handler and are dropped.
    for (int32_t code : {1, 4, 16, 20, 21, 25, 121, 2, 19, 37, 10, 14, 27, 38, 99}) {
        OperationResponse r;
        r.operationCode = 100;
        r.parameters.Set(200, code);
        router.handleOperation(r);
    }
    // The code has to be an int32. If this 64-bit 1 were accepted, `together` would end with a
    // second 1.
    OperationResponse wrongType;
    wrongType.parameters.Set(200, int64_t{1});
    router.handleOperation(wrongType);
    EXPECT_EQ(together.codes, (std::vector<int32_t>{1, 4, 16, 20, 21}));
    EXPECT_EQ(outGame.codes, (std::vector<int32_t>{25}));
    EXPECT_EQ(inGame.codes, (std::vector<int32_t>{121, 2, 19, 37}));
}

TEST_F(LinkTest, StatusTableAndTheOneShotAction) {
    int runs = 0;
    photon->SetConnectCallback([&] { ++runs; });
    // Were the later action to replace the pending one, runs would end at 100 instead of 1.
    photon->SetConnectCallback([&] { runs += 100; });  // a pending action is kept
    views.loading = true;
    photon->OnStatusChanged(StatusCode::Connected);
    EXPECT_TRUE(views.loading);  // the action sent the login: its answer ends the wait
    // The first Connected used up the action, so this one finds none pending: runs stays at 1 and
    // the loading popup is closed here instead.
    photon->OnStatusChanged(StatusCode::Connected);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(photon->isConnect);
    EXPECT_FALSE(views.loading);
    struct Row {
        StatusCode status;
        // Null means that the status must raise no popup.
        const char* popup;
    };
    for (const Row& row : {Row{StatusCode::SendError, "VTR_DISCONNECT"}, Row{StatusCode::ExceptionOnReceive, "VTR_DISCONNECT"},
                           Row{StatusCode::TimeoutDisconnect, "VTR_TIMEOUT_DISCONNECT"},
                           Row{StatusCode::DisconnectedByServerLogic, "VTR_SERVER_DISCONNECT"},
                           Row{StatusCode::DisconnectedByServer, nullptr}, Row{StatusCode::ServerUserLimit, nullptr},
                           Row{StatusCode::HandshakeFailed, nullptr}, Row{StatusCode::ConnectFailed, nullptr}}) {
        views.popups.clear();
        photon->OnStatusChanged(row.status);
        // A fatal check, because the lines below index popups[0].
        ASSERT_EQ(views.popups.size(), row.popup ? 1u : 0u) << static_cast<int>(row.status);
        if (row.popup) {
            EXPECT_EQ(views.popups[0].text, row.popup);
            EXPECT_EQ(views.popups[0].command, COMMAND_SERVER::DISCONNECT_FROM_CLIENT);
            EXPECT_EQ(views.popups[0].priority, POPUP_LEVEL_PRIORITY::LEVEL_3);
        }
    }
    // A lost connection: the check 1 s later shows "VTR_DISCONNECT" only on the game screen with
    // no command popup up.
    struct Check {
        SCREEN_CODE screen;
        bool commandUp;
        bool shows;
    };
    for (const Check& c : {Check{SCREEN_CODE::LOBBY, false, false}, Check{SCREEN_CODE::INGAME, true, false},
                           Check{SCREEN_CODE::INGAME, false, true}}) {
        views.popups.clear();
        views.screen = c.screen;
        views.commandShown = c.commandUp;
        photon->OnStatusChanged(StatusCode::Disconnected);
        EXPECT_FALSE(photon->isConnect);
        // 0.9 s and then 0.2 s straddle the check at 1 s: nothing may show at 0.9, and the outcome
        // is settled by 1.1. That also uses up this round's check before the next round starts.
        RunFor(0.9);
        EXPECT_TRUE(views.popups.empty());
        RunFor(0.2);
        EXPECT_EQ(views.popups.size(), c.shows ? 1u : 0u);
    }
}

TEST_F(LinkTest, WithoutAServerKeyTheConnectFailsQuietlyOnTheLobby) {
    photon->ChangeConnectString("127.0.0.1:9");
    int runs = 0;
    photon->SetConnectCallback([&] { ++runs; });
    photon->HandleConnect();  // the deployment in force has no key
    // Two seconds outlast the delayed check for a lost connection, so a late popup would be caught
    // too.
    RunFor(2);
    EXPECT_FALSE(photon->isConnect);
    EXPECT_EQ(photon->Peer(), nullptr);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(views.popups.empty());  // the loading popup's time-out decides (step F)
}

Sandbox::FishScenario Scenario() {
    Sandbox::FishScenario s;
    s.applications = {"Darorud2Application"};
    Sandbox::ScenarioRule kick;
    kick.requestCode = 3;
    kick.disconnect = Platform::Realtime::Link::DisconnectReason::ServerLogic;
    s.rules.push_back(kick);
    // This rule names no request code, so it serves the requests that have no rule of their own.
    Sandbox::ScenarioRule echo;
    echo.echo = true;
    s.rules.push_back(echo);
    return s;
}

TEST_F(LinkTest, OverLoopbackEveryRequestButShotsAndPingsTravelsReliably) {
    StartServer(Scenario());
    Recorder inGame;
    ReceiveResponse::Instance().inGame = &inGame;
    ASSERT_TRUE(Connect());
    // Code 3 is left out because the scenario answers it with a disconnect, which would end the
    // link before the rest had been counted.
    const std::vector<int32_t> codes = {1, 2, 4, 6, 7, 8, 9, 11, 13, 14, 15, 17, 19, 20, 21, 22, 23, 121};
    for (int32_t code : codes) {
        ParameterTable table{{1, std::string("x")}};
        MyNetworkManager::SendMessage(static_cast<REQUEST_CODE>(code), table,
                                      !IsSentUnreliable(static_cast<REQUEST_CODE>(code)));
    }
    ASSERT_TRUE(RunUntilReal([&] { return server->ReceivedRequests().size() == codes.size(); }));
    for (const auto& r : server->ReceivedRequests()) {
        const int32_t code = *r.request.parameters.Get<int32_t>(200);
        EXPECT_EQ(r.request.operationCode, 100);
        // The two unreliable codes are spelled out here rather than taken from IsSentUnreliable,
        // which chose the flag on the way out; otherwise the test would only compare that function
        // with itself.
        EXPECT_EQ(r.reliable, code != 4 && code != 121) << code;
    }
    // The echoes come back through the router (the ping to the in-game handler).
    ASSERT_TRUE(RunUntilReal([&] { return !inGame.codes.empty(); }));
    // A kick by the server's logic.
    SendRequest::MST_Client_Leave_Room();
    ASSERT_TRUE(RunUntilReal([&] { return !photon->isConnect; }));
    EXPECT_EQ(views.Texts(), (std::vector<std::string>{"VTR_SERVER_DISCONNECT"}));
}

TEST_F(LinkTest, OverLoopbackSilenceAndAFullServer) {
    StartServer(Scenario());
    ASSERT_TRUE(Connect());
    // The server stays up but stops answering, so the client has to notice the loss by its own
    // time-out.
    server->SetSilent(true);
    ASSERT_TRUE(RunUntilReal([&] { return !photon->isConnect; }, 10, 0.25));
    EXPECT_EQ(views.Texts(), (std::vector<std::string>{"VTR_TIMEOUT_DISCONNECT"}));

    views.popups.clear();
    auto full = Scenario();
    // With room for zero users, even the first client is turned away.
    full.maxUsers = 0;
    StartServer(full);
    photon->HandleConnect();
    ASSERT_TRUE(RunUntilReal([&] { return photon->Peer() == nullptr || !photon->Peer()->IsConnected(); }));
    RunFor(2);
    EXPECT_FALSE(photon->isConnect);
    EXPECT_TRUE(views.popups.empty());  // 1042 shows nothing, nor does the check on the lobby
}

TEST_F(LinkTest, OneServerPlaysBothGamesByApplication) {
    std::string error;
    // Each scenario signs its messages under key 9 with "A" or "B", so the texts heard tell which
    // game's rules answered.
    auto a = Sandbox::FishScenario::Parse(R"({"applications": ["ServerApplication"],
        "rules": [{"request": 1, "respond": [{"parameters": {"200": {"int32": 1}, "9": {"string": "A"}}}]}],
        "timers": [{"after": 1, "message": {"parameters": {"200": {"int32": 4}, "9": {"string": "A"}}}}]})", &error);
    auto b = Sandbox::FishScenario::Parse(R"({"applications": ["Darorud2Application"],
        "rules": [{"request": 1, "respond": [{"parameters": {"200": {"int32": 1}, "9": {"string": "B"}}}]},
                  {"application": "ServerApplication", "request": 2, "echo": true}],
        "timers": [{"after": 2, "message": {"parameters": {"200": {"int32": 4}, "9": {"string": "B"}}}}]})", &error);
    ASSERT_TRUE(a && b) << error;
    EXPECT_EQ(*b->rules[1].application, "ServerApplication");
    Sandbox::FishScenario both;
    // Merge appends to the list, so it is emptied first to leave just the two merged names.
    both.applications.clear();
    both.Merge(std::move(*a));
    both.Merge(std::move(*b));
    EXPECT_EQ(both.applications, (std::vector<std::string>{"ServerApplication", "Darorud2Application"}));
    StartServer(std::move(both));
    struct Texts : IResponseHandler {
        std::vector<std::string> seen;
        void HandleResponse(int32_t, const OperationResponse& r) override {
            // Messages without a string under key 9 are passed over.
            if (const std::string* t = r.parameters.Get<std::string>(9)) seen.push_back(*t);
        }
    } heard;
    auto& router = ReceiveResponse::Instance();
    router.together = &heard;
    router.inGame = &heard;
    ASSERT_TRUE(Connect());
    ParameterTable login;
    SendRequest::MST_Client_Login(login);
    ParameterTable join;
    SendRequest::MST_Client_JoinRoom(join);  // fish game A's rule only: no answer here
    // The result is not asserted, since the comparison below shows what arrived. Game A's timer is
    // due at 1 and game B's at 2, so a leak from A would be heard before the second "B".
    RunUntilReal([&] { return heard.seen.size() >= 2; }, 5, 0.1);
    EXPECT_EQ(heard.seen, (std::vector<std::string>{"B", "B"}));  // the login answer and game B's timer
}

}  // namespace
}  // namespace Vantora
