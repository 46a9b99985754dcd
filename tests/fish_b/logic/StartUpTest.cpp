// The start-up chain against the sandbox HTTP server: the happy road up to the login, and each
// failure row (which popup, whether the chain stops, whether the loading time-out follows).
#include <gtest/gtest.h>

#include <mutex>

#include "FakeNetwork.h"
#include "FakeViews.h"
#include "RoomFixture.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2Api.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/OutGameLogicManager.h"
#include "fish_b/logic/ReceiveResponse.h"
#include "fish_b/logic/TogetherLogicManager.h"
#include "fish_b/logic/VantoraLogicHandlers.h"
#include "fish_b/logic/VantoraGetGameData.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "net/rest/BaseConnector.h"
#include "platform/http/HttpClient.h"
#include "platform/engine/core/GameObject.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/EngineTest.h"

namespace Vantora {
namespace {

using Chain = VantoraGetGameData::Step;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

const char* kTable = R"({"status": 200, "body": {"GetGameDataUrl": "@BASE@/data", "GetServerLogicIp": "@BASE@/ip"}})";
const char* kData = R"({"status": 200, "body": {"FishPath": "[]", "gamefeature": {"PlaygameStatus": 2},
                        "ClientGameConfig": {"TimeExistLobby": 300}}})";
const char* kAddress = R"({"status": 200, "body": {"Ip": "x", "Key": "y", "IpRaw": "127.0.0.1:5055", "Leng": 3}})";
const char* kEmpty = R"({"status": 200, "body": ""})";

class StartUpTest : public Platform::Testing::EngineTest {
protected:
    StartUpTest() { EXPECT_TRUE(server.Start()); }
    ~StartUpTest() override {
        Darorud2Api::SetConnector(nullptr);
        server.Stop();
    }
    // Runs the chain with these three answers until it waits for nothing more.
    void Run(const std::string& config, const std::string& data, const std::string& address) {
        Begin(config, data, address);
        RunUntilReal([&] {
            Chain s = chain->step();
            return s != Chain::Config && s != Chain::GameData && s != Chain::Address;
        });
    }
    // Starts the chain with these answers (routes added before them are tried first).
    void Begin(const std::string& config, const std::string& data, const std::string& address) {
        const std::string text = Replace(R"({"routes": [
          {"method": "POST", "path": "/config", "answer": )" + config + R"(},
          {"method": "POST", "path": "/data", "answer": )" + data + R"(},
          {"method": "POST", "path": "/ip", "answer": )" + address + "}]}",
                                         "@BASE@", server.BaseUrl());
        std::string error;
        ASSERT_TRUE(Sandbox::Scenario::LoadText(text, ".", server, error)) << error;
        auto* go = Platform::GameObject::Create("Vantora", nullptr, false);
        Darorud2Api::SetConnector(go->AddComponent<BaseConnector>());
        holder = go->AddComponent<Darorud2ApiConfig>();
        chain = go->AddComponent<VantoraGetGameData>();
        CONFIG::CONFIG_URL = server.BaseUrl() + "/config";
        go->SetActive(true);
        Step();
    }
    // Frames until no REST call is in flight; the wait does not move the clock.
    void WaitForAnswers() {
        EXPECT_TRUE(RunUntilReal([&] { return engine.Service<Platform::Http::HttpClient>().InFlight() == 0; }));
        Step();
    }
    Testing::FakeViews views;
    Testing::FakeNetwork network;
    Sandbox::HttpSandbox server;
    Darorud2ApiConfig* holder = nullptr;
    VantoraGetGameData* chain = nullptr;
};

TEST_F(StartUpTest, ThreeRequestsInARowThenConnectAndLogIn) {
    VantoraMainPlayerInfo::Instance().userName = "tester";
    Run(kTable, kData, kAddress);
    EXPECT_EQ(chain->step(), Chain::Connecting);
    EXPECT_TRUE(views.popups.empty());
    EXPECT_TRUE(views.loading);
    ASSERT_TRUE(holder->GameData && holder->GameData->GameFeature);  // a lower-case key fills it
    EXPECT_EQ(holder->GameData->GameFeature->PlaygameStatus, EGameFeatureClient::OPEN);
    EXPECT_EQ(holder->GameData->GameFeature->RankStatus, EGameFeatureClient::NONE);
    EXPECT_EQ(network.address, "127.0.0.1:5055");
    EXPECT_EQ(network.connects, 1);
    ASSERT_TRUE(network.action);
    network.action();
    ASSERT_EQ(network.sent.size(), 1u);
    const auto& login = network.sent[0];
    EXPECT_EQ(login.code, REQUEST_CODE::MST_CLIENT_LOGIN);
    EXPECT_TRUE(login.reliable);
    EXPECT_EQ(*login.table.Get<std::string>(1), "tester");
    EXPECT_TRUE(login.table.Get<std::string>(2));
    EXPECT_EQ(*login.table.Get<int32_t>(3), 3);
    EXPECT_EQ(*login.table.Get<int32_t>(4), 1);
    EXPECT_EQ(*login.table.Get<int32_t>(5), 1);
    std::vector<std::string> bodies;
    for (const auto& r : server.Requests()) bodies.push_back(r.body);
    EXPECT_EQ(bodies, (std::vector<std::string>{"{}", "{}", "{}"}));
}

