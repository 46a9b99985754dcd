// The peer against the sandbox fish server on loopback: value round trips, callbacks only inside
// Service, the status numbers of each way a connection ends, channels, reuse and replacement of a
// peer, and that no secret reaches a log line.
#include "platform/realtime/RealtimePeer.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "AllTypes.h"
#include "FishServer.h"
#include "platform/realtime/EnetSupport.h"
#include "platform/realtime/MessageCodec.h"
#include "support/EngineTest.h"

namespace Platform::Realtime {
namespace {

using Sandbox::FishScenario;
using Sandbox::FishServer;
using Testing::AllTypes;
using DR = Link::DisconnectReason;

// One game's side: a listener that records what it hears and checks when it hears it.
struct Client : IPeerListener {
    // Owned here, and may become null in the middle of a test: a callback is free to reset it.
    std::unique_ptr<RealtimePeer> peer;
    // Numbers in the order they were heard, kept as plain ints so expectations can list them. The
    // helpers below read 1024 as a connection made and 1025 as a connection over.
    std::vector<int> statuses;
    std::vector<OperationResponse> responses;
    std::vector<ServerEvent> events;
    // Optional hook. It runs after the status has been recorded, so the record is complete even if
    // the hook destroys the peer.
    std::function<void(StatusCode)> onStatus;
    // True only while peer->Service() is on the stack.
    bool inService = false;
    // Once set it stays set; TearDown reads it, so a single stray callback fails the test.
    bool calledOutsideService = false;
    std::thread::id mainThread = std::this_thread::get_id();

    // Opens the window in which callbacks are allowed. The flag belongs to the client and not to
    // the peer, so clearing it after the call is valid even when a callback has destroyed the
    // peer.
    void Service() {
        if (!peer) return;
        inService = true;
        peer->Service();  // may destroy the peer from a callback
        inService = false;
    }
    // Called first by each listener method. It fails both a callback made outside Service and one
    // made from a thread other than the one that created the client.
    void Check() {
        if (!inService || std::this_thread::get_id() != mainThread) calledOutsideService = true;
    }
    // The text is thrown away; only the moment of the call is checked.
    void DebugReturn(LogLevel, const std::string&) override { Check(); }
    void OnOperationResponse(const OperationResponse& r) override {
        Check();
        responses.push_back(r);
    }
    void OnStatusChanged(StatusCode s) override {
        Check();
        statuses.push_back(static_cast<int>(s));
        if (onStatus) onStatus(s);
    }
    void OnEvent(const ServerEvent& e) override {
        Check();
        events.push_back(e);
    }
    bool Heard(int status) const { return std::find(statuses.begin(), statuses.end(), status) != statuses.end(); }
};

// A scenario with one rule that names no request, so any operation is answered with its own code
// and parameters: the tests get both 100 and 7 back this way.
FishScenario EchoScenario() {
    FishScenario s;
    Sandbox::ScenarioRule echo;
    echo.echo = true;
    s.rules.push_back(echo);
    return s;
}

// One sandbox server and any number of clients, driven from the engine's pump on one thread.
// Members are destroyed in reverse order of declaration, so the clients and their peers go before
// the server does.
class RealtimePeerTest : public Platform::Testing::EngineTest {
protected:
    // The pump looks up the server and the clients each time it runs, so it can be registered
    // before either exists. The server goes first in a pass, then the clients in order of
    // creation.
    RealtimePeerTest() {
        engine.AddPump([this] {
            if (server) server->Service();
            // The loop holds iterators into the vector, so a callback must not call NewClient:
            // growing the vector would invalidate them.
            for (auto& c : clients)
                if (pumpClients) c->Service();
        });
    }
    // Runs after the test's body, so the rule about where callbacks come from is checked for the
    // clients still held without the test asking.
    void TearDown() override {
        for (auto& c : clients) EXPECT_FALSE(c->calledOutsideService);
    }

