/*
 * Runs a hub derived from BaseHub against an in-process classic hub server and checks what reaches
 * its overrides and callbacks. The server's pushes and answers travel over real sockets, so the
 * tests wait with WaitFor until a recorded list or flag has the expected content. Settle follows
 * where a test must show that nothing more arrives. RecordingHub calls the base handler before
 * noting an event, so a test that sees the event also sees what the base did for it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "net/hubs/BaseHub.h"
#include "platform/engine/core/Log.h"
#include "sandbox/hubs/ClassicHubServer.h"

namespace NetTest {
namespace {

using Platform::LogCapture;
using Sandbox::ClassicHubServer;
using State = BaseHub::ConnectionState;

struct Prize {
    int64_t Amount = 0;
    PORTAL_JSON_FIELDS(Amount)
};

// A hub that records what the base hands it, in order.
class RecordingHub : public BaseHub {
public:
    // The sandbox server is reached over plain http; the first test checks that HubUrl starts with
    // that scheme.
    RecordingHub() : BaseHub("gameHub") { IsUseSsl = false; }

    struct Shown {
        MessageObj message;
        int32_t timeOut;
    };
    std::vector<Shown> shown;
    std::vector<std::string> events;
    int initDone = 0;

    void OnMessageServer(const MessageObj& m, int32_t timeOut) override { shown.push_back({m, timeOut}); }
    void InitDone() override { ++initDone; }
    // Events read as from>to, for example "Connecting>Connected".
    void OnStateChanged(State from, State to) override {
        BaseHub::OnStateChanged(from, to);
        events.push_back(std::string(Platform::SignalR::ClassicConnectionStateName(from)) + ">" +
                         Platform::SignalR::ClassicConnectionStateName(to));
    }
    void OnReconnecting() override {
        BaseHub::OnReconnecting();
        events.push_back("reconnecting");
    }
    void OnReconnected() override {
        BaseHub::OnReconnected();
        events.push_back("reconnected");
    }
    void OnClosed() override {
        BaseHub::OnClosed();
        events.push_back("closed");
    }
    // Searches the whole list, so a test clears events before it waits for something that may have
    // been recorded earlier.
    bool Saw(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

class BaseHubTest : public HubFixture {
protected:
    // Calls InitClient every time, also on a hub that has a connection. Returns false when the hub
    // is not ready within WaitFor's default of 10 real seconds.
    bool Connect(RecordingHub& hub, ClassicHubServer& server) {
        hub.InitClient("gameHub", server.HostAndPath());
        return WaitFor([&] { return hub.IsHubReady(); });
    }
};

TEST_F(BaseHubTest, NotificationsBecomeMessagesOnceHoweverOftenInitClientRuns) {
    ClassicHubServer server(Scenario(R"({"hub":"gameHub"})"));
    RecordingHub hub;
    hub.InitClient("gameHub", server.HostAndPath());
    EXPECT_EQ(hub.HubUrl, "http://" + server.HostAndPath() + "/signalr");
    EXPECT_EQ(hub.HubName, "gameHub");
    ASSERT_TRUE(Connect(hub, server));  // a second InitClient replaces the first connection
    // InitClient ran twice, but the replaced connection must not report its own InitDone.
    EXPECT_EQ(hub.initDone, 1);
    // A leftover second socket could deliver the pushes below twice, so the count has to come down
    // to one first.
    ASSERT_TRUE(WaitFor([&] { return server.OpenSockets() == 1; }));

    server.Push("message", {"Welcome to the table"});
    server.Push("message", {{{"code", -5}, {"Prms", {1000, "Gold"}}}});
    server.Push("message", {nullptr});  // dropped
    server.Push("buyManual", {"Buy-in done", 10});
    // Four pushes, three messages: the null one is dropped. Settle then gives an unwanted fourth
    // message time to show up before the exact count is checked.
    ASSERT_TRUE(WaitFor([&] { return hub.shown.size() >= 3; }));
    Settle();
    ASSERT_EQ(hub.shown.size(), 3u);
    EXPECT_EQ(hub.shown[0].message.Code, MessageObj::FreeText);
    EXPECT_FALSE(hub.shown[0].message.Prms);
    EXPECT_EQ(hub.shown[0].message.Content, "Welcome to the table");
    // A "message" push carries no display time and gets 3, while "buyManual" brings its own, here
    // 10.
    EXPECT_EQ(hub.shown[0].timeOut, 3);
    EXPECT_EQ(hub.shown[1].message.Code, -5);
    ASSERT_TRUE(hub.shown[1].message.Prms);
    ASSERT_EQ(hub.shown[1].message.Prms->size(), 2u);
    EXPECT_EQ((*hub.shown[1].message.Prms)[0].Text(), "1000");
    EXPECT_EQ((*hub.shown[1].message.Prms)[1].ScalarText(), "Gold");
    EXPECT_EQ(hub.shown[2].message.Content, "Buy-in done");
    EXPECT_EQ(hub.shown[2].timeOut, 10);
}

// A two-parameter handler still runs when its last argument is missing and gets 0 for it. A
// three-parameter handler is skipped, and the log names the method.
TEST_F(BaseHubTest, TypedHandlersTreatMissingArgumentsByArity) {
    ClassicHubServer server(Scenario(R"({"hub":"gameHub"})"));
    RecordingHub hub;
    ASSERT_TRUE(Connect(hub, server));
    std::vector<std::pair<int64_t, int32_t>> pairs;
    int triples = 0;
    std::optional<Prize> prize;
    hub.On<int64_t, int32_t>("pair", [&](int64_t a, int32_t b) { pairs.emplace_back(a, b); });
    hub.On<int32_t, int32_t, int32_t>("triple", [&](int32_t, int32_t, int32_t) { ++triples; });
    hub.On<std::optional<Prize>>("prize", [&](std::optional<Prize> p) { prize = p; });

    LogCapture log;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an exact match shows that the
    // id never passed through one.
    server.Push("pair", {9007199254740993});
    server.Push("triple", {1, 2});
    // The argument count is right here but "two" is not a number. The log counts arguments from
    // zero, hence "argument 1".
    server.Push("triple", {1, "two", 3});
    server.Push("prize", {{{"amount", 250}}});
    // The prize is pushed last, so the pair and triple pushes have gone out before it.
    ASSERT_TRUE(WaitFor([&] { return prize.has_value(); }));
    Settle();
    EXPECT_EQ(pairs, (std::vector<std::pair<int64_t, int32_t>>{{9007199254740993, 0}}));
    EXPECT_EQ(triples, 0);
    EXPECT_TRUE(log.Contains("triple ArgumentNullException"));
    EXPECT_TRUE(log.Contains("triple: argument 1"));
    EXPECT_EQ(prize->Amount, 250);
}

TEST_F(BaseHubTest, CallsOnlyWhenReady) {
    ClassicHubServer server(Scenario(R"({"hub":"gameHub","methods":[
        {"method":"GetPrize","result":{"Amount":7}},
        {"method":"Spin","error":"closed room"}]})"));
    RecordingHub hub;
    bool answered = false;
    LogCapture log;
    hub.Call("GetPrize", [&](const BaseHub::Json&) { answered = true; });  // no connection
    hub.InitClient("gameHub", server.HostAndPath());
    hub.Call("GetPrize", [&](const BaseHub::Json&) { answered = true; });  // not connected yet
    // Calls made too early are dropped without a warning. They are not queued either: once the hub
    // is ready, the server must still have seen no GetPrize.
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0u);
    ASSERT_TRUE(WaitFor([&] { return hub.IsHubReady(); }));
    Settle();
    EXPECT_FALSE(answered);
    for (const auto& m : server.Messages()) EXPECT_NE(m.method, "GetPrize");

    std::optional<Prize> prize;
    std::optional<std::string> failure;
    hub.Call("GetPrize", [&](const BaseHub::Json& r) { prize = BaseHub::ConvertReturn<Prize>(r); });
    // The trailing 1 and 2 are the arguments of Spin. A server error goes to the error callback
    // alone, so answered stays false.
    hub.Call(
        "Spin", [&](const BaseHub::Json&) { answered = true; },
        BaseHub::ErrorCallback([&](const std::string& e) { failure = e; }), 1, 2);
    ASSERT_TRUE(WaitFor([&] { return prize && failure; }));
    EXPECT_EQ(prize->Amount, 7);
    EXPECT_EQ(*failure, "closed room");
    EXPECT_FALSE(answered);
    // A null answer converts to the type's zero value.
    EXPECT_EQ(BaseHub::ConvertReturn<int32_t>(nullptr), 0);
}

TEST_F(BaseHubTest, ReconnectEventsAndTheFinalClose) {
    ClassicHubServer server(Scenario(R"({"hub":"gameHub"})"));
    RecordingHub hub;
    ASSERT_TRUE(Connect(hub, server));
    EXPECT_TRUE(hub.Saw("Connecting>Connected"));

    LogCapture log;
    hub.events.clear();
    // DropAll breaks the sockets and the client tries again; DisconnectAll further down ends the
    // connection for good.
    server.DropAll();
    ASSERT_TRUE(WaitFor([&] { return hub.Saw("reconnecting"); }));
    EXPECT_EQ(hub.events.front(), "Connected>Reconnecting");
    // The classic client retries on its own every 2 s of engine time.
    ASSERT_TRUE(RunUntilReal([&] { return hub.Saw("reconnected"); }, 10, 0.1));
    EXPECT_TRUE(hub.IsHubReady());
    EXPECT_TRUE(log.Contains("gameHub: Reconnecting...."));
    EXPECT_TRUE(log.Contains("gameHub: Reconnected!"));
    EXPECT_TRUE(log.Contains("gameHub State Changed: Reconnecting --> Connected"));
    // A reconnect resumes the same connection, so InitDone does not run again. After the final
    // close a new InitClient does raise the count, to 2.
    EXPECT_EQ(hub.initDone, 1);

    server.DisconnectAll();
    ASSERT_TRUE(WaitFor([&] { return hub.Saw("closed"); }));
    EXPECT_FALSE(hub.IsInit);
    EXPECT_EQ(hub._connection, nullptr);
    EXPECT_TRUE(log.Contains("gameHub: Disconnected"));

    // The next InitClient opens a new connection.
    ASSERT_TRUE(Connect(hub, server));
    EXPECT_EQ(hub.initDone, 2);
}

}  // namespace
}  // namespace NetTest