TEST_F(StartUpTest, FailureRows) {
    struct Row {
        const char* name;
        std::string config, data, address;
        Chain step;
        std::vector<std::string> popups;  // shown before the loading time-out
        bool loadingStays;                // the 15 s time-out will run step F
    };
    const std::string refusal26 = R"({"status": 303, "body": {"ErrorCode": 26, "Description": "d"}})";
    const std::string refusal5 = R"({"status": 303, "body": {"ErrorCode": 5, "Description": "d"}})";
    const Row rows[] = {
        {"configuration without a body", kEmpty, kData, kAddress, Chain::Failed, {"VTR_NOT_LOAD_CONFIG"}, false},
        {"configuration not a table", R"({"status": 200, "body": [1, 2]})", kData, kAddress, Chain::Failed,
         {"VTR_NOT_LOAD_CONFIG"}, false},
        {"configuration refused with 26", refusal26, kData, kAddress, Chain::Stopped, {}, true},
        {"configuration refused with 5", refusal5, kData, kAddress, Chain::Stopped, {"VTR_LOG_SHOOTING"}, false},
        // What cannot be read tells the player at once rather than at the loading time-out.
        {"game configuration without a body", kTable, kEmpty, kAddress, Chain::Failed, {"VTR_NOT_LOAD_CONFIG"}, false},
        {"game configuration unreadable", kTable, R"({"status": 200, "body": "{oops"})", kAddress, Chain::Failed,
         {"VTR_NOT_LOAD_CONFIG"}, false},
        {"game configuration status 500", kTable, R"({"status": 500, "body": "down"})", kAddress, Chain::Stopped,
         {"VTR_SERVER_ERROR"}, false},
        {"address without a body", kTable, kData, kEmpty, Chain::Stopped, {"VTR_NOT_CONNECT_TO_SERVER"}, false},
        {"address unreadable", kTable, kData, R"({"status": 200, "body": "[]"})", Chain::Failed,
         {"VTR_NOT_LOAD_CONFIG"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.ClearHandlers();
        views.popups.clear();
        network.connects = 0;
        Run(row.config, row.data, row.address);
        EXPECT_EQ(chain->step(), row.step);
        EXPECT_EQ(views.Texts(), row.popups);
        EXPECT_EQ(views.loading, row.loadingStays);
        EXPECT_EQ(network.connects, 0);
        if (row.loadingStays) {
            views.loadingTimeOut();  // the loading popup's 15 s ran out
            EXPECT_EQ(views.Texts().back(), "VTR_NOT_LOAD_CONFIG");
            EXPECT_EQ(views.popups.back().command, COMMAND_SERVER::LOGIN_ERROR);
        }
        Platform::Destroy(chain->GetGameObject());
        Step();
    }
}

// The loading deadline gives the chain up while a step's answer is still on its way: that answer,
// good or failed, coming after it, neither asks the next step, connects nor shows a second popup;
// nor does a connection made after it log in.
TEST_F(StartUpTest, AnAnswerAfterTheDeadlineIsDropped) {
    struct Row {
        const char* name;
        const char* path;  // the step whose answer comes late
        int status;
        std::string body;
    };
    const std::string table = Replace(R"({"GetGameDataUrl": "@BASE@/data", "GetServerLogicIp": "@BASE@/ip"})",
                                      "@BASE@", server.BaseUrl());
    const Row rows[] = {
        {"a good endpoint table", "/config", 200, table},
        {"an endpoint table refused by a failing server", "/config", 500, "down"},
        {"a good game configuration", "/data", 200, R"({"FishPath": "[]", "gamefeature": {"PlaygameStatus": 2}})"},
        {"a game configuration of a failing server", "/data", 500, "down"},
        {"a good address", "/ip", 200, R"({"Ip": "x", "Key": "y", "IpRaw": "127.0.0.1:5055", "Leng": 3})"},
        {"an address of a failing server", "/ip", 500, "down"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.ClearHandlers();
        server.ClearRequests();
        views.popups.clear();
        network.connects = 0;
        std::mutex held;
        std::function<void()> release;
        server.AddRoute("POST", row.path, [&](auto&) {
            auto answer = Sandbox::SandboxAnswer::Text(row.status, row.body, "application/json");
            answer.hold = [&](std::function<void()> go) {
                std::lock_guard lock(held);
                release = std::move(go);
            };
            return answer;
        });
        Begin(kTable, kData, kAddress);
        ASSERT_TRUE(RunUntilReal([&] {
            std::lock_guard lock(held);
            return static_cast<bool>(release);
        }));
        const size_t asked = server.Requests().size();
        ASSERT_TRUE(views.loading);
        views.loadingTimeOut();  // the loading deadline passed
        EXPECT_EQ(chain->step(), Chain::Failed);
        {
            std::lock_guard lock(held);
            release();
        }
        WaitForAnswers();
        EXPECT_EQ(chain->step(), Chain::Failed);
        EXPECT_EQ(views.Texts(), std::vector<std::string>{"VTR_NOT_LOAD_CONFIG"});
        EXPECT_EQ(server.Requests().size(), asked);
        EXPECT_EQ(network.connects, 0);
        Platform::Destroy(chain->GetGameObject());
        Step();
    }

    // Connected only after the deadline: nobody logs in.
    server.ClearHandlers();
    views.popups.clear();
    Run(kTable, kData, kAddress);
    ASSERT_EQ(chain->step(), Chain::Connecting);
    views.loadingTimeOut();
    ASSERT_TRUE(network.action);
    network.action();
    EXPECT_TRUE(network.sent.empty());
    EXPECT_EQ(chain->step(), Chain::Failed);
}

// The login is the chain's last step: its answer after the loading deadline fills nothing,
// whichever of the three handlers gets it (the scene's router and the shared handler in the
// lobby, the room's handler on the game screen); awaited, it fills the lobby once.
TEST_F(StartUpTest, ALoginAnswerAfterTheDeadlineFillsNothingOnEveryPath) {
    using Testing::Login;
    auto* handlers = Platform::GameObject::Create("Handlers", nullptr, false);
    handlers->AddComponent<VantoraLogicHandlers>();
    handlers->SetActive(true);
    struct Row {
        const char* name;
        SCREEN_CODE screen;
        std::function<void()> deliver;
    };
    const Row rows[] = {
        {"the scene's router in the lobby", SCREEN_CODE::LOBBY, [] { ReceiveResponse::Instance().handleOperation(Login()); }},
        {"the shared handler in the lobby", SCREEN_CODE::LOBBY,
         [] { TogetherLogicManager::Instance().TogetherHandleResponse(Login()); }},
        {"the room's handler", SCREEN_CODE::INGAME, [] { TogetherLogicManager::Instance().TogetherHandleResponse(Login()); }},
    };
    const auto logIn = [&] {
        server.ClearHandlers();
        views.popups.clear();
        network.action = nullptr;
        network.sent.clear();
        Run(kTable, kData, kAddress);
        ASSERT_EQ(chain->step(), Chain::Connecting);
        ASSERT_TRUE(network.action);
        network.action();
        ASSERT_EQ(network.sent.size(), 1u);
        EXPECT_EQ(chain->step(), Chain::LoggingIn);
        EXPECT_TRUE(views.loading);  // the login's answer ends the wait
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VantoraMainPlayerInfo::Instance().nickName.clear();
        ASSERT_NO_FATAL_FAILURE(logIn());
        views.loadingTimeOut();  // the loading deadline passed before the answer
        ASSERT_EQ(views.Texts(), std::vector<std::string>{"VTR_NOT_LOAD_CONFIG"});
        views.screen = row.screen;
        views.log.clear();
        views.screens.clear();
        row.deliver();
        EXPECT_TRUE(views.log.empty()) << views.log.front();
        EXPECT_TRUE(views.screens.empty());
        EXPECT_EQ(VantoraMainPlayerInfo::Instance().nickName, "");
        EXPECT_FALSE(OutGameLogicManager::Instance().LoggedIn());
        EXPECT_EQ(chain->step(), Chain::Failed);
        Platform::Destroy(chain->GetGameObject());
        Step();
    }

    // Awaited, the answer fills the lobby and ends the wait; the same answer again fills nothing,
    // and a later login message on the game screen still takes the player to the lobby.
    ASSERT_NO_FATAL_FAILURE(logIn());
    views.screen = SCREEN_CODE::LOBBY;
    views.log.clear();
    rows[0].deliver();
    EXPECT_EQ(chain->step(), Chain::Done);
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().nickName, "Tester");
    EXPECT_TRUE(OutGameLogicManager::Instance().LoggedIn());
    EXPECT_EQ(views.log, (std::vector<std::string>{"header with viewer check", "lobby limit", "hide loading"}));
    views.log.clear();
    rows[0].deliver();
    EXPECT_TRUE(views.log.empty());
    views.screen = SCREEN_CODE::INGAME;
    views.screens.clear();
    rows[2].deliver();
    EXPECT_EQ(views.screens, std::vector<SCREEN_CODE>{SCREEN_CODE::LOBBY});
    Platform::Destroy(handlers);
}

}  // namespace
}  // namespace Vantora