    // May be called again to replace a running server; the new one is built before the old one is
    // destroyed. A failed ASSERT in here leaves only this helper, not the calling test.
    void StartServer(FishScenario scenario = EchoScenario()) {
        FishServer::Options o;
        // The server shares the engine's manual clock, so RunFor moves its timers and time-outs
        // without real waiting.
        o.clock = &engine.Clock();
        server = std::make_unique<FishServer>(std::move(scenario), std::move(o));
        std::string error;
        ASSERT_TRUE(server->Start(&error)) << error;
    }
    // Needs a running server, because the key is read from it. Settings built by hand carry no key
    // unless the test sets one.
    PeerSettings Settings() {
        PeerSettings s;
        s.serverKey = server->ServerKey();
        return s;
    }
    // The client is stored before its peer is made, since the peer needs its listener at
    // construction. Clients sit behind unique_ptr, so the returned reference stays good when later
    // clients make the vector grow.
    Client& NewClient(std::optional<PeerSettings> settings = std::nullopt) {
        clients.push_back(std::make_unique<Client>());
        clients.back()->peer = std::make_unique<RealtimePeer>(*clients.back(), settings ? *settings : Settings());
        return *clients.back();
    }
    // Waits in real time, as loopback traffic needs, and gives up at the limit of 10. The result
    // tells whether the condition came true.
    bool WaitFor(const std::function<bool()>& c) { return RunUntilReal(c, 10); }
    // Counts the 1024s already heard and waits for one more, so a reused client is not taken as
    // connected on the strength of an old status. In the third round of the reuse test, before is
    // 2 and the wait ends at 3.
    bool Connect(Client& c, const std::string& app = "ServerApplication") {
        size_t before = std::count(c.statuses.begin(), c.statuses.end(), 1024);
        if (!c.peer->Connect(server->Address(), app)) return false;
        return WaitFor([&] { return size_t(std::count(c.statuses.begin(), c.statuses.end(), 1024)) > before; });
    }
    // Looks at the last status only. On a reused client an older 1025 would satisfy it at once, so
    // wait for the new 1024 first.
    bool Ended(Client& c) {
        return WaitFor([&] { return !c.statuses.empty() && c.statuses.back() == 1025; });
    }
    // Waits because the server may learn of the client in a later pass than the test. It returns a
    // value, so it uses EXPECT and not ASSERT: with no client the test is marked failed and the id
    // is 0.
    uint32_t OnlyServerClient() {
        EXPECT_TRUE(WaitFor([&] { return server->Clients().size() == 1; }));
        return server->Clients().empty() ? 0 : server->Clients()[0];
    }

