/*
 * Drives HubConnection against a sandbox CoreHubServer, scripted with JSON, and for lost writes
 * against a fake peer. The tests follow a connection from negotiation and handshake through typed
 * calls and pushes to time-outs, closes and its own destruction, comparing the client's callbacks
 * with what the server recorded. Callbacks arrive while the fixture's Step, Advance or WaitFor
 * runs, so handlers are registered before Connect wherever the server pushes at once. Events keeps
 * one ordered log, and some tests add their own entries to it to pin down the order of failures
 * and closes. The last test checks the ticks of IoService directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HubTestFixture.h"
#include "platform/signalr/HubConnection.h"
#include "platform/signalr/IoService.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "support/FakeHubPeer.h"

namespace Platform::SignalR {
namespace {

using Sandbox::CoreHubOptions;
using Sandbox::CoreHubServer;

// A record as a hub would send it. MinBet has 64 bits because the tests pass a value that a double
// would round.
struct Room {
    int32_t Id = 0;
    int64_t MinBet = 0;
};
// Lets the JSON library convert a push argument into a Room; it is found through the type's
// namespace. Since at() throws for a missing key, an incomplete record fails to convert and does
// not arrive half filled.
void from_json(const Json& j, Room& r) {
    j.at("Id").get_to(r.Id);
    j.at("MinBet").get_to(r.MinBet);
}

// Records a connection's events in order.
struct Events {
    // The handlers hold this, so the recorder must not move or go away while the hub can still
    // raise events.
    explicit Events(HubConnection& hub) {
        hub.Connected() += [this] { log.push_back("connected"); };
        hub.Closed() += [this](const std::string& reason) { log.push_back("closed:" + reason); };
        hub.Error() += [this](const std::string& error) { log.push_back("error:" + error); };
    }
    // Compares only the beginning of an entry, so "closed:" finds a close whatever its reason.
    bool Has(const std::string& prefix) const {
        for (auto& e : log)
            if (e.rfind(prefix, 0) == 0) return true;
        return false;
    }
    std::vector<std::string> log;
};

class HubConnectionTest : public Testing::HubTestFixture {
protected:
    // Starts the hub and waits for the Connected state; false means the wait ran out. It serves a
    // hub that has been closed as well.
    bool Connect(HubConnection& hub) {
        hub.Start();
        return WaitFor([&] { return hub.State() == HubConnectionState::Connected; });
    }
};

TEST_F(HubConnectionTest, EveryRequestCarriesTheBearerToken) {
    CoreHubOptions options;
    options.requiredToken = "tok-123";
    CoreHubServer server(Scenario("{}"), options);
    HubConnectionOptions o;
    o.accessToken = "tok-123";
    HubConnection hub(server.Url(), o);
    ASSERT_TRUE(Connect(hub));
    auto requests = server.Requests();
    // Two requests make a connection: the negotiating POST, then the WebSocket upgrade, which
    // carries an id in its query.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/hub/negotiate");
    EXPECT_EQ(requests[0].query, "negotiateVersion=1");
    EXPECT_EQ(requests[0].authorization, "Bearer tok-123");
    EXPECT_TRUE(requests[1].upgrade);
    EXPECT_EQ(requests[1].authorization, "Bearer tok-123");
    EXPECT_NE(requests[1].query.find("id="), std::string::npos);

    // A wrong token is refused at negotiation: an error, never a close.
    HubConnectionOptions wrong;
    wrong.accessToken = "stale";
    HubConnection refused(server.Url(), wrong);
    Events events(refused);
    refused.Start();
    ASSERT_TRUE(WaitFor([&] { return !events.log.empty(); }));
    // One more step, so that a close following the error would be in the log before it is compared
    // in full.
    Step();
    EXPECT_EQ(events.log, std::vector<std::string>{"error:negotiation failed: the server answered 401"});
    EXPECT_EQ(refused.State(), HubConnectionState::Disconnected);

    // Negotiation skipped: straight to the WebSocket, still with the header.
    HubConnectionOptions direct = o;
    direct.skipNegotiation = true;
    HubConnection skipping(server.Url(), direct);
    // The server has already recorded the requests of the two earlier hubs, so the new ones are
    // counted from here. Exactly one may be added, the upgrade.
    const size_t before = server.Requests().size();
    ASSERT_TRUE(Connect(skipping));
    requests = server.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_TRUE(requests.back().upgrade);
    EXPECT_EQ(requests.back().authorization, "Bearer tok-123");
}

TEST_F(HubConnectionTest, InvokeDeliversTypedResultsAndErrors) {
    // The balance is 2^53 + 1, which a double would round to 9007199254740992; the typed result
    // must keep it exact.
    CoreHubServer server(Scenario(R"({"methods":[
        {"method":"GetBalance","arguments":[1],"result":9007199254740993},
        {"method":"Bet","error":"ca-5"},
        {"method":"Echo","echo":true}]})"), {});
    HubConnection hub(server.Url());
    ASSERT_TRUE(Connect(hub));

    std::optional<int64_t> balance;
    std::optional<std::string> betError, badResult, unknown;
    std::optional<InvocationResult> echo;
    hub.Invoke<int64_t>("GetBalance", Arguments(1), [&](int64_t v) { balance = v; });
    // The scenario answers this method with an error, so only the second callback may run, with
    // the server's own text.
    hub.Invoke<int64_t>("Bet", Arguments(100, 2), [&](int64_t) { ADD_FAILURE() << "an error completed as a result"; },
                        [&](const std::string& e) { betError = e; });
    // The server answers this one successfully. The number does not convert to a text, and that
    // failure takes the error callback too, so a caller has one place for both kinds.
    hub.Invoke<std::string>("GetBalance", Arguments(1), [&](std::string) { ADD_FAILURE() << "converted a number to text"; },
                            [&](const std::string& e) { badResult = e; });
    hub.Invoke<bool>("Nope", Arguments(), [&](bool) {}, [&](const std::string& e) { unknown = e; });
    // Without a result type there is a single callback, which gets the whole InvocationResult: ok,
    // result and error.
    hub.Invoke("Echo", Arguments("chào"), [&](const InvocationResult& r) { echo = r; });
    // All five calls are pending together, and each answer has to find its own callback.
    ASSERT_TRUE(WaitFor([&] { return balance && betError && badResult && unknown && echo; }));
    EXPECT_EQ(*balance, 9007199254740993LL);
    EXPECT_EQ(*betError, "ca-5");
    EXPECT_NE(badResult->find("does not convert"), std::string::npos);
    EXPECT_NE(unknown->find("Nope"), std::string::npos);
    EXPECT_TRUE(echo->ok);
    EXPECT_EQ(echo->result, "chào");

    // The invocations went out with ids, in order, with exact arguments.
    auto calls = server.Invocations("Bet");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].invocationId.has_value());
    EXPECT_EQ(calls[0].arguments.dump(), "[100,2]");
}

TEST_F(HubConnectionTest, SendCarriesNoInvocationIdAndCallsNeedAConnection) {
    CoreHubServer server(Scenario("{}"), {});
    HubConnection hub(server.Url());
    // Before the connection is up: nothing goes out, the callbacks say so on a later frame.
    std::optional<bool> earlySent;
    std::optional<std::string> earlyError;
    hub.Send("Chat", Arguments("x"), [&](bool sent) { earlySent = sent; });
    hub.Invoke<int32_t>("Ask", Arguments(), [](int32_t) {}, [&](const std::string& e) { earlyError = e; });
    // Asks whether the optional is still empty, not whether it holds false: the callback has not
    // run inside Send. After the step it holds false.
    EXPECT_FALSE(earlySent);
    Step();
    EXPECT_EQ(earlySent, false);
    EXPECT_EQ(earlyError, "the connection is not connected");

    ASSERT_TRUE(Connect(hub));
    std::optional<bool> sent;
    hub.Send("Chat", Arguments(int64_t{9007199254740993}, "chào"), [&](bool ok) { sent = ok; });
    // The callback on the client and the arrival at the server are separate events, so both are
    // awaited.
    ASSERT_TRUE(WaitFor([&] { return sent && !server.Invocations("Chat").empty(); }));
    EXPECT_TRUE(*sent);
    auto chat = server.Invocations("Chat")[0];
    EXPECT_FALSE(chat.invocationId.has_value());
    EXPECT_EQ(chat.arguments.dump(), R"([9007199254740993,"chào"])");
}

TEST_F(HubConnectionTest, TypedHandlersReceiveFiveMixedArgumentsAndAbsentRecords) {
    // The pushes go out on connecting, so the handlers below must be in place before Connect. Two
    // of the names differ in case from their handlers and still have to reach them.
    CoreHubServer server(Scenario(R"({"onConnect":[
        {"target":"roomData","arguments":[7, 9007199254740993, true, "Bàn 1", null]},
        {"target":"ROOMDATA","arguments":[8, -1, false, null, {"Id":3,"MinBet":5000}]},
        {"target":"rooms","arguments":[[{"Id":1,"MinBet":100},{"Id":2,"MinBet":9007199254740993}], {"raw":[1]}]}
    ]})"), {});
    HubConnection hub(server.Url());
    struct Got {
        int32_t a;
        int64_t b;
        bool c;
        std::string d;
        // A JSON null becomes an empty optional here, while a null for the text above becomes an
        // empty string.
        std::optional<Room> e;
    };
    std::vector<Got> got;
    std::vector<Room> rooms;
    Json raw;
    // The type list decides how each position of the push is converted, in order.
    hub.On<int32_t, int64_t, bool, std::string, std::optional<Room>>(
        "roomData", [&](int32_t a, int64_t b, bool c, const std::string& d, std::optional<Room> e) {
            got.push_back({a, b, c, d, e});
        });
    // A parameter of type Json takes its argument unconverted, for data whose shape is not fixed.
    hub.On<std::vector<Room>, Json>("Rooms", [&](std::vector<Room> list, const Json& token) {
        rooms = std::move(list);
        raw = token;
    });
    ASSERT_TRUE(Connect(hub));
    ASSERT_TRUE(WaitFor([&] { return got.size() == 2 && !rooms.empty(); }));
    EXPECT_EQ(got[0].a, 7);
    EXPECT_EQ(got[0].b, 9007199254740993LL);
    EXPECT_TRUE(got[0].c);
    EXPECT_EQ(got[0].d, "Bàn 1");
    EXPECT_FALSE(got[0].e.has_value());
    EXPECT_EQ(got[1].d, "");  // a null text is empty
    ASSERT_TRUE(got[1].e.has_value());
    EXPECT_EQ(got[1].e->MinBet, 5000);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[1].MinBet, 9007199254740993LL);
    EXPECT_EQ(raw.dump(), R"({"raw":[1]})");
}

TEST_F(HubConnectionTest, ALoopRuleRepeatsItsRoundsOncePerConnectionWithBumpedIds) {
    // Each round comes 150 ms after the one before and sends tick at once and tock 50 ms later.
    // The keys under "bump" grow by one each round at any depth, so the Ids 5 and 10 become 6 and
    // 11, while Other stays 1.
    CoreHubServer server(Scenario(R"({"methods":[{"method":"Enter","result":0,
        "loop":{"periodMs":150,"bump":["Id"],"push":[
            {"target":"tick","arguments":[{"Id":5,"Other":1,"Inner":{"Id":10}}]},
            {"target":"tock","delayMs":50,"arguments":[7]}]}}]})"), {});
    HubConnection hub(server.Url());
    std::vector<std::string> ticks;
    int tocks = 0;
    hub.On<Json>("tick", [&](const Json& j) { ticks.push_back(j.dump()); });
    hub.On<int32_t>("tock", [&](int32_t) { ++tocks; });
    ASSERT_TRUE(Connect(hub));
    hub.Send("Enter", Arguments(), [](bool) {});
    hub.Send("Enter", Arguments(), [](bool) {});  // the loop is already running: no second one
    ASSERT_TRUE(WaitFor([&] { return ticks.size() >= 3 && tocks >= 3; }));
    // A second loop would show up here as the same Ids twice, 5 and 5 again, before the 6.
    EXPECT_EQ(ticks[0], R"({"Id":5,"Other":1,"Inner":{"Id":10}})");
    EXPECT_EQ(ticks[1], R"({"Id":6,"Other":1,"Inner":{"Id":11}})");
    EXPECT_EQ(ticks[2], R"({"Id":7,"Other":1,"Inner":{"Id":12}})");
    // A loop needs its period.
    EXPECT_FALSE(Sandbox::HubScenario::Parse(R"({"methods":[{"method":"Enter","loop":{"push":[]}}]})"));
}

TEST_F(HubConnectionTest, AFailingDeliveryIsLoggedAndTheConnectionCarriesOn) {
    CoreHubServer server(Scenario(R"({"methods":[{"method":"Ping","result":1}]})"), {});
    HubConnection hub(server.Url());
    std::vector<int32_t> seen;
    int after = 0;
    hub.On<int32_t>("boom", [&](int32_t v) {
        // Noted before the throw, so the list proves that the handler was reached.
        seen.push_back(v);
        throw std::runtime_error("handler blew up");
    });
    hub.On<int32_t>("boom", [&](int32_t) { ++after; });  // a second handler of the same push still runs
    hub.On<int32_t, int32_t>("pair", [&](int32_t a, int32_t b) { seen.push_back(a + b); });
    LogCapture log;
    ASSERT_TRUE(Connect(hub));
    server.Push("boom", Arguments(1));
    server.Push("pair", Arguments(1, "two"));  // does not convert
    server.Push("pair", Arguments(1));         // one argument short
    server.Push("unheard", Arguments());
    // This good push comes last and marks the end: pushes are handled in order, so once 2 + 3 is
    // in the list the bad ones before it have been dealt with.
    server.Push("pair", Arguments(2, 3));
    ASSERT_TRUE(WaitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("handler blew up"));
    // Arguments are counted from 0. The text "two" is argument 1, and a push with a single value
    // lacks argument 1.
    EXPECT_TRUE(log.Contains("hub method 'pair': argument 1"));
    EXPECT_TRUE(log.Contains("argument 1 is missing"));
    EXPECT_TRUE(log.Contains("no handler for hub method 'unheard'"));
    std::optional<int32_t> pong;
    hub.Invoke<int32_t>("Ping", Arguments(), [&](int32_t v) { pong = v; });
    // A call that still completes shows that none of the failures above ended the connection.
    ASSERT_TRUE(WaitFor([&] { return pong.has_value(); }));
    EXPECT_EQ(hub.State(), HubConnectionState::Connected);
}

TEST_F(HubConnectionTest, MalformedAndUnsupportedServerMessagesAreSkipped) {
    CoreHubServer server(Scenario(R"({"methods":[{"method":"Ping","result":1}]})"), {});
    HubConnection hub(server.Url());
    std::vector<int32_t> seen;
    hub.On<int32_t>("n", [&](int32_t v) { seen.push_back(v); });
    LogCapture log;
    ASSERT_TRUE(Connect(hub));
    // One frame with many records, each ended by the separator 0x1e. A bad record is skipped up to
    // its separator, so the good one among them still gets through; the last has no separator yet
    // and has to wait for the next frame.
    server.SendRaw(std::string("not json\x1e") +
                   "{\"type\":1,\"target\":\"n\"}\x1e" +                                   // no argument list
                   "{\"type\":3,\"invocationId\":\"999\",\"result\":1}\x1e" +               // nobody asked
                   "{\"type\":2,\"invocationId\":\"1\",\"item\":5}\x1e" +                   // stream item
                   "{\"type\":4,\"invocationId\":\"2\",\"target\":\"n\",\"arguments\":[]}\x1e" +
                   "{\"type\":1,\"invocationId\":\"s1\",\"target\":\"n\",\"arguments\":[1]}\x1e" +
                   std::string(70, '[') + "\x1e" +                                            // too deep
                   "{\"type\":1,\"target\":\"n\",");                                        // split record...
    server.SendRaw("\"arguments\":[2]}\x1e");                                                // ...completed
    ASSERT_TRUE(WaitFor([&] { return seen.size() == 2; }));
    // The 1 comes from the invocation with the id "s1", the 2 from the record split over two
    // frames. No other record may have reached the handler.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(log.Contains("unreadable hub message: the message is not valid JSON"));
    EXPECT_TRUE(log.Contains("the invocation has no argument list"));
    EXPECT_TRUE(log.Contains("completion for an unknown invocation"));
    // A server that waits for a client result is told there is none.
    ASSERT_TRUE(WaitFor([&] {
        for (auto& m : server.Messages())
            if (m.type == 3) return true;
        return false;
    }));
    std::optional<int32_t> pong;
    hub.Invoke<int32_t>("Ping", Arguments(), [&](int32_t v) { pong = v; });
    ASSERT_TRUE(WaitFor([&] { return pong.has_value(); }));
}

TEST_F(HubConnectionTest, PingsKeepTheConnectionAliveAndASilentServerTimesOut) {
    CoreHubOptions options;
    options.keepAliveMs = 0;  // only the replies to the client's pings arrive
    CoreHubServer server(Scenario("{}"), options);
    HubConnection hub(server.Url());
    Events events(hub);
    ASSERT_TRUE(Connect(hub));
    const double connectedAt = Now();

    // Pings are due at 15, 30, 45 and 60 s, so 61 s gives four. It also passes twice the 30 s
    // limit, which shows that the replies alone keep the connection up.
    ASSERT_TRUE(Advance(61));
    EXPECT_EQ(hub.State(), HubConnectionState::Connected);
    int pings = 0;
    for (auto& m : server.Messages()) pings += m.type == 6;
    EXPECT_EQ(pings, 4) << "a ping every 15 s without other traffic";

    server.SetMuted(true);
    const double mutedAt = Now();
    ASSERT_TRUE(WaitFor([&] { return events.Has("closed:"); }, 20, 0.05));
    const double closedAt = Now();
    EXPECT_EQ(events.log.back(), "closed:the server sent nothing for 30 s");
    // The last reply came with the ping at 60 s (plus the frames the reply took); 30 s later the
    // connection ends.
    EXPECT_GE(closedAt - connectedAt, 90 - 0.05);
    EXPECT_LT(closedAt - connectedAt, 91);
    // The server fell silent at about 61 s and the close is due at about 90 s, some 29 s later:
    // the limit runs from the last message received, not from the muting.
    EXPECT_GT(closedAt - mutedAt, 28);
    EXPECT_EQ(hub.State(), HubConnectionState::Disconnected);
}

TEST_F(HubConnectionTest, AHandshakeThatNeverAnswersTimesOut) {
    CoreHubServer server(Scenario("{}"), {});
    server.SetMuted(true);
    HubConnection hub(server.Url());
    Events events(hub);
    hub.Start();
    // The socket is open at this point and only the handshake answer is missing, so the time-out
    // below is not a failure to connect.
    ASSERT_TRUE(WaitFor([&] { return server.OpenConnections() == 1; }));
    const double startedAt = Now();
    ASSERT_TRUE(WaitFor([&] { return !events.log.empty(); }, 20, 0.05));
    // A connection that never came up reports an error and no close.
    EXPECT_EQ(events.log, std::vector<std::string>{"error:the connection timed out after 30 s"});
    // The clock is read after Start, so the measured wait can be shorter than 30 s but hardly
    // longer.
    EXPECT_LE(Now() - startedAt, 30.1);
}

TEST_F(HubConnectionTest, ACloseDuringAnInvocationFailsItBeforeTheClosedEvent) {
    // Slow stays pending because it gets no reply, and Leave makes the server close with a reason.
    // Together they give a close while an invocation is open.
    CoreHubServer server(Scenario(R"({"methods":[
        {"method":"Slow","noReply":true},
        {"method":"Leave","noReply":true,"close":{"error":"maintenance"}}]})"), {});
    HubConnection hub(server.Url());
    Events events(hub);
    ASSERT_TRUE(Connect(hub));
    std::optional<std::string> slowError;
    hub.Invoke<int32_t>("Slow", Arguments(), [](int32_t) { ADD_FAILURE() << "no result was sent"; },
                        [&](const std::string& e) {
                            slowError = e;
                            // Written into the event log, so that the comparison below proves the
                            // failure comes before the close.
                            events.log.push_back("invocation failed");
                        });
    hub.Send("Leave", Arguments());
    ASSERT_TRUE(WaitFor([&] { return events.Has("closed:"); }));
    ASSERT_TRUE(slowError);
    EXPECT_NE(slowError->find("closed before the invocation completed"), std::string::npos) << *slowError;
    EXPECT_EQ(events.log, (std::vector<std::string>{"connected", "invocation failed",
                                                    "closed:the server closed the connection: maintenance"}));
    // No automatic reconnection.
    ASSERT_TRUE(Advance(10));
    EXPECT_EQ(server.ConnectionsOpened(), 1);
    EXPECT_EQ(hub.State(), HubConnectionState::Disconnected);

    // A dropped transport also fails what is pending, and Start opens a fresh connection.
    ASSERT_TRUE(Connect(hub));
    std::optional<std::string> dropped;
    hub.Invoke("Slow", Arguments(), [&](const InvocationResult& r) { dropped = r.error; });
    // The server keeps its records across connections, so the first Slow is still counted. Two
    // means that the new one has arrived and the drop finds it pending.
    ASSERT_TRUE(WaitFor([&] { return !server.Invocations("Slow").empty() && server.Invocations("Slow").size() == 2; }));
    server.DropAll();
    ASSERT_TRUE(WaitFor([&] { return dropped.has_value(); }));
    EXPECT_NE(events.log.back().find("closed:the connection was lost"), std::string::npos) << events.log.back();
}

TEST_F(HubConnectionTest, StopClosesCleanlyAndOnlyOnce) {
    CoreHubServer server(Scenario(R"({"methods":[{"method":"Slow","noReply":true}]})"), {});
    HubConnection hub(server.Url());
    Events events(hub);
    ASSERT_TRUE(Connect(hub));
    std::optional<std::string> pending;
    hub.Invoke("Slow", Arguments(), [&](const InvocationResult& r) { pending = r.error; });
    hub.Stop();
    hub.Stop();
    // Stop only begins the closing. The state changes at once, while the closed event and the
    // failure of the pending call come later.
    EXPECT_EQ(hub.State(), HubConnectionState::Disconnecting);
    EXPECT_EQ(events.log, std::vector<std::string>{"connected"});  // nothing inside Stop
    ASSERT_TRUE(WaitFor([&] { return events.Has("closed:"); }));
    // Stopping twice gives a single close, and its reason is empty because the client asked for
    // it.
    EXPECT_EQ(events.log, (std::vector<std::string>{"connected", "closed:"}));
    EXPECT_TRUE(pending.has_value());
    EXPECT_TRUE(WaitFor([&] { return server.OpenConnections() == 0; }));

    // Stopping while still connecting: a closed event, no error.
    Events again(hub);
    hub.Start();
    hub.Stop();
    Step();
    // No "connected" entry either: the attempt ends before the connection is up.
    EXPECT_EQ(again.log, std::vector<std::string>{"closed:"});
    EXPECT_EQ(hub.State(), HubConnectionState::Disconnected);
}

TEST_F(HubConnectionTest, TwoHubsRunSideBySideAndCloseOnTheirOwn) {
    CoreHubServer tables(Scenario(R"({"methods":[{"method":"Where","result":"tables"}]})"), {});
    CoreHubOptions chatOptions;
    chatOptions.path = "/chatHub";
    CoreHubServer chat(Scenario(R"({"methods":[{"method":"Where","result":"chat"}]})"), chatOptions);
    HubConnection a(tables.Url()), b(chat.Url());
    std::vector<std::string> aPushes, bPushes;
    // Both hubs listen for the same name, so a push delivered to the wrong connection would be
    // noticed.
    a.On<std::string>("note", [&](const std::string& s) { aPushes.push_back(s); });
    b.On<std::string>("note", [&](const std::string& s) { bPushes.push_back(s); });
    a.Start();
    b.Start();
    ASSERT_TRUE(WaitFor([&] { return a.State() == HubConnectionState::Connected && b.State() == HubConnectionState::Connected; }));
    std::string aWhere, bWhere;
    a.Invoke<std::string>("Where", Arguments(), [&](std::string s) { aWhere = s; });
    b.Invoke<std::string>("Where", Arguments(), [&](std::string s) { bWhere = s; });
    tables.Push("note", Arguments("for tables"));
    ASSERT_TRUE(WaitFor([&] { return !aWhere.empty() && !bWhere.empty() && !aPushes.empty(); }));
    EXPECT_EQ(aWhere, "tables");
    EXPECT_EQ(bWhere, "chat");
    EXPECT_TRUE(bPushes.empty());

    a.Stop();
    ASSERT_TRUE(WaitFor([&] { return a.State() == HubConnectionState::Disconnected; }));
    // Cleared, or the wait below would accept the answer from before the other hub was stopped.
    bWhere.clear();
    b.Invoke<std::string>("Where", Arguments(), [&](std::string s) { bWhere = s; });
    chat.Push("note", Arguments("for chat"));
    ASSERT_TRUE(WaitFor([&] { return !bWhere.empty() && !bPushes.empty(); }));
    EXPECT_EQ(bPushes, std::vector<std::string>{"for chat"});
}

TEST_F(HubConnectionTest, DestroyingTheConnectionInsideItsOwnCallbackIsSafe) {
    CoreHubServer server(Scenario(R"({"onConnect":[{"target":"bye","arguments":[]}]})"), {});
    auto hub = std::make_unique<HubConnection>(server.Url());
    int calls = 0;
    hub->On("bye", [&] {
        // Counted before the reset, because the reset destroys the connection that this handler
        // was registered with; nothing after it may rely on the connection.
        ++calls;
        hub.reset();  // what a hub base does when a push ends its game
    });
    hub->Start();
    ASSERT_TRUE(WaitFor([&] { return hub == nullptr; }));
    // Gives work left over from the destroyed connection a second in which to surface. The count
    // must stay at one.
    ASSERT_TRUE(Advance(1));
    EXPECT_EQ(calls, 1);
}

TEST_F(HubConnectionTest, SecureHubsAreVerified) {
    CoreHubOptions options;
    options.tls = true;
    CoreHubServer server(Scenario(R"({"methods":[{"method":"Where","result":"secure"}]})"), options);
    const std::string address = server.Url();
    ASSERT_EQ(address.rfind("https://127.0.0.1:", 0), 0u);

    // Unknown certificate authority: the connection is refused.
    {
        // Trusted authorities are added to an IoService, so each half of the test brings its own
        // and the first one knows nothing of the server's certificate.
        auto io = std::make_shared<IoService>(engine);
        HubConnectionOptions o;
        o.io = io;
        HubConnection hub(address, o);
        Events events(hub);
        hub.Start();
        ASSERT_TRUE(WaitFor([&] { return !events.log.empty(); }));
        // The refusal is the only event: an error, with no close after it.
        ASSERT_EQ(events.log.size(), 1u);
        EXPECT_NE(events.log[0].find("certificate verify failed"), std::string::npos) << events.log[0];
    }
    // Trusted: negotiate over https, then wss.
    auto io = std::make_shared<IoService>(engine);
    // Has to come before the hub starts, since negotiation already runs over TLS.
    ASSERT_TRUE(io->TrustCertificateAuthority(server.CertificatePem()));
    HubConnectionOptions o;
    o.io = io;
    HubConnection hub(address, o);
    ASSERT_TRUE(Connect(hub));
    std::string where;
    hub.Invoke<std::string>("Where", Arguments(), [&](std::string s) { where = s; });
    ASSERT_TRUE(WaitFor([&] { return !where.empty(); }));
    EXPECT_EQ(where, "secure");
}

TEST_F(HubConnectionTest, BadAddressesAndTokensFailWithoutARequest) {
    struct Case {
        const char* url;
        const char* token;
        const char* error;
    };
    // Carriage return and line feed end a header line, so the second token would add a line of its
    // own to the request. Its address is well formed, so the expected text can come only from the
    // check of the token.
    const Case cases[] = {
        {"ftp://127.0.0.1/hub", "", "bad hub address"},
        {"http://127.0.0.1:1/hub", "a\r\nX-Evil: 1", "the access token cannot be sent in a header"},
    };
    for (const auto& c : cases) {
        HubConnectionOptions o;
        o.accessToken = c.token;
        HubConnection hub(c.url, o);
        Events events(hub);
        hub.Start();
        // A single step is enough, as the failure needs no answer from a network.
        Step();
        ASSERT_EQ(events.log.size(), 1u) << c.url;
        EXPECT_NE(events.log[0].find(c.error), std::string::npos) << events.log[0];
    }
}

// Messages that could not be written tell their senders: a Send's callback says false, an
// invocation fails with its own reason. Those waiting to be written learn it, in the order sent,
// when the socket's close arrives; the one being written when its write ends.
TEST_F(HubConnectionTest, MessagesLostWithTheSocketTellTheirSenders) {
    // Set up before the hub starts, so that the fake peer answers the connection, and declared
    // first, so that it outlives the hub.
    Platform::Testing::FakeHubPeerScope peer;
    HubConnection hub("http://hub.test/hub");
    Events events(hub);
    hub.Start();
    ASSERT_TRUE(RunUntil([&] { return hub.State() == HubConnectionState::Connected; }));
    peer->Socket(0).Drop();  // the client learns it on the next pump
    std::vector<std::string> order;
    auto send = [&](const char* name) {
        // The name is captured by value because the callback runs after this lambda has returned;
        // the list is shared by reference.
        hub.Send(name, Arguments(), [&, name](bool ok) { order.push_back(std::string(name).append(ok ? ":sent" : ":lost")); });
    };
    auto invoke = [&](const char* name) {
        hub.Invoke(name, Arguments(1), [&, name](const InvocationResult& r) { order.push_back(std::string(name).append(":").append(r.error)); });
    };
    send("A");    // written at once, to a socket already gone
    invoke("B");  // these three wait for A's write
    send("C");
    invoke("D");
    order.push_back("queued");
    // Five entries are the "queued" mark and one outcome for each of the four messages.
    ASSERT_TRUE(RunUntil([&] { return order.size() == 5 && events.Has("closed"); }));
    // "queued" comes first because no callback runs inside Send or Invoke. B, C and D never began
    // to be written and fail with the close, in the order sent; A was being written and is told
    // last, when its write ends.
    const std::vector<std::string> expected = {"queued", "B:the invocation could not be sent", "C:lost",
                                               "D:the invocation could not be sent", "A:lost"};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(peer->messages.empty());  // nothing reached the server
}

// The per-frame ticks the connections keep their time-outs with may add and remove ticks,
// themselves included, while the pump runs them.
TEST_F(HubConnectionTest, TicksMayAddAndRemoveTicksWhileThePumpRunsThem) {
    auto io = std::make_shared<IoService>(engine);
    std::vector<std::string> ran;
    // The ticks refer to these variables, not to copies: an id is known only once AddTick has
    // returned, and it is read later, when the tick runs.
    IoService::TickId first = 0, second = 0, third = 0, added = 0;
    first = io->AddTick([&](Nanos) {
        ran.push_back("1");
        io->RemoveTick(first);  // itself, while running
        added = io->AddTick([&](Nanos) { ran.push_back("4"); });
    });
    second = io->AddTick([&](Nanos) {
        ran.push_back("2");
        io->RemoveTick(third);  // a later one, before its turn
    });
    third = io->AddTick([&](Nanos) { ran.push_back("3"); });
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2"}));  // one added in a pump starts in the next
    ran.clear();
    Step();
    // The first tick has removed itself and the third was removed before it ever ran. The second
    // removes the third again here, which does nothing.
    EXPECT_EQ(ran, (std::vector<std::string>{"2", "4"}));
    io->RemoveTick(second);
    io->RemoveTick(added);
    io->RemoveTick(third);  // gone already: nothing happens
    ran.clear();
    Step();
    // With the last ticks gone, a step has nothing left to run.
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace Platform::SignalR
