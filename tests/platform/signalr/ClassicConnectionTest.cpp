/*
 * Drives a ClassicConnection against a sandbox hub server whose answers and pushes come from a
 * JSON scenario, and checks both ends: what the client reports, and which requests and messages
 * the server recorded. Events turns the connection's callbacks into one ordered log, so that a
 * test can compare whole sequences of state changes, errors and closes. It is attached before the
 * start where the first events matter, and afterwards where only the later ones do. Answers arrive
 * while WaitFor runs, so the tests wait for a condition instead of reading results straight after
 * a call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HubTestFixture.h"
#include "platform/signalr/ClassicConnection.h"
#include "sandbox/hubs/ClassicHubServer.h"

namespace Platform::SignalR {
namespace {

using Sandbox::ClassicHubOptions;
using Sandbox::ClassicHubServer;
using State = ClassicConnectionState;

// Records a connection's events in order, state changes as "old>new".
struct Events {
    // The handlers hold this, so the recorder must stay at its address for as long as the
    // connection can raise events. States are logged by number: 0 is Initial, 4 Connected, 5 the
    // state while reconnecting and 6 Closed.
    explicit Events(ClassicConnection& c) {
        c.Connected() += [this] { log.push_back("connected"); };
        c.Closed() += [this] { log.push_back("closed"); };
        c.Error() += [this](const std::string& e) { log.push_back("error:" + e); };
        c.Reconnecting() += [this] { log.push_back("reconnecting"); };
        c.Reconnected() += [this] { log.push_back("reconnected"); };
        c.StateChanged() += [this](State from, State to) {
            log.push_back(std::to_string(static_cast<int>(from)) + ">" + std::to_string(static_cast<int>(to)));
        };
        c.NonHubMessage() += [this](const Json& data) { log.push_back("data:" + data.dump()); };
    }
    bool Has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    std::vector<std::string> log;
};

class ClassicConnectionTest : public Testing::HubTestFixture {
protected:
    // Starts the connection and waits for the Connected state; false means the wait ran out. It
    // also works on a connection that has been closed, which the first test relies on.
    bool Connect(ClassicConnection& c) {
        c.Start();
        return WaitFor([&] { return c.State() == State::Connected; });
    }
};

TEST_F(ClassicConnectionTest, StartsThroughItsStatesAndStops) {
    ClassicHubServer server(Scenario(R"({"hub":"gameHub"})"), {});
    ClassicConnection connection(server.Url());
    connection.CreateHubProxy("gameHub");
    Events events(connection);
    EXPECT_EQ(connection.State(), State::Initial);
    ASSERT_TRUE(Connect(connection));
    EXPECT_EQ(events.log, (std::vector<std::string>{"0>2", "2>3", "3>4", "connected"}));

    // The protocol's requests, in order, naming the hub and the connection token.
    auto requests = server.Requests();
    // The connection counts as up only after three requests: negotiate, connect, and the start
    // that confirms the transport.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "/signalr/negotiate");
    EXPECT_EQ(requests[0].QueryValue("clientProtocol"), "1.5");
    EXPECT_EQ(requests[0].QueryValue("connectionData"), R"([{"name":"gameHub"}])");
    EXPECT_EQ(requests[1].path, "/signalr/connect");
    EXPECT_EQ(requests[1].QueryValue("transport"), "webSockets");
    EXPECT_FALSE(requests[1].QueryValue("connectionToken").empty());
    EXPECT_EQ(requests[2].path, "/signalr/start");
    EXPECT_EQ(requests[2].QueryValue("connectionToken"), requests[1].QueryValue("connectionToken"));
    EXPECT_TRUE(requests[0].Header("authorization").empty());

    connection.Stop();
    EXPECT_EQ(connection.State(), State::Closed);
    // Stop has already set the state. The step lets events delivered on a later frame reach the
    // log before it is compared in full.
    Step();
    EXPECT_EQ(events.log, (std::vector<std::string>{"0>2", "2>3", "3>4", "connected", "4>6", "closed"}));
    ASSERT_TRUE(WaitFor([&] { return server.Requests("abort").size() == 1; }));
    EXPECT_EQ(server.Requests("abort")[0].method, "POST");

    // A closed connection starts again from the beginning.
    ASSERT_TRUE(Connect(connection));
    // Two in total: the restart negotiates anew and does not go on with the earlier token.
    EXPECT_EQ(server.Requests("negotiate").size(), 2u);
}

TEST_F(ClassicConnectionTest, CallsGetResultsOrErrorsAndPushesReachTheirHandlers) {
    // The balance is 2^53 + 1, the first whole number a double cannot hold. A detour through
    // floating point would turn it into 9007199254740992, so the check below shows that it stayed
    // an integer.
    ClassicHubServer server(Scenario(R"({"hub":"minigamehub",
        "onConnect":[{"target":"message","arguments":["Chào mừng"]}],
        "methods":[
          {"method":"GetInfo","arguments":[115],"result":{"Code":1,"Balance":9007199254740993},
           "push":[{"target":"updateRoom","arguments":[3, {"Id":9}]}]},
          {"method":"Play","error":"not enough money"}]})"), {});
    ClassicConnection connection(server.Url());
    ClassicHubProxy& hub = connection.CreateHubProxy("minigamehub");
    // Hub names match without regard to case, and asking again returns the existing proxy, not a
    // second one.
    EXPECT_EQ(&connection.CreateHubProxy("MiniGameHub"), &hub);
    std::vector<std::string> messages;
    std::vector<Json> rooms;
    std::optional<std::tuple<int32_t, Json, std::string>> threeOfTwo;
    hub.On<std::string>("message", [&](const std::string& text) { messages.push_back(text); });
    // This handler gets the whole argument list as one JSON array, while the typed one below gets
    // the values position by position. Both hear the same push although their names differ in
    // case.
    hub.OnArguments("UpdateRoom", [&](const Json& args) { rooms.push_back(args); });
    // A position the push lacks converts from null.
    hub.On<int32_t, Json, std::string>("updateRoom", [&](int32_t n, Json room, std::string missing) {
        threeOfTwo.emplace(n, room, missing);
    });
    // The handlers are registered before this because the scenario pushes "message" as soon as the
    // connection is made.
    ASSERT_TRUE(Connect(connection));

    std::optional<Json> info;
    std::optional<std::string> playError, unknownError;
    hub.Call("GetInfo", Arguments(115), [&](const Json& r) { info = r; }, [](const std::string& e) { ADD_FAILURE() << e; });
    hub.Call("Play", Arguments(1), [](const Json&) { ADD_FAILURE() << "an error came back as a result"; },
             [&](const std::string& e) { playError = e; });
    hub.Call("Missing", Arguments(), {}, [&](const std::string& e) { unknownError = e; });
    // Three calls are pending at once and two pushes are on their way. No order among them is
    // promised here, so the wait covers all five.
    ASSERT_TRUE(WaitFor([&] { return info && playError && unknownError && !rooms.empty() && !messages.empty(); }));
    EXPECT_EQ(FromJson<int64_t>((*info)["Balance"]), 9007199254740993LL);
    EXPECT_EQ(*playError, "not enough money");
    EXPECT_NE(unknownError->find("Missing"), std::string::npos);
    EXPECT_EQ(messages, std::vector<std::string>{"Chào mừng"});
    EXPECT_EQ(rooms[0].dump(), R"([3,{"Id":9}])");
    ASSERT_TRUE(threeOfTwo);
    EXPECT_EQ(std::get<0>(*threeOfTwo), 3);
    EXPECT_EQ(std::get<1>(*threeOfTwo)["Id"], 9);
    EXPECT_EQ(std::get<2>(*threeOfTwo), "");

    auto sent = server.Messages();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].hub, "minigamehub");
    EXPECT_EQ(sent[0].method, "GetInfo");
    EXPECT_EQ(sent[0].arguments.dump(), "[115]");
    EXPECT_NE(sent[0].id, sent[1].id);

    // Data that is not a hub invocation goes to its own event.
    Events events(connection);
    server.PushRaw("plain text");
    ASSERT_TRUE(WaitFor([&] { return events.Has(R"(data:"plain text")"); }));
}

TEST_F(ClassicConnectionTest, ReconnectsAfterTheServerDropsTheTransport) {
    ClassicHubServer server(Scenario(R"({"hub":"gameHub","methods":[
        {"method":"Slow","noReply":true},
        {"method":"Spin","result":7}]})"), {});
    ClassicConnection connection(server.Url());
    ClassicHubProxy& hub = connection.CreateHubProxy("gameHub");
    std::vector<int32_t> pushes;
    hub.On<int32_t>("jackpot", [&](int32_t v) { pushes.push_back(v); });
    ASSERT_TRUE(Connect(connection));
    server.Push("jackpot", Arguments(1));
    ASSERT_TRUE(WaitFor([&] { return pushes.size() == 1; }));

    // Attached after the connection is up, so the log begins with the loss, "4>5".
    Events events(connection);
    std::optional<std::string> slowError;
    // The failure goes into the same log as the events, which fixes its place: after the state
    // change and before "reconnecting".
    hub.Call("Slow", Arguments(), {}, [&](const std::string& e) {
        slowError = e;
        events.log.push_back("call failed");
    });
    // The drop has to find the call at the server and still unanswered; dropped earlier, the call
    // might never have been sent.
    ASSERT_TRUE(WaitFor([&] { return server.Messages().size() == 1; }));
    server.DropAll();
    ASSERT_TRUE(WaitFor([&] { return events.Has("reconnecting"); }));
    const double lostAt = Now();
    ASSERT_TRUE(WaitFor([&] { return events.Has("reconnected"); }, 10, 0.05));
    // The slack is a little more than the 0.05 s handed to the wait above, as the clock is read
    // only once that wait has noticed the event.
    EXPECT_GE(Now() - lostAt, 2.0 - 0.06) << "the first attempt waits the reconnect delay";
    EXPECT_EQ(events.log, (std::vector<std::string>{"4>5", "call failed", "reconnecting", "5>4", "reconnected"}));
    ASSERT_TRUE(slowError);

    // The reconnection names the connection and the last message cursor it saw.
    auto reconnects = server.Requests("reconnect");
    ASSERT_EQ(reconnects.size(), 1u);
    EXPECT_EQ(reconnects[0].QueryValue("connectionToken"), server.Requests("connect")[0].QueryValue("connectionToken"));
    EXPECT_EQ(reconnects[0].QueryValue("messageId"), "d-1");
    // Still the first negotiation: reconnecting keeps the connection token and does not ask for a
    // new one.
    EXPECT_EQ(server.Requests("negotiate").size(), 1u);

    // The same connection carries on.
    std::optional<Json> spin;
    hub.Call("Spin", Arguments(), [&](const Json& r) { spin = r; });
    server.Push("jackpot", Arguments(2));
    ASSERT_TRUE(WaitFor([&] { return spin && pushes.size() == 2; }));
    EXPECT_EQ(*spin, 7);
}

TEST_F(ClassicConnectionTest, GivesUpWhenTheServerStaysAwayAndStopsOnTheServersWord) {
    // Held by pointer so that the server can be destroyed in the middle of the test while the
    // connection lives on.
    auto server = std::make_unique<ClassicHubServer>(Scenario(R"({"hub":"gameHub"})"), ClassicHubOptions{});
    ClassicConnection connection(server->Url());
    connection.CreateHubProxy("gameHub");
    Events events(connection);
    ASSERT_TRUE(Connect(connection));
    // Emptied so that the indexes below count from the loss of the server.
    events.log.clear();
    server.reset();  // the listener is gone: every reconnection attempt fails at once
    ASSERT_TRUE(WaitFor([&] { return events.Has("reconnecting"); }));
    const double lostAt = Now();
    ASSERT_TRUE(WaitFor([&] { return events.Has("closed"); }, 20, 0.05));
    // Accepts 27.9 to 32.1 s. The margin is slightly wider than the 2 s reconnect delay.
    EXPECT_NEAR(Now() - lostAt, 30, 2.1) << "the server's disconnect time-out";
    ASSERT_GE(events.log.size(), 5u);
    EXPECT_EQ(events.log[0], "4>5");
    EXPECT_EQ(events.log[1], "reconnecting");
    EXPECT_EQ(events.log[2], "error:the connection could not be restored within 30 s");
    EXPECT_EQ(events.log[3], "5>6");
    EXPECT_EQ(events.log[4], "closed");
    EXPECT_EQ(connection.State(), State::Closed);

    // A server that says "disconnect" ends the connection without a reconnection.
    ClassicHubServer second(Scenario(R"({"hub":"gameHub"})"), {});
    ClassicConnection other(second.Url());
    other.CreateHubProxy("gameHub");
    Events otherEvents(other);
    ASSERT_TRUE(Connect(other));
    second.DisconnectAll();
    ASSERT_TRUE(WaitFor([&] { return otherEvents.Has("closed"); }));
    EXPECT_FALSE(otherEvents.Has("reconnecting"));
}

TEST_F(ClassicConnectionTest, AServerWhoseKeepAliveStopsIsReconnected) {
    ClassicHubOptions options;
    // The client is told to expect a sign of life within 6 s, which makes the silence below long
    // enough to count as a loss.
    options.keepAliveTimeout = 6;
    options.keepAliveMs = 0;  // announces keep-alives but never sends one
    ClassicHubServer server(Scenario(R"({"hub":"gameHub"})"), options);
    ClassicConnection connection(server.Url());
    connection.CreateHubProxy("gameHub");
    Events events(connection);
    ASSERT_TRUE(Connect(connection));
    const double connectedAt = Now();
    ASSERT_TRUE(WaitFor([&] { return events.Has("reconnecting"); }, 10, 0.05));
    // Counted from the last message, the "initialised" one that came just before the start was
    // confirmed.
    EXPECT_LE(Now() - connectedAt, 6.1);
    // The lower bound sits a second under the time-out, because the silence began before
    // connectedAt was read.
    EXPECT_GE(Now() - connectedAt, 5);
    ASSERT_TRUE(WaitFor([&] { return events.Has("reconnected"); }, 10, 0.05));
}

TEST_F(ClassicConnectionTest, CallsBeforeTheConnectionIsUpFailWithoutSending) {
    ClassicHubServer server(Scenario(R"({"hub":"gameHub","methods":[{"method":"Spin","result":1}]})"), {});
    ClassicConnection connection(server.Url());
    ClassicHubProxy& hub = connection.CreateHubProxy("gameHub");
    std::optional<std::string> error;
    hub.Call("Spin", Arguments(), [](const Json&) { ADD_FAILURE() << "called before connecting"; },
             [&](const std::string& e) { error = e; });
    connection.Start();
    // No error callback is given here, which is allowed. The call must still produce neither a
    // result nor a message to the server.
    hub.Call("Spin", Arguments(), [](const Json&) { ADD_FAILURE() << "called while negotiating"; });
    ASSERT_TRUE(WaitFor([&] { return connection.State() == State::Connected; }));
    EXPECT_EQ(error, "the connection is not connected");
    EXPECT_TRUE(server.Messages().empty());

    // A connection without a hub, or with a bad address, refuses to start: error, then closed.
    for (const char* address : {"http://127.0.0.1:1/signalr", "gopher://x/signalr"}) {
        ClassicConnection bad(address);
        // Only the address with the unsupported scheme gets a hub, so each round has a single
        // reason to be refused.
        if (std::string(address).rfind("http", 0) != 0) bad.CreateHubProxy("gameHub");
        Events events(bad);
        bad.Start();
        ASSERT_TRUE(WaitFor([&] { return events.Has("closed"); })) << address;
        // The error is the very first entry, ahead of any state change.
        EXPECT_EQ(events.log.front().rfind("error:", 0), 0u) << address;
        EXPECT_EQ(bad.State(), State::Closed);
    }
}

}  // namespace
}  // namespace Platform::SignalR