    std::unique_ptr<FishServer> server;
    std::vector<std::unique_ptr<Client>> clients;
    bool pumpClients = true;
};

TEST_F(RealtimePeerTest, EveryValueTypeRoundTripsThroughTheServer) {
    StartServer();
    Client& c = NewClient();
    ASSERT_TRUE(Connect(c));
    ASSERT_TRUE(c.peer->SendOperation(100, AllTypes(), true));
    ASSERT_TRUE(c.peer->SendOperation(OperationRequest{7, {{200, int32_t{5}}, {1, "shot"}}}, false));
    // Both answers must be in before they are read by index.
    ASSERT_TRUE(WaitFor([&] { return c.responses.size() == 2; }));
    EXPECT_EQ(c.responses[0].operationCode, 100);
    EXPECT_EQ(c.responses[0].parameters, AllTypes());
    EXPECT_EQ(c.responses[1].operationCode, 7);
    EXPECT_EQ(*c.responses[1].parameters.Get<std::string>(1), "shot");

    // Pushes: a response with its return code and debug message, and an event.
    uint32_t id = OnlyServerClient();
    ASSERT_TRUE(server->Push(id, OperationResponse{100, -3, "why", {{200, int32_t{30}}}}));
    ASSERT_TRUE(server->PushEvent(id, ServerEvent{9, {{1, Int64Array{1, 2}}}}, false));
    ASSERT_TRUE(WaitFor([&] { return c.responses.size() == 3 && c.events.size() == 1; }));
    EXPECT_EQ(c.responses[2], (OperationResponse{100, -3, "why", {{200, int32_t{30}}}}));
    EXPECT_EQ(c.events[0], (ServerEvent{9, {{1, Int64Array{1, 2}}}}));
    // Requests, answers, pushes and events add no status of their own; only the connection itself
    // did.
    EXPECT_EQ(c.statuses, (std::vector<int>{1024}));
}

TEST_F(RealtimePeerTest, CallbacksComeOnlyFromServiceAndMaySend) {
    StartServer();
    Client& c = NewClient();
    // The login is sent from inside the connected callback, as the games do.
    c.onStatus = [&](StatusCode s) {
        // The hook hears every status, so the login has to be tied to Connected, or it would be
        // sent again when the connection ends.
        if (s == StatusCode::Connected) c.peer->SendOperation(100, {{200, int32_t{1}}, {2, "token"}}, true);
    };
    ASSERT_TRUE(Connect(c));
    ASSERT_TRUE(WaitFor([&] { return c.responses.size() == 1; }));
    ASSERT_EQ(server->ReceivedRequests().size(), 1u);

    // While the peer is not serviced, what arrives waits in the socket and nothing is called.
    pumpClients = false;
    uint32_t id = OnlyServerClient();
    server->Push(id, OperationResponse{100, 0, "", {{200, int32_t{8}}}});
    // The server is still pumped here, so the push leaves it, while the client's handlers stay
    // silent.
    RunFor(0.5);
    EXPECT_EQ(c.responses.size(), 1u);
    // One direct call is enough to deliver what waited: the count goes from 1 to 2.
    c.Service();
    EXPECT_EQ(c.responses.size(), 2u);
}

// Runs one connection per row and compares the whole list of statuses. A connection that was made
// starts with 1024 and finishes with 1025; a number between them gives the reason, and a
// disconnect by the client itself has none.
TEST_F(RealtimePeerTest, EachWayAConnectionEndsHasItsStatusNumbers) {
    struct Case {
        const char* name;
        FishScenario scenario;
        // Called once the connection is up; it must bring about the end that the row describes.
        std::function<void(Client&)> act;
        std::vector<int> statuses;
        // How many responses must have arrived by the time the connection is over.
        size_t responses;
    };
    // The disconnect is added to the echo rule itself, so one request causes both the answer and
    // the kick.
    FishScenario kickAfterAnswer = EchoScenario();
    kickAfterAnswer.rules[0].disconnect = DR::ServerLogic;
    // The lambdas reach the server through this when they run, so each acts on the server started
    // for its own row and not on one that existed when the table was built.
    const Case cases[] = {
        {"the client disconnects", EchoScenario(), [](Client& c) { c.peer->Disconnect(); }, {1024, 1025}, 0},
        {"the server closes", EchoScenario(),
         [this](Client&) { server->Kick(OnlyServerClient(), DR::Closed); }, {1024, 1041, 1025}, 0},
        {"the server's logic kicks", EchoScenario(),
         [this](Client&) { server->Kick(OnlyServerClient(), DR::ServerLogic); },
         {1024, 1043, 1025}, 0},
        // What the server sent before closing still arrives, before the statuses.
        {"a scripted kick after an answer", kickAfterAnswer,
         [](Client& c) { c.peer->SendOperation(100, {{200, int32_t{3}}}, true); }, {1024, 1043, 1025}, 1},
        {"the server stops answering", EchoScenario(),
         [this](Client&) {
             // Silence has to come before the clock moves; a server that still answered would keep
             // the link alive through the eleven seconds.
             server->SetSilent(true);
             RunFor(11);  // the manual clock: no real waiting
         },
         {1024, 1040, 1025}, 0},
        {"a datagram that does not authenticate", EchoScenario(),
         [this](Client&) {
             // These bytes go out as they are and fail authentication, which ends the link. A
             // message that authenticates but cannot be decoded is only dropped, as the log test
             // below shows.
             server->SendRaw(OnlyServerClient(), Link::kReliableChannel, std::vector<uint8_t>(40, 0xAB), true);
         },
         {1024, 1039, 1025}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Drops the previous row's client first, so its statuses and its connection cannot mix
        // with this row's.
        clients.clear();
        StartServer(k.scenario);
        Client& c = NewClient();
        ASSERT_TRUE(Connect(c));
        k.act(c);
        ASSERT_TRUE(Ended(c));
        // Lets the silenced server take part again before the last check waits for its client list
        // to empty.
        server->SetSilent(false);
        RunFor(0.2);  // nothing further arrives
        EXPECT_EQ(c.statuses, k.statuses);
        EXPECT_EQ(c.responses.size(), k.responses);
        EXPECT_EQ(c.peer->State(), PeerState::Disconnected);
        EXPECT_TRUE(WaitFor([&] { return server->Clients().empty(); }));
    }
}

// No attempt here reaches 1024 except the first client's. The reason comes first and 1025 follows:
// 1042 for a full server, 1022 for a wrong server key, 1023 for the other failures.
TEST_F(RealtimePeerTest, FailedConnectsSayWhy) {
    FishScenario full = EchoScenario();
    // One place only, which the first client takes and holds while the second tries.
    full.maxUsers = 1;
    StartServer(full);
    Client& first = NewClient();
    ASSERT_TRUE(Connect(first));

    Client& second = NewClient();
    // Calls the peer and not the Connect helper, which would wait in vain for a 1024 until its
    // limit ran out.
    ASSERT_TRUE(second.peer->Connect(server->Address(), "ServerApplication"));
    ASSERT_TRUE(Ended(second));
    EXPECT_EQ(second.statuses, (std::vector<int>{1042, 1025}));

    // A well-formed key that is simply not this server's, so the attempt starts and fails during
    // authentication, unlike the missing key further down.
    KeyPair impostor;
    PeerSettings wrongKey = Settings();
    wrongKey.serverKey = impostor.Public();
    first.peer->Disconnect();
    // The server must have let the first client go, or the third could be turned away as one too
    // many and not for its key.
    ASSERT_TRUE(WaitFor([&] { return server->Clients().empty(); }));
    Client& third = NewClient(wrongKey);
    ASSERT_TRUE(third.peer->Connect(server->Address(), "ServerApplication"));
    ASSERT_TRUE(Ended(third));
    EXPECT_EQ(third.statuses, (std::vector<int>{1022, 1025}));

    Client& fourth = NewClient();
    ASSERT_TRUE(fourth.peer->Connect(server->Address(), "NoSuchApplication"));
    ASSERT_TRUE(Ended(fourth));
    EXPECT_EQ(fourth.statuses, (std::vector<int>{1023, 1025}));

    // Attempts that cannot start report the same way, from the next Service.
    PeerSettings noKey;
    // Three attempts refused before anything is sent: an address without a port, a port above
    // 65535, and settings without a server key.
    for (auto [settings, address] : {std::pair{Settings(), std::string("no-port")},
                                     std::pair{Settings(), std::string("127.0.0.1:99999")}, std::pair{noKey, server->Address()}}) {
        Client& c = NewClient(settings);
        EXPECT_FALSE(c.peer->Connect(address, "ServerApplication")) << address;
        // Connect returns false but calls nothing itself; the statuses wait for Service, which
        // keeps the rule that callbacks come only from there.
        EXPECT_TRUE(c.statuses.empty());
        Step();
        EXPECT_EQ(c.statuses, (std::vector<int>{1023, 1025})) << address;
    }

    // Nothing listening: the connect time-out, on the manual clock.
    std::string address = server->Address();
    // The address was copied above because it cannot be asked for once the server is gone. The
    // next client is given settings explicitly for the same reason: the default ones read the
    // server's key.
    server.reset();
    Client& lonely = NewClient(wrongKey);
    ASSERT_TRUE(lonely.peer->Connect(address, "ServerApplication"));
    // The time-out is bracketed from both sides: nothing has been reported after 9 seconds, and
    // after 11 it has.
    RunFor(9);
    EXPECT_TRUE(lonely.statuses.empty());
    RunFor(2);
    EXPECT_EQ(lonely.statuses, (std::vector<int>{1023, 1025}));
}

// Two refused sends before the next Service give one 1030, not two, so a game that keeps sending
// on a dead link is not flooded with statuses.
TEST_F(RealtimePeerTest, SendingWhileDisconnectedIsOneSendError) {
    StartServer();
    Client& c = NewClient();
    EXPECT_FALSE(c.peer->SendOperation(100, {{200, int32_t{5}}}, false));
    EXPECT_FALSE(c.peer->SendOperation(100, {{200, int32_t{5}}}, false));
    Step();
    EXPECT_EQ(c.statuses, (std::vector<int>{1030}));
    // A table that cannot be encoded is refused at once, without a status.
    ASSERT_TRUE(Connect(c));
    // The byte 0xFF cannot occur in UTF-8, so the text has no valid encoding.
    EXPECT_FALSE(c.peer->SendOperation(100, {{1, std::string("\xFF")}}, true));
    Step();
    // The 1030 is the one from before the connection; the refused table added nothing after 1024.
    EXPECT_EQ(c.statuses, (std::vector<int>{1030, 1024}));
}

TEST_F(RealtimePeerTest, ReliableAndUnreliableAreHonouredBothWays) {
    FishScenario s;
    Sandbox::ScenarioRule rule;
    Sandbox::ScenarioMessage reliable, unreliable;
    reliable.response = {100, 0, "", {{200, int32_t{1}}}};
    unreliable.response = {100, 0, "", {{200, int32_t{2}}}};
    // The other message keeps its default, which is reliable.
    unreliable.reliable = false;
    // Every request draws both answers, so the three requests below bring six responses, three of
    // each kind.
    rule.respond = {reliable, unreliable};
    s.rules.push_back(rule);
    StartServer(s);
    Client& c = NewClient();
    ASSERT_TRUE(Connect(c));
    ASSERT_TRUE(c.peer->SendOperation(100, {{200, int32_t{1}}}, true));
    ASSERT_TRUE(c.peer->SendOperation(100, {{200, int32_t{5}}}, false));
    // An unreliable message larger than a datagram still arrives whole.
    ASSERT_TRUE(c.peer->SendOperation(100, {{200, int32_t{9}}, {1, std::string(20000, 'x')}}, false));
    ASSERT_TRUE(WaitFor([&] { return server->ReceivedRequests().size() == 3 && c.responses.size() == 6; }));
    const auto& got = server->ReceivedRequests();
    EXPECT_TRUE(got[0].reliable);
    EXPECT_FALSE(got[1].reliable);
    EXPECT_FALSE(got[2].reliable);
    EXPECT_EQ(got[2].request.parameters.Get<std::string>(1)->size(), 20000u);
    int ones = 0, twos = 0;
    // The conditional picks one of the two counters and the increment applies to it. Counting
    // leaves the order open, since reliable and unreliable answers need not arrive in the order
    // they were sent.
    for (const auto& r : c.responses) (*r.parameters.Get<int32_t>(200) == 1 ? ones : twos)++;
    EXPECT_EQ(ones, 3);
    EXPECT_EQ(twos, 3);
}

TEST_F(RealtimePeerTest, APeerCanBeReusedOrReplacedAfterADisconnect) {
    StartServer();
    // Kept and reused.
    Client& kept = NewClient();
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Connect(kept)) << round;
        kept.peer->SendOperation(100, {{200, int32_t{round}}}, true);
        // Responses pile up over the rounds: one after the first, three after the last.
        ASSERT_TRUE(WaitFor([&] { return kept.responses.size() == size_t(round + 1); }));
        kept.peer->Disconnect();
        // The state changes inside Disconnect itself, while the 1025 is heard later, from Service.
        EXPECT_EQ(kept.peer->State(), PeerState::Disconnected);
        ASSERT_TRUE(Ended(kept));
    }
    EXPECT_EQ(kept.statuses, (std::vector<int>{1024, 1025, 1024, 1025, 1024, 1025}));

