// The sandbox fish server's timed disconnect, which the practice-table road plays on: a login
// answered, then the link closed by the server a set time after the login, with nothing to show
// on the lobby; and the scenario texts such a timer is read from.
#include <gtest/gtest.h>

#include "FakeViews.h"
#include "FishServer.h"
#include "fish_b/logic/ReceiveResponse.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/VantoraPhotonServer.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Vantora {
namespace {

using Platform::Realtime::OperationResponse;

struct Codes : IResponseHandler {
    std::vector<int32_t> seen;
    void HandleResponse(int32_t code, const OperationResponse&) override { seen.push_back(code); }
};

constexpr const char* kClosesAfterLogin = R"({"applications": ["Darorud2Application"],
    "rules": [{"request": 1, "respond": [{"parameters": {"200": {"int32": 1}, "1": {"bool": true}}}]}],
    "timers": [{"after": 5, "startedBy": 1, "disconnect": "closed"}]})";

TEST(OfflineServerScenario, ATimerMayDisconnectWithOrWithoutAMessage) {
    struct Case {
        const char* timers;
        bool reads;
        bool message;
    };
    for (const Case& c : {Case{R"([{"after": 5, "disconnect": "closed"}])", true, false},
                          Case{R"([{"after": 5, "disconnect": "serverLogic", "message": {"parameters": {"200": {"int32": 4}}}}])",
                               true, true},
                          Case{R"([{"after": 5, "disconnect": "later"}])", false, false},
                          Case{R"([{"after": 5}])", false, false}}) {
        std::string error;
        auto s = Sandbox::FishScenario::Parse(std::string(R"({"timers": )") + c.timers + "}", &error);
        ASSERT_EQ(s.has_value(), c.reads) << c.timers << " " << error;
        if (!s) continue;
        EXPECT_TRUE(s->timers[0].disconnect.has_value()) << c.timers;
        EXPECT_EQ(s->timers[0].message.has_value(), c.message) << c.timers;
    }
}

class OfflineServerLinkTest : public Platform::Testing::EngineTest {
protected:
    OfflineServerLinkTest() {
        photon = Platform::GameObject::Create("Vantora")->AddComponent<VantoraPhotonServer>();
        engine.AddPump([this] {
            if (server) server->Service();
        });
        ReceiveResponse::Instance().together = &codes;
        Step();
    }
    ~OfflineServerLinkTest() override { ReceiveResponse::Instance().together = nullptr; }

    Testing::FakeViews views;
    Codes codes;
    VantoraPhotonServer* photon = nullptr;
    std::unique_ptr<Sandbox::FishServer> server;
};

TEST_F(OfflineServerLinkTest, TheServerClosesTheLinkFiveSecondsAfterTheLoginAndTheLobbyShowsNothing) {
    std::string error;
    auto scenario = Sandbox::FishScenario::Parse(kClosesAfterLogin, &error);
    ASSERT_TRUE(scenario) << error;
    Sandbox::FishServer::Options options;
    options.clock = &engine.Clock();
    server = std::make_unique<Sandbox::FishServer>(std::move(*scenario), std::move(options));
    ASSERT_TRUE(server->Start());
    photon->peerSettings.serverKey = server->ServerKey();
    photon->peerSettings.clock = &engine.Clock();
    photon->ChangeConnectString(server->Address());
    photon->HandleConnect();
    ASSERT_TRUE(RunUntilReal([&] { return photon->isConnect; }));

    // Connected without a login the link stays.
    RunFor(6);
    ASSERT_TRUE(photon->isConnect);
    Platform::Realtime::ParameterTable login{{1, std::string("tester")}};
    SendRequest::MST_Client_Login(login);
    ASSERT_TRUE(RunUntilReal([&] { return !codes.seen.empty(); }));
    EXPECT_EQ(codes.seen, (std::vector<int32_t>{1}));
    const double answered = engine.Time();
    // The server keeps its time on the engine clock: the link stays 4.5 s after the answer and
    // is gone once 5 s have passed (the close then travels with the clock still).
    RunFor(4.5);
    SettleReal(0.2);
    ASSERT_TRUE(photon->isConnect) << "closed before 4.5 s";
    RunFor(0.6);
    ASSERT_TRUE(RunUntilReal([&] { return !photon->isConnect; }, 20));
    EXPECT_GE(engine.Time() - answered, 4.5);
    EXPECT_LE(engine.Time() - answered, 6.0);
    RunFor(2);  // the check after a lost link
    EXPECT_TRUE(views.popups.empty());
}

}  // namespace
}  // namespace Vantora
