// The fish server's timing rules on a clock the test sets: a scripted message delayed, sent
// twice, dropped, and a scenario whose server clock runs an hour behind the client's; the times
// are the server's log of what it wrote, the order what a client on loopback received.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

#include "FishServer.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/Log.h"
#include "platform/realtime/RealtimePeer.h"

namespace Sandbox {
namespace {

using namespace Platform::Realtime;

struct Listener : IPeerListener {
    std::vector<OperationResponse> responses;
    bool connected = false;
    void DebugReturn(Platform::LogLevel, const std::string&) override {}
    void OnOperationResponse(const OperationResponse& r) override { responses.push_back(r); }
    void OnStatusChanged(StatusCode s) override { connected = connected || s == StatusCode::Connected; }
    void OnEvent(const ServerEvent&) override {}
    std::vector<int32_t> Codes() const {
        std::vector<int32_t> out;
        for (const auto& r : responses) out.push_back(r.parameters.Get<int32_t>(200) ? *r.parameters.Get<int32_t>(200) : -1);
        return out;
    }
};

// Seconds since 1970 of fish game A's time text "dd/MM/yyyy HH:mm:ss.ffff" (UTC).
double SecondsOf(const std::string& text) {
    std::tm t{};
    if (!strptime(text.c_str(), "%d/%m/%Y %H:%M:%S", &t)) return 0;
    return static_cast<double>(timegm(&t));
}

class FishTiming : public ::testing::Test {
protected:
    void Start(const std::string& scenario) {
        std::string error;
        auto s = FishScenario::Parse(scenario, &error);
        ASSERT_TRUE(s) << error;
        FishServer::Options options;
        options.clock = &clock;
        server = std::make_unique<FishServer>(std::move(*s), std::move(options));
        ASSERT_TRUE(server->Start(&error)) << error;
        PeerSettings settings;
        settings.serverKey = server->ServerKey();
        settings.clock = &clock;
        peer = std::make_unique<RealtimePeer>(listener, settings);
        ASSERT_TRUE(peer->Connect(server->Address(), "ServerApplication"));
        ASSERT_TRUE(Pump([&] { return listener.connected; }));
    }
    // Services both sides until `done`, on the clock as it stands (waits for I/O only).
    bool Pump(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            server->Service();
            peer->Service();
            std::this_thread::yield();
        }
        return true;
    }
    void At(double seconds) {
        clock.Set(Platform::SecondsToNanos(seconds));
        server->Service();
    }

    Platform::ManualClock clock;
    Listener listener;
    std::unique_ptr<FishServer> server;
    std::unique_ptr<RealtimePeer> peer;
};

TEST_F(FishTiming, EachRuleWritesItsMessageWhenItSays) {
    Start(R"({"applications": ["ServerApplication"], "clockOffset": -3600, "rules": [{"request": 1, "respond": [
        {"parameters": {"200": {"int32": 10}}, "delay": 0.5},
        {"parameters": {"200": {"int32": 11}}, "twice": true, "gap": 0.2},
        {"parameters": {"200": {"int32": 12}}, "drop": true},
        {"parameters": {"200": {"int32": 13}, "1": {"serverTime": 0}, "2": {"string": "@SERVERTIME+1000@"}}}]}]})");
    const uint32_t id = server->Clients().at(0);
    ASSERT_TRUE(peer->SendOperation(100, {{200, int32_t{1}}}, true));
    ASSERT_TRUE(Pump([&] { return listener.responses.size() >= 2; }));
    for (double t : {0.1, 0.2, 0.499, 0.5, 2.0}) At(t);
    ASSERT_TRUE(Pump([&] { return listener.responses.size() >= 4; }));
    using Sent = FishServer::Sent;
    // (time on the server's clock in ms, client, code, copy, dropped)
    EXPECT_EQ(server->SentMessages(), (std::vector<Sent>{{0, id, 11, 1, false},
                                                         {0, id, 12, 1, true},
                                                         {0, id, 13, 1, false},
                                                         {200, id, 11, 2, false},
                                                         {500, id, 10, 1, false}}));
    EXPECT_EQ(listener.Codes(), (std::vector<int32_t>{11, 13, 11, 10}));
    // The server's clock an hour behind: both ways of writing its time.
    const double now = static_cast<double>(std::time(nullptr));
    const auto& stamped = listener.responses[1].parameters;
    ASSERT_TRUE(stamped.Get<std::string>(1) && stamped.Get<std::string>(2));
    EXPECT_NEAR(SecondsOf(*stamped.Get<std::string>(1)), now - 3600, 5) << *stamped.Get<std::string>(1);
    EXPECT_NEAR(SecondsOf(*stamped.Get<std::string>(2)), now - 3599, 5) << *stamped.Get<std::string>(2);
}

TEST_F(FishTiming, AHeldMessageGoesAfterTheNextOneOrWhenTheServerSettles) {
    Start(R"({"applications": ["ServerApplication"], "rules": [
        {"request": 1, "respond": [{"parameters": {"200": {"int32": 20}}, "after": "*"}]},
        {"request": 2, "respond": [{"parameters": {"200": {"int32": 21}}}]},
        {"request": 3, "respond": [{"parameters": {"200": {"int32": 22}}, "after": "99"}]}]})");
    ASSERT_TRUE(peer->SendOperation(100, {{200, int32_t{1}}}, true));
    ASSERT_TRUE(Pump([&] { return server->ReceivedRequests().size() >= 1; }));
    EXPECT_TRUE(listener.responses.empty());
    // The next message, written at once, lets the held one go after it.
    ASSERT_TRUE(peer->SendOperation(100, {{200, int32_t{2}}}, true));
    ASSERT_TRUE(Pump([&] { return listener.responses.size() >= 2; }));
    EXPECT_EQ(listener.Codes(), (std::vector<int32_t>{21, 20}));
    // Held for a code that never comes: it goes when the server settles.
    ASSERT_TRUE(peer->SendOperation(100, {{200, int32_t{3}}}, true));
    ASSERT_TRUE(Pump([&] { return server->ReceivedRequests().size() >= 3; }));
    EXPECT_EQ(listener.responses.size(), 2u);
    server->Settle();
    ASSERT_TRUE(Pump([&] { return listener.responses.size() >= 3; }));
    EXPECT_EQ(listener.Codes(), (std::vector<int32_t>{21, 20, 22}));
}

TEST_F(FishTiming, AnOffsetAppliesToTheGameOfItsScenarioWhenScenariosMerge) {
    auto a = FishScenario::Parse(R"({"applications": ["A"], "clockOffset": 2.5})", nullptr);
    auto b = FishScenario::Parse(R"({"applications": ["B"]})", nullptr);
    ASSERT_TRUE(a && b);
    FishScenario both;
    both.applications.clear();
    both.Merge(std::move(*a));
    both.Merge(std::move(*b));
    EXPECT_EQ(both.ClockOffsetMs("A"), 2500);
    EXPECT_EQ(both.ClockOffsetMs("B"), 0);
    for (const char* bad : {R"({"onConnect": [{"parameters": {}, "delay": -1}]})",
                            R"({"onConnect": [{"parameters": {}, "after": ""}]})",
                            R"({"onConnect": [{"parameters": {}, "twice": "yes"}]})",
                            R"({"clockOffset": "soon"})"}) {
        std::string error;
        EXPECT_FALSE(FishScenario::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace Sandbox
