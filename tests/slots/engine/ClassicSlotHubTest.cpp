// The classic-SignalR slot client: its method table (plain and merchant methods, argument order
// and types) as the sandbox classic hub records it, the server codes' texts, and a connection to
// the demo's classic slot scenario: PlayNow answered true, a merchant spin whose two
// notifications show as toasts.

#include <gtest/gtest.h>

#include <functional>

#include "SlotFixture.h"
#include "core/FlashMessageManager.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "sandbox/hubs/ClassicHubServer.h"
#include "core/Utils.h"
#include "slots/engine/SlotHub.h"

namespace SlotTest {
namespace {

using Json = Platform::SignalR::Json;

// Drives a SlotHub over a real socket against a ClassicHubServer loaded with a scenario, and
// checks the result from both ends. The server's record of messages shows what the client sent,
// and the FlashMessageManager placed in gm->Message shows what a notification puts on screen. The
// connecting tests create the server, then the hub, and go through Connect before they expect any
// call to arrive. Waiting is done with RunUntilReal, since the answers cross the network; the
// code-to-text test needs no connection.
class ClassicSlotHubTest : public SlotFixture {
protected:
    // The base SetUp comes first because it creates gm. The toast object starts inactive, so
    // Toast() reads as empty until a notification activates it.
    void SetUp() override {
        SlotFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the sandbox classic hub
        auto* toast = Platform::GameObject::Create("Message");
        auto* flash = toast->AddComponent<FlashMessageManager>();
        flash->Content = LayoutKit::AddText(toast, "Content", "");
        toast->SetActive(false);
        gm->Message = flash;
    }
    // A failed load is reported with EXPECT, as ASSERT cannot be used in a function that returns a
    // value; the test then goes on with an empty scenario.
    static Sandbox::HubScenario Load(const std::string& file) {
        std::string error;
        auto s = Sandbox::HubScenario::Load(std::string(PORTAL_SOURCE_DIR) + "/sandbox/scenarios/demo/" + file, &error);
        EXPECT_TRUE(s) << error;
        return s ? *s : Sandbox::HubScenario{};
    }
    // IsUseSsl has to be settled before InitClient starts the connection. The result is false when
    // the hub is not ready within the wait, so callers assert on it.
    bool Connect(SlotHub& hub, Sandbox::ClassicHubServer& server) {
        hub.IsUseSsl = false;
        hub.InitClient(hub.ProxyName(), server.HostAndPath());
        return RunUntilReal([&] { return hub.IsHubReady(); });
    }
    // Text left on a hidden toast does not count: the object must be active, or the result is an
    // empty string.
    std::string Toast() const {
        auto* flash = gm->Message.Get();
        return flash && flash->GetGameObject()->ActiveSelf() && flash->Content ? flash->Content->GetText() : "";
    }
};

TEST_F(ClassicSlotHubTest, EveryOperationSendsItsMethodWithPositionalArguments) {
    Sandbox::ClassicHubServer server(Load("classic-slot.json"));
    SlotHub hub;
    EXPECT_EQ(hub.ProxyName(), "gameHub");
    EXPECT_EQ(SlotHub("otherHub").ProxyName(), "otherHub");
    hub.PlayNow();  // not connected: dropped without a word
    ASSERT_TRUE(Connect(hub, server));

    struct Case {
        std::function<void()> call;
        std::string method;
        Json arguments;
    };
    // Cut to 32 bits, 5,000,000,000 would arrive as 705,032,704.
    const int64_t big = 5'000'000'000;  // int64 arguments keep their width
    // A merchant id of 0 is left out and the plain method is called; any other id is appended and
    // selects the Multi method. So Spin(25, big, 0) sends Spin with two arguments, and Spin(25,
    // 100, 7) sends SpinMulti with three.
    const std::vector<Case> cases = {
        {[&] { hub.PlayNow(); }, "PlayNow", Json::array()},
        {[&] { hub.PlayNow(2, {}); }, "PlayNow", {2}},
        {[&] { hub.PlayNow(1, 3, true, {}); }, "PlayNow", {1, 3, true}},
        {[&] { hub.GetJackpot(1, 2); }, "GetJackpot", {1, 2}},
        {[&] { hub.Spin(25, big, 0); }, "Spin", {25, big}},
        {[&] { hub.Spin(25, 100, 7); }, "SpinMulti", {25, 100, 7}},
        {[&] { hub.Spin("1,2,3", 0); }, "Spin", {"1,2,3"}},
        {[&] { hub.Spin("1,2,3", 7); }, "SpinMulti", {"1,2,3", 7}},
        {[&] { hub.SetAutoSpin(true, 50, 25, 1, big); }, "SetAutoSpin", {true, 50, 25, 1, big}},
        {[&] { hub.SetAutoSpin(false, "1,2"); }, "SetAutoSpin", {false, "1,2"}},
        {[&] { hub.UnRegisterAuto(); }, "UnregisterAutoSpin", Json::array()},
        {[&] { hub.SpinForTicket(2, 0); }, "SpinForTicket", {2}},
        {[&] { hub.SpinForTicket(2, 9); }, "SpinForTicketMulti", {2, 9}},
        {[&] { hub.SpinTicket(0); }, "SpinTicket", Json::array()},
        {[&] { hub.SpinTicket(9); }, "SpinTicketMulti", {9}},
        {[&] { hub.PlayX2Game(4, 0); }, "PlayX2Game", {4}},
        {[&] { hub.PlayX2Game(4, 9); }, "PlayX2GameMulti", {4, 9}},
        {[&] { hub.StopX2Game(); }, "StopX2Game", Json::array()},
        {[&] { hub.PlayBonusGame(3); }, "PlayBonusGame", {3}},
        {[&] { hub.PlayBonusGameAll(); }, "PlayBonusGameAll", Json::array()},
    };
    for (const auto& c : cases) c.call();
    ASSERT_TRUE(RunUntilReal([&] { return server.Messages().size() >= cases.size(); }));
    const auto messages = server.Messages();
    // The wait above accepts more messages than expected, this does not: the 20 calls must give
    // exactly 20, and the PlayNow made before connecting would be a 21st.
    ASSERT_EQ(messages.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].method);
        EXPECT_EQ(messages[i].method, cases[i].method);
        EXPECT_EQ(messages[i].arguments, cases[i].arguments);
    }
}

