#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "net/hubs/BSignalRCore.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/HubScenario.h"

namespace NetTest {
namespace {

using Platform::LogCapture;
using Sandbox::CoreHubOptions;
using Sandbox::CoreHubServer;

struct Seat {
    int64_t AccountID = 0;
    std::string Name;
    Platform::Json::Decimal Rate;
    PORTAL_JSON_FIELDS(AccountID, Name, Rate)
};

// A hub that records what the base hands it.
class RecordingHub : public BSignalRCore {
public:
    int listeners = 0, connected = 0, closed = 0;
    std::vector<int64_t> amounts;
    std::vector<std::optional<Seat>> seats;

    void ClientListener() override {
        ++listeners;
        On<int64_t>("amount", [this](int64_t v) { amounts.push_back(v); });
        On<std::optional<Seat>>("seat", [this](std::optional<Seat> s) { seats.push_back(std::move(s)); });
    }
    void OnConnected(HubConnection& c) override {
        BSignalRCore::OnConnected(c);
        ++connected;
    }
    void OnClosed(HubConnection& c) override {
        BSignalRCore::OnClosed(c);
        ++closed;
    }
};

class BSignalRCoreTest : public HubFixture {
protected:
    RecordingHub* MakeHub() { return core->AddComponent<RecordingHub>(); }
    bool Connected(RecordingHub* hub) {
        return WaitFor([&] { return hub->IsInit; });
    }
};

TEST_F(BSignalRCoreTest, OpensWithTheBearerTokenOfThatMoment) {
    CoreHubOptions options;
    options.requiredToken = "tok-1";
    CoreHubServer server(Scenario("{}"), options);
    connector->AuthenToken = "tok-1";
    RecordingHub* hub = MakeHub();
    hub->Init(server.Url());
    // A token renewed while the connection opens is not seen by it.
    connector->AuthenToken = "tok-2";
    ASSERT_TRUE(Connected(hub));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);  // negotiation, then the WebSocket
    for (const auto& r : requests) EXPECT_EQ(r.authorization, "Bearer tok-1");
    EXPECT_EQ(hub->connected, 1);