    // Dropped from inside the disconnect callback and made anew.
    Client& replaced = NewClient();
    // Destroys the peer while its own Service is still running, so the peer must not touch its
    // members after this callback returns.
    replaced.onStatus = [&](StatusCode s) {
        if (s == StatusCode::Disconnected) replaced.peer.reset();
    };
    ASSERT_TRUE(Connect(replaced, "Darorud2Application"));
    server->Kick(server->Clients().back(), DR::Closed);
    ASSERT_TRUE(WaitFor([&] { return replaced.peer == nullptr; }));
    // The record lives in the client, so it outlasts the peer that reported it.
    EXPECT_EQ(replaced.statuses, (std::vector<int>{1024, 1041, 1025}));
    replaced.peer = std::make_unique<RealtimePeer>(replaced, Settings());
    // The earlier 1024 is still in the list, so the helper waits for a second one, which can only
    // come from the new peer.
    ASSERT_TRUE(Connect(replaced, "Darorud2Application"));
    replaced.peer->SendOperation(100, {{200, int32_t{1}}}, false);
    ASSERT_TRUE(WaitFor([&] { return replaced.responses.size() == 1; }));
}

TEST_F(RealtimePeerTest, TokensAndAccountRecordsNeverReachALogLine) {
    // Made before the server starts, so lines logged during start-up and connecting are searched
    // too.
    LogCapture log;
    StartServer();
    Client& c = NewClient();
    ASSERT_TRUE(Connect(c));
    // Each private value contains the same marker, as plain text, inside JSON and inside an array,
    // so one search at the end covers them all.
    ParameterTable login{{200, int32_t{1}},
                         {1, int32_t{1}},
                         {2, "Bearer-SECRET-token"},
                         {5, R"({"AccountID":1,"UserName":"SECRET-user"})"},
                         {6, StringArray{"SECRET-in-array"}}};
    c.peer->SendOperation(100, login, true);
    ASSERT_TRUE(WaitFor([&] { return c.responses.size() == 1; }));
    // Authentic but malformed messages are dropped with a logged reason; the link stays.
    uint32_t id = OnlyServerClient();
    std::vector<uint8_t> truncated;
    MessageCodec::Encode(OperationResponse{100, 0, "", {{1, "SECRET-cut"}}}, truncated);
    // Cuts the message short, so it ends before its last value does.
    truncated.resize(truncated.size() - 2);
    // Written out by hand because the peer refuses to encode text that is not UTF-8, as the
    // send-error test shows.
    const std::vector<uint8_t> notUtf8 = {1, 2, 100, 0, 0, 1, 1, 8, 7, 'S', 'E', 'C', 'R', 'E', 'T', 0xFF};
    ASSERT_TRUE(server->SendRawMessage(id, truncated, true));
    ASSERT_TRUE(server->SendRawMessage(id, notUtf8, false));
    // A sound message sent after the two bad ones. Its arrival as the second response shows that
    // the link held and that neither bad message was passed on.
    ASSERT_TRUE(server->Push(id, OperationResponse{100, 0, "", {{200, int32_t{2}}}}));
    ASSERT_TRUE(WaitFor([&] { return c.responses.size() == 2; }));
    EXPECT_TRUE(log.Contains("dropped a malformed message"));
    EXPECT_EQ(c.statuses, (std::vector<int>{1024}));
    c.peer->Disconnect();
    ASSERT_TRUE(Ended(c));
    // Without this, a capture that caught nothing would pass the search below.
    EXPECT_GT(log.Count(), 3u);
    EXPECT_FALSE(log.Contains("SECRET")) << log.Joined();
}

TEST_F(RealtimePeerTest, AHostileClientIsDroppedAndTheServerKeepsServing) {
    StartServer();
    // ENet has to be initialised before any of its hosts is created.
    ASSERT_TRUE(EnsureEnet());
    // A null address makes a host that only connects out; it has room for one peer, and the two
    // zeros leave bandwidth unlimited.
    ENetHost* raw = enet_host_create(nullptr, 1, Link::kChannelCount, 0, 0);
    ASSERT_NE(raw, nullptr);
    ENetAddress address{};
    ASSERT_TRUE(ResolveEndpoint(server->Address(), address));
    // The last argument travels with the connect request, and the protocol version goes there, so
    // the server has no reason to refuse before it sees the hello.
    ENetPeer* rawPeer = enet_host_connect(raw, &address, Link::kChannelCount, Link::kProtocolVersion);
    bool connected = false, dropped = false;
    uint32_t reason = 0;
    auto pumpRaw = [&] {
        ENetEvent e;
        // A time-out of 0 returns at once, so the loop takes what is ready and never blocks the
        // pump.
        while (enet_host_service(raw, &e, 0) > 0) {
            if (e.type == ENET_EVENT_TYPE_CONNECT) {
                connected = true;
                uint8_t garbage[35] = {'R', 'L', 1};  // a hello whose key is all zeros
                // ENet copies the bytes into the packet, so the local array may go out of scope
                // straight after.
                enet_peer_send(rawPeer, 0, enet_packet_create(garbage, sizeof garbage, ENET_PACKET_FLAG_RELIABLE));
            } else if (e.type == ENET_EVENT_TYPE_DISCONNECT) {
                dropped = true;
                reason = e.data;
            } else if (e.type == ENET_EVENT_TYPE_RECEIVE) {
                // A received packet belongs to the receiver and would leak if it were not
                // destroyed.
                enet_packet_destroy(e.packet);
            }
        }
    };
    auto hook = engine.AddPump(pumpRaw);
    // EXPECT and not ASSERT, so that the hook and the host are still cleaned up below after a
    // failure.
    EXPECT_TRUE(WaitFor([&] { return dropped; }));
    EXPECT_TRUE(connected);
    EXPECT_EQ(reason, static_cast<uint32_t>(DR::ProtocolError));
    EXPECT_EQ(server->ProtocolFaults(), 1);
    // The hook uses the host and locals of this test, so it has to go before the host is
    // destroyed.
    engine.RemoveSystem(hook);
    enet_host_destroy(raw);

    Client& c = NewClient();
    ASSERT_TRUE(Connect(c));
    c.peer->SendOperation(100, {{200, int32_t{1}}}, true);
    EXPECT_TRUE(WaitFor([&] { return c.responses.size() == 1; }));
}

TEST_F(RealtimePeerTest, ScenarioAnswersPushesAndTimers) {
    std::string error;
    // A rule's "request" is matched with parameter 200 and not with the operation code: the test
    // sends operation 100 with 121 or 13 in that parameter. The int64 is written as text because
    // 9007199254740993 is 2^53 + 1, which a JSON reader using doubles would round.
    auto scenario = FishScenario::Parse(R"({
        "applications": ["ServerApplication"],
        "rules": [
            {"request": 121, "respond": [{"parameters": {
                "200": {"int32": 121}, "1": {"fromRequest": 1}, "2": {"string": "01/02/2024 03:04:05.0600"}}}]},
            {"request": 13, "disconnect": "closed"}
        ],
        "onConnect": [{"parameters": {"200": {"int32": 8}}}],
        "timers": [{"after": 2, "every": 10, "message": {"parameters": {
            "200": {"int32": 12}, "1": {"int64": "9007199254740993"}}}}]
    })", &error);
    ASSERT_TRUE(scenario) << error;
    StartServer(*scenario);
    Client& c = NewClient();
    ASSERT_TRUE(Connect(c));
    // This is the onConnect message; the client has sent no request yet.
    ASSERT_TRUE(WaitFor([&] { return c.responses.size() == 1; }));
    EXPECT_EQ(*c.responses[0].parameters.Get<int32_t>(200), 8);