TEST_F(ClassicSlotHubTest, ServerCodesMapToTheirTexts) {
    for (auto [code, key] : std::vector<std::pair<int32_t, const char*>>{
             {-1111, "sl66"}, {-1000, "sl69"}, {-600, "sl70"}, {-232, "sl68"}, {-51, "sl67"}, {-52, "sl71"}, {0, "sl71"}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(SlotHub::MapMessageServer(code), VerrinLocalization::GetTranslationText(key));
    }
}

TEST_F(ClassicSlotHubTest, PlaysNowAndShowsTheSpinNotificationsAsToasts) {
    Sandbox::ClassicHubServer server(Load("classic-slot.json"));
    SlotHub hub;
    ASSERT_TRUE(Connect(hub, server));
    // Stays empty until the callback runs, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<bool> joined;
    hub.PlayNow(1, 1, false, [&](bool ok) { joined = ok; });
    ASSERT_TRUE(RunUntilReal([&] { return joined.has_value(); }));
    EXPECT_TRUE(*joined);

    hub.Spin(25, 100, 7);
    // The two waits follow the order of the notifications, as the second text replaces the first
    // on the same toast.
    ASSERT_TRUE(RunUntilReal([&] { return Toast() == "Quay thành công"; }));
    ASSERT_TRUE(RunUntilReal([&] { return Toast() == Utils::MappingMessage(-51); }));
    EXPECT_EQ(server.Messages().back().method, "SpinMulti");
    EXPECT_TRUE(hub.IsHubReady());
}

}  // namespace
}  // namespace SlotTest
