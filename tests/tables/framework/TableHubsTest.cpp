// The card and casino hub bases against an in-process sandbox hub, which records what they sent,
// on the engine's manual clock.
#include <gtest/gtest.h>

#include <functional>

#include "core/Utils.h"
#include "platform/signalr/HubTestFixture.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "tables/framework/CardGameHub.h"
#include "tables/framework/CasinoHub.h"
#include "tables/framework/Room.h"

namespace {

// Counts the closes that would tell the app core (the reconnect panel).
template <class Base>
class Counted : public Base {
public:
    int closes = 0;
    void OnClosed(BSignalRCore::HubConnection& c) override {
        ++closes;
        Base::OnClosed(c);
    }
};

// A game hub as the game issues write it: EnterGame on connect, the reply kept.
class TestGameHub final : public Counted<CasinoHub> {
public:
    std::vector<int64_t> replies;
    void OnConnected(HubConnection& c) override {
        CasinoHub::OnConnected(c);
        EnterGame<Room>([this](CasinoResponse<Room> r) { replies.push_back(r.ErrorCode); });
    }
};

class TableHubsTest : public Platform::SignalR::Testing::HubTestFixture {
protected:
    // Frames without time until `condition` holds: the wait is for the loopback hub only, so the
    // 30-second ping cannot come due however long the machine takes.
    bool Until(const std::function<bool()>& condition) { return WaitFor(condition, 30, 0); }
    std::vector<std::string> Wire(const Sandbox::CoreHubServer& server) {
        std::vector<std::string> out;
        for (const auto& m : server.Messages())
            if (m.type == 1) out.push_back(m.target);
        return out;
    }
};

TEST_F(TableHubsTest, CardHubEntersTheLobbyThenPingsEvery30SecondsUntilReset) {
    Sandbox::CoreHubServer server(Scenario(R"({"methods": []})"), {});
    auto* hub = Platform::GameObject::Create("hubs")->AddComponent<Counted<CardGameHub>>();
    hub->Init(server.Url());
    ASSERT_TRUE(Until([&] { return Wire(server).size() >= 2; }));
    EXPECT_EQ(Wire(server), (std::vector<std::string>{"EnterLobby", "PingPong"}));
    EXPECT_EQ(server.Invocations("EnterLobby")[0].arguments, Sandbox::Json::array({1}));
    ASSERT_TRUE(Advance(30.5));
    ASSERT_TRUE(Until([&] { return server.Invocations("PingPong").size() == 2; }));
    ASSERT_TRUE(Advance(30));
    ASSERT_TRUE(Until([&] { return server.Invocations("PingPong").size() == 3; }));

    // A currency change while connected enters the lobby again with the new id.
    hub->OnChangeCurrency(2);
    ASSERT_TRUE(Until([&] { return server.Invocations("EnterLobby").size() == 2; }));
    EXPECT_EQ(server.Invocations("EnterLobby")[1].arguments, Sandbox::Json::array({2}));

    // Leaving on purpose: the leave goes out, the close reaches nobody, the pings stop.
    hub->ExitLobby();
    hub->Reset();
    ASSERT_TRUE(Until([&] { return server.OpenConnections() == 0; }));
    EXPECT_EQ(Wire(server).back(), "ExitLobby");
    EXPECT_FALSE(hub->IsInvoking(CardGameHub::PingTimer));
    ASSERT_TRUE(Advance(61));
    EXPECT_EQ(server.Invocations("PingPong").size(), 3u);
    EXPECT_EQ(hub->closes, 0);
    // Disconnected: a currency change sends nothing, a call is dropped.
    hub->OnChangeCurrency(1);
    hub->PlayNow(1000, 1);
    EXPECT_EQ(server.Invocations("EnterLobby").size(), 2u);
}

TEST_F(TableHubsTest, ADroppedCardHubReportsTheCloseAndStopsPinging) {
    Sandbox::CoreHubServer server(Scenario(R"({"methods": []})"), {});
    auto* hub = Platform::GameObject::Create("hubs")->AddComponent<Counted<CardGameHub>>();
    hub->Init(server.Url());
    // Dropped once the server has the first ping: the ping goes out as the hub connects.
    ASSERT_TRUE(Until([&] { return hub->IsInit && server.Invocations("PingPong").size() == 1; }));
    server.DropAll();
    ASSERT_TRUE(Until([&] { return hub->closes == 1; }));
    EXPECT_FALSE(hub->IsInit);
    ASSERT_TRUE(Advance(61));
    EXPECT_EQ(server.Invocations("PingPong").size(), 1u);
}

TEST_F(TableHubsTest, CardMessagePushTexts) {
    using Platform::SignalR::Json;
    EXPECT_EQ(CardGameHub::MessageText(Json()), "");
    EXPECT_EQ(CardGameHub::MessageText(Json("plain")), "plain");
    EXPECT_EQ(CardGameHub::MessageText(Json::parse(R"({"code": 11007, "prms": [50000, 1]})")),
              Utils::MappingMessage(11007, Json::array({50000, 1})));
    EXPECT_THROW(CardGameHub::MessageText(Json::array({1})), Platform::SignalR::ConversionError);
}

TEST_F(TableHubsTest, CasinoGameHubEntersTheGameAndEnterRoomKeepsWhatWasAsked) {
    Sandbox::CoreHubServer server(Scenario(R"({"methods": [
        {"method": "EnterGame", "result": {"c": 0}},
        {"method": "EnterRoom", "result": {"c": -20023}},
        {"method": "ExitGame", "noReply": true}]})"), {});
    auto* hub = Platform::GameObject::Create("hubs")->AddComponent<TestGameHub>();
    hub->Init(server.Url());
    ASSERT_TRUE(Until([&] { return hub->replies.size() == 1; }));
    EXPECT_EQ(hub->replies[0], 0);
    EXPECT_EQ(server.Invocations("EnterGame")[0].arguments, Sandbox::Json::array({1}));

    std::optional<std::tuple<int64_t, int64_t, uint8_t>> asked;
    hub->EnterRoom<Room>(1000, 1, [&](CasinoResponse<Room> r, int64_t value, uint8_t currency) {
        asked = {r.ErrorCode, value, currency};
    });
    ASSERT_TRUE(Until([&] { return asked.has_value(); }));
    EXPECT_EQ(*asked, std::make_tuple(int64_t{-20023}, int64_t{1000}, uint8_t{1}));
    EXPECT_EQ(server.Invocations("EnterRoom")[0].arguments, Sandbox::Json::array({1000, 1}));
    // The refusal's text: formatted with the room, unformatted (not failing) without.
    EXPECT_TRUE(Utils::ConvertCasinoError(std::get<0>(*asked)));

    hub->ExitGame();
    hub->Reset();
    ASSERT_TRUE(Until([&] { return server.OpenConnections() == 0; }));
    EXPECT_EQ(server.Invocations("ExitGame").size(), 1u);
    EXPECT_EQ(hub->closes, 0);
}

}  // namespace