    // Without a token the header holds the scheme alone, and this server refuses it: the error
    // is logged with the address and handled as a close, once.
    connector->AuthenToken.reset();
    RecordingHub* refused = MakeHub();
    LogCapture log;
    refused->Init(server.Url());
    ASSERT_TRUE(WaitFor([&] { return refused->closed > 0; }));
    Settle();
    EXPECT_EQ(refused->closed, 1);
    EXPECT_EQ(refused->connected, 0);
    EXPECT_FALSE(refused->IsInit);
    EXPECT_TRUE(log.Contains(server.Url() + ": "));
    EXPECT_EQ(server.Requests().back().authorization.rfind("Bearer", 0), 0u);
}

TEST_F(BSignalRCoreTest, OneConnectionHoweverOftenInitRuns) {
    CoreHubServer server(Scenario("{}"));
    RecordingHub* hub = MakeHub();
    hub->Init(server.Url());
    EXPECT_TRUE(hub->IsConnecting());
    hub->Init(server.Url());  // while the first is still being opened
    ASSERT_TRUE(Connected(hub));
    hub->Init(server.Url());  // while connected
    Settle();
    EXPECT_EQ(server.ConnectionsOpened(), 1);
    EXPECT_EQ(hub->listeners, 1);

    // A push arrives once.
    server.Push("amount", {9007199254740993});
    ASSERT_TRUE(WaitFor([&] { return !hub->amounts.empty(); }));
    Settle();
    EXPECT_EQ(hub->amounts, std::vector<int64_t>{9007199254740993});  // 2^53 + 1, exact
}

TEST_F(BSignalRCoreTest, ResetThenInitConnectsAgainWithoutReportingALoss) {
    CoreHubServer server(Scenario(R"({"methods":[{"method":"Ping","result":1}]})"));
    RecordingHub* hub = MakeHub();
    hub->Init(server.Url());
    ASSERT_TRUE(Connected(hub));

    LogCapture log;
    hub->Reset();
    EXPECT_FALSE(hub->IsInit);
    EXPECT_EQ(hub->_hub, nullptr);
    hub->Call("Ping", {});
    EXPECT_TRUE(log.Contains("Hub error: Ping"));

    hub->Init(server.Url());
    ASSERT_TRUE(Connected(hub));
    ASSERT_TRUE(WaitFor([&] { return server.OpenConnections() == 1; }));
    Settle();
    EXPECT_EQ(server.ConnectionsOpened(), 2);
    EXPECT_EQ(hub->closed, 0);  // the reset connection's close reached nobody
    EXPECT_EQ(hub->connected, 2);
    EXPECT_EQ(hub->listeners, 2);
}

TEST_F(BSignalRCoreTest, CallsWhileNotConnectedAreDroppedAndLogged) {
    CoreHubServer server(Scenario(R"({"methods":[
        {"method":"Add","arguments":[2,3],"result":5},
        {"method":"Join","result":null},
        {"method":"Bet","error":"not enough money"}]})"));
    RecordingHub* hub = MakeHub();
    bool called = false;
    LogCapture log;
    hub->Call<int>("Add", [&](int) { called = true; }, 2, 3);  // no connection at all
    EXPECT_TRUE(log.Contains("Hub error: Add"));
    hub->Init(server.Url());
    hub->Call("Join", [&](bool) { called = true; });  // still being opened
    EXPECT_TRUE(log.Contains("Hub error: Join"));
    ASSERT_TRUE(Connected(hub));
    Settle();
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.Invocations("Add").empty());
    EXPECT_TRUE(server.Invocations("Join").empty());

    // Connected: a typed result, a completion without a result, and a server error that runs
    // no callback.
    std::optional<int> sum;
    bool joined = false, betAnswered = false;
    hub->Call<int>("Add", [&](int v) { sum = v; }, 2, 3);
    hub->Call("Join", [&](bool ok) { joined = ok; });
    hub->Call("Bet", [&](bool) { betAnswered = true; });
    ASSERT_TRUE(WaitFor([&] { return sum && joined; }));
    Settle();
    EXPECT_EQ(*sum, 5);
    EXPECT_FALSE(betAnswered);
}

TEST_F(BSignalRCoreTest, AServerCloseEndsTheConnectionUntilTheNextInit) {
    CoreHubServer server(Scenario("{}"));
    RecordingHub* hub = MakeHub();
    hub->Init(server.Url());
    ASSERT_TRUE(Connected(hub));
    server.CloseAll();
    ASSERT_TRUE(WaitFor([&] { return !hub->IsInit; }));
    Settle();
    EXPECT_EQ(hub->closed, 1);
    EXPECT_EQ(server.ConnectionsOpened(), 1);  // nothing reconnects by itself

    // A fresh connection with its handlers registered again; a null record arrives absent; a
    // record's number keeps the digits the server wrote.
    hub->Init(server.Url());
    ASSERT_TRUE(Connected(hub));
    EXPECT_EQ(hub->listeners, 2);
    server.Push("seat", {nullptr});
    server.Push("seat", {Sandbox::ParseKeepingNumbers(R"({"accountid": 7, "Name": "An", "Rate": 1.900})")});
    ASSERT_TRUE(WaitFor([&] { return hub->seats.size() == 2; }));
    EXPECT_FALSE(hub->seats[0]);
    ASSERT_TRUE(hub->seats[1]);
    EXPECT_EQ(hub->seats[1]->AccountID, 7);
    EXPECT_EQ(hub->seats[1]->Name, "An");
    EXPECT_EQ(hub->seats[1]->Rate.ToString(), "1.900");
}

}  // namespace
}  // namespace NetTest
