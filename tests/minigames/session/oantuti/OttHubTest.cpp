// The Oan Tu Ti client of the classic hub: with a stand-in connection, the enter calls on connect
// and reconnect, the closed connection hiding the window 4 s later, the reconnect overlay, pause
// and resume, and the replies; then one connection to the sandbox classic hub.

#include <gtest/gtest.h>

#include "OanTuTiFixture.h"
#include "minigames/session/oantuti/OttHub.h"
#include "net/config/LoadedConfig.h"
#include "sandbox/hubs/ClassicHubServer.h"

namespace MiniGameTest {
namespace {

using State = BaseHub::ConnectionState;

// Tests drive the hub's handlers by hand; what it sends lands as text in the sent list, and the
// replies map decides what it hears back.
class OttHubTest : public OanTuTiFixture {
protected:
    void SetUp() override {
        OanTuTiFixture::SetUp();
        ott = Platform::GameObject::Create("OttHub")->AddComponent<OttHub>();
        ott->IsUseSsl = false;
        // Each argument is written out as JSON and joined with commas, so a number gives
        // OttEnterMode(2,2) while a string keeps its quotes. The reply runs inside the send
        // itself, so a test can check the effect on the next line. A method without an entry in
        // the replies map is answered with 0.
        ott->sendOverride = [this](const std::string& method, const BaseHub::Json& args, std::function<void(int32_t)> reply) {
            std::string list;
            for (auto& a : args) list += (list.empty() ? "" : ",") + a.dump();
            sent.push_back(method + "(" + list + ")");
            auto it = replies.find(method);
            reply(it == replies.end() ? 0 : it->second);
        };
        // Arena and coin both travel as 2, which is why the window's own enter call reads (2,2) in
        // the tests; solo and gold travel as 1.
        w->SetModeGame(OTT_MODE::ARENA);
        w->SetBetType(BET_TYPE::COIN);
    }
    OttHub* ott = nullptr;
    // Calls in the order they were sent. Tests clear it between steps so that each check sees the
    // new calls alone.
    Strings sent;
    std::map<std::string, int32_t> replies;
};

TEST_F(OttHubTest, EveryConnectAndReconnectEntersTheWindowsModeThenTheSoloGoldRooms) {
    // The order counts: first the window's arena and coin, then solo and gold, which is sent even
    // though the window shows another mode.
    const Strings twice = {"OttEnterMode(2,2)", "OttEnterMode(1,1)"};
    ott->OnConnected();
    EXPECT_TRUE(ott->IsInit);
    EXPECT_EQ(sent, twice);
    sent.clear();
    ott->OnReconnected();
    EXPECT_EQ(sent, twice);
    // Init on a connected client enters once and does not connect again.
    sent.clear();
    LoadedConfig::Domain()->OttHubUrl = "127.0.0.1:9/ott";
    ott->Init();
    EXPECT_EQ(sent, (Strings{"OttEnterMode(2,2)"}));
    // The handlers were called by hand, so there has been no connection object. It staying null
    // shows that Init took the already connected path and did not open the address set above.
    EXPECT_EQ(ott->_connection, nullptr);
}

TEST_F(OttHubTest, AClosedConnectionTellsTheWindowAndHidesItFourSecondsLater) {
    ott->OnStateChanged(State::Connected, State::Closed);
    EXPECT_EQ(ToastText(), "me11");
    // 3.9 s and then 4.1 s in total lie on either side of the 4 s delay, so a timer that is too
    // short or too long fails one of the two checks.
    RunFor(3.9, 0.1);
    EXPECT_TRUE(window->ActiveSelf());
    RunFor(0.2, 0.1);
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(OttHubTest, ReconnectingShowsTheOverlayAndTheNetworkMessage) {
    ott->OnStateChanged(State::Connected, State::Reconnecting);
    EXPECT_EQ(ToastText(), "me11");
    EXPECT_TRUE(loading->ActiveSelf());
    // 5 s is longer than the delay after a closed connection, so the window staying open shows
    // that reconnecting does not start the hiding timer.
    RunFor(5, 0.1);
    EXPECT_TRUE(window->ActiveSelf());
}

TEST_F(OttHubTest, APauseWithTheWindowOpenEntersAgainOnTheNextNoticeAndAClosedWindowSendsNothing) {
    // Pausing sends nothing by itself; the enter call belongs to the resume that follows.
    ott->OnApplicationPause(true);
    EXPECT_EQ(sent, Strings{});
    ott->OnApplicationPause(false);
    EXPECT_EQ(sent, (Strings{"OttEnterMode(2,2)"}));
    // A resume without a new pause before it must not enter again: the first resume has used up
    // the pause.
    ott->OnApplicationPause(false);
    EXPECT_EQ(sent.size(), 1u);
    sent.clear();
    // With the window hidden, a full pause and resume stays silent, so the hub does not enter a
    // mode nobody is looking at.
    window->SetActive(false);
    ott->OnApplicationPause(true);
    ott->OnApplicationPause(false);
    EXPECT_EQ(sent, Strings{});
}

TEST_F(OttHubTest, RepliesGoToTheWindowWithoutACurrencyInFront) {
    w->SetModeGame(OTT_MODE::P2P);
    PushMatch(Match(1, 5, 4));
    replies["OttLeaveRoom"] = 0;
    ott->OttLeaveRoom(OTT_MODE::P2P, BET_TYPE::GOLD, 2);
    EXPECT_TRUE(Shown(w->endGameManager));  // 0: shown as code 0, which is nothing
    EXPECT_EQ(ToastText(), "");
    // The two replies differ in effect: after 0 the end-of-game panel stays up with no toast,
    // after 1 it is put away.
    replies["OttLeaveRoom"] = 1;
    ott->OttLeaveRoom(OTT_MODE::P2P, BET_TYPE::GOLD, 2);
    EXPECT_FALSE(Shown(w->endGameManager));
    // A negative code becomes a phrase key by putting "me" in front, so -51 shows as "me-51".
    replies["OttJoinRoom"] = -51;
    ott->OttJoinRoom(OTT_MODE::ARENA, BET_TYPE::GOLD, 1);
    EXPECT_EQ(ToastText(), "me-51");
    EXPECT_EQ(Gold(), 1000000);
    ott->OttChatMessage(OTT_MODE::P2P, "_ie-1");
    ott->OttPlay(OTT_MODE::P2P, OTT_PLAY_RESULT::TWO_LA);
    ott->OttJoinNextArena(BET_TYPE::COIN, 3);
    ott->OttExitMode(OTT_MODE::ARENA, BET_TYPE::COIN);
    // Fixes the argument order of each call: mode, then bet type, then room. OttJoinNextArena
    // carries no mode, so its first number is the bet type: coin 2, then 3. The chat text appears
    // with its JSON quotes, hence the raw literal.
    EXPECT_EQ(sent, (Strings{"OttLeaveRoom(1,1,2)", "OttLeaveRoom(1,1,2)", "OttJoinRoom(2,1,1)", R"(OttChatMessage(1,"_ie-1"))",
                             "OttPlay(1,2)", "OttJoinNextArena(2,3)", "OttExitMode(2,2)"}));
    // A reply code may arrive as JSON text instead of a number and is still read as -68501; a null
    // reply counts as 0.
    EXPECT_EQ(OttHub::ReplyCode(BaseHub::Json("-68501")), -68501);
    EXPECT_EQ(OttHub::ReplyCode(BaseHub::Json(nullptr)), 0);
}

TEST_F(OttHubTest, TheSandboxClassicHubAnswersTheEnterCallWithItsRoomsAndClosesOnRequest) {
    std::string error;
    auto scenario = Sandbox::HubScenario::Load(std::string(PORTAL_SOURCE_DIR) + "/sandbox/scenarios/demo/oantuti-classic.json", &error);
    ASSERT_TRUE(scenario) << error;
    Sandbox::ClassicHubServer server(std::move(*scenario));
    Platform::Testing::FakeHubPeer::Uninstall();  // this connection goes over the network
    ott->sendOverride = nullptr;
    w->SetModeGame(OTT_MODE::P2P);
    w->SetBetType(BET_TYPE::GOLD);
    LoadedConfig::Domain()->OttHubUrl = server.HostAndPath();
    ott->Init();
    // Waits in real time because the answer comes over a socket. Room 2 reading 9000 shows that
    // the room list has arrived, so room 1 can then be checked without another wait.
    ASSERT_TRUE(RunUntilReal([&] { return w->soloRoomManager->ConvertRoomValue(2) == 9000; }));
    EXPECT_TRUE(ott->IsInit);
    EXPECT_EQ(w->soloRoomManager->ConvertRoomValue(1), 7000);
    // The server closes the connection on this call. The client then drops IsInit and shows the
    // same "me11" as in the hand-driven test of a closed connection.
    ott->OttExitMode(OTT_MODE::P2P, BET_TYPE::GOLD);
    ASSERT_TRUE(RunUntilReal([&] { return !ott->IsInit; }));
    EXPECT_EQ(ToastText(), "me11");
}

}  // namespace
}  // namespace MiniGameTest