    c.peer->SendOperation(100, {{200, int32_t{121}}, {1, "12.5"}}, false);
    ASSERT_TRUE(WaitFor([&] { return c.responses.size() == 2; }));
    // Taken from the request by "fromRequest"; the text must come back unchanged.
    EXPECT_EQ(*c.responses[1].parameters.Get<std::string>(1), "12.5");
    EXPECT_EQ(*c.responses[1].parameters.Get<std::string>(2), "01/02/2024 03:04:05.0600");

    // Timers run on the server's clock (here the manual one).
    RunFor(2);
    ASSERT_TRUE(WaitFor([&] { return c.responses.size() == 3; }));
    EXPECT_EQ(*c.responses[2].parameters.Get<int64_t>(1), 9007199254740993);
    // The timer fires at 2 and then every 10, so the next is due at 12. About 8 seconds have
    // passed here and 13 after the following run, which puts the fourth response between the two
    // checks.
    RunFor(6);
    EXPECT_EQ(c.responses.size(), 3u);
    RunFor(5);
    EXPECT_TRUE(WaitFor([&] { return c.responses.size() == 4; }));

    c.peer->SendOperation(100, {{200, int32_t{13}}}, true);
    ASSERT_TRUE(Ended(c));
    EXPECT_EQ(c.statuses, (std::vector<int>{1024, 1041, 1025}));
    // An application the scenario does not run.
    Client& other = NewClient();
    ASSERT_TRUE(other.peer->Connect(server->Address(), "Darorud2Application"));
    ASSERT_TRUE(Ended(other));
    EXPECT_EQ(other.statuses, (std::vector<int>{1023, 1025}));
}

}  // namespace
}  // namespace Platform::Realtime
