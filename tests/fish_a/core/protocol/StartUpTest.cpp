// Fish game A's start-up chain and reconnect against the sandbox HTTP server and the sandbox fish
// server on loopback, on the engine's manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <mutex>

#include "FishFixture.h"
#include "core/VerrinLocalization.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/GetAipUrlServer.h"
#include "fish_a/core/protocol/GetGameData.h"
#include "fish_a/core/protocol/ModeController.h"
#include "platform/engine/core/Log.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/ToldNotices.h"

namespace {

using namespace Vurev;
using Sandbox::SandboxAnswer;
using Sandbox::SandboxRequest;

// Where the endpoint table's addresses go; replaced by the sandbox's address.
constexpr const char* kHere = "@HTTP@";
constexpr const char* kEndpointTable =
    R"({"VERSION":11,"GET_GAME_DATA_URL":"@HTTP@/fish/data","GET_IP_SERVER":"@HTTP@/fish/ip"})";

std::string Replaced(std::string text, const std::string& with) {
    for (size_t at; (at = text.find(kHere)) != std::string::npos;) text.replace(at, std::string(kHere).size(), with);
    return text;
}

class FishStartUp : public FishTesting::FishFixture {
protected:
    FishStartUp() {
        http.AddRoute("POST", "/fish/config", [this](const SandboxRequest&) {
            std::lock_guard lock(mutex);
            return configAnswer;
        });
        http.AddRoute("POST", "/fish/data", [this](const SandboxRequest&) {
            std::lock_guard lock(mutex);
            SandboxAnswer answer =
                SandboxAnswer::Text(200, R"({"gun_id_1_money":100,"pathData":"[]"})", "application/json");
            answer.neverAnswer = dataSilent;
            return answer;
        });
        http.AddRoute("POST", "/fish/ip", [this](const SandboxRequest&) {
            std::lock_guard lock(mutex);
            SandboxAnswer answer = SandboxAnswer::Text(200, "{\"Ip\":\"" + server->Address() + "\"}", "application/json");
            if (!addressAnswers.empty()) {
                answer = std::move(addressAnswers.front());
                addressAnswers.pop_front();
            }
            return answer;
        });
        http.AddRoute("POST", "/fish/jackpot", [](const SandboxRequest&) { return SandboxAnswer::Text(200, "[]"); });
        EXPECT_TRUE(http.Start());
    }

    void SetConfigAnswer(SandboxAnswer answer) {
        std::lock_guard lock(mutex);
        configAnswer = std::move(answer);
    }
    // Starts the scene's start-up chain against `configUrl` and waits until its first answer is in.
    void StartChain(const std::string& configUrl) {
        BeginChain(configUrl);
        WaitForAnswers();
    }
    void BeginChain(const std::string& configUrl) {
        auto* node = Platform::GameObject::Create("StartUp", root, false);
        node->AddComponent<GetGameData>()->configUrl = configUrl;
        node->SetActive(true);
        Step(0.001);
    }
    // Frames until no fish REST call is in flight; the wait does not move the clock.
    void WaitForAnswers() {
        EXPECT_TRUE(RunUntilReal([&] { return engine.Service<Platform::Http::HttpClient>().InFlight() == 0; }));
    }
    std::vector<SandboxRequest> RequestsTo(const std::string& path) const {
        std::vector<SandboxRequest> out;
        for (auto& r : http.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    void UseEndpointTable() {
        std::string error;
        RivuDazaruApiConfig::Instance().apiUrlConfig =
            Platform::Json::Read<APIUrlConfig>(Replaced(kEndpointTable, http.BaseUrl()), &error);
        ASSERT_TRUE(RivuDazaruApiConfig::Instance().apiUrlConfig) << error;
    }

    // The lobby's connect as the lobby asks for it; the connect-fail action counts in `connectFails`.
    void ConnectFromTheLobby() {
        ModeController::Current().ConnectToServerLogic([this] { ++connectFails; }, [] {}, [] {});
    }
    static SandboxAnswer Silent() {
        SandboxAnswer answer;
        answer.neverAnswer = true;
        return answer;
    }

    Sandbox::HttpSandbox http;
    std::mutex mutex;
    SandboxAnswer configAnswer;
    bool dataSilent = false;                   // the game data never answers
    std::deque<SandboxAnswer> addressAnswers;  // the next game-server answers, then the server's address
    int connectFails = 0;
};

// The configuration answer is judged by its body alone.
struct ConfigRow {
    const char* name;
    int status;
    const char* body;
    bool transportFails;  // the address has no server behind it
    enum { Accepted, FailsAfterTheTimeOut, FailsAtOnce } outcome;
};

class FishStartUpConfig : public FishStartUp, public ::testing::WithParamInterface<ConfigRow> {};

TEST_P(FishStartUpConfig, TheConfigurationAnswerDecidesHowStartUpGoesOn) {
    const ConfigRow& row = GetParam();
    SetConfigAnswer(SandboxAnswer::Text(row.status, Replaced(row.body, http.BaseUrl()), "application/json"));
    StartChain(row.transportFails ? "http://127.0.0.1:1/fish/config" : http.BaseUrl() + "/fish/config");
    if (!row.transportFails) {
        ASSERT_EQ(RequestsTo("/fish/config").size(), 1u);
        EXPECT_EQ(RequestsTo("/fish/config")[0].body, R"({"Version":11})");
    }
    const std::string failText = VerrinLocalization::GetTranslationText("NOT_CONNECT_AUTHEN_SERVER");
    switch (row.outcome) {
        case ConfigRow::Accepted: {
            // The chain goes on: game data, a game server, the connection and the login.
            ASSERT_TRUE(RunUntilReal([&] { return !Requests(1).empty(); }));
            EXPECT_TRUE(photon->isConnect);
            ASSERT_TRUE(RivuDazaruApiConfig::Instance().gameData);
            EXPECT_EQ(RivuDazaruApiConfig::Instance().gameData->gun_id_1_money, 100);
            ASSERT_EQ(RequestsTo("/fish/ip").size(), 1u);
            EXPECT_EQ(RequestsTo("/fish/ip")[0].body, R"({"clientType":3,"Server":2})");
            EXPECT_EQ(RequestsTo("/fish/data")[0].body, "{}");
            EXPECT_TRUE(Requests(1)[0].reliable);
            return;
        }
        case ConfigRow::FailsAfterTheTimeOut:
            // The loading panel waits out its 20 s before the failure shows.
            EXPECT_EQ(screens->ToastText(), row.transportFails ? failText : "");
            EXPECT_TRUE(screens->IsCommandPopupIdle());
            RunFor(19.5);
            EXPECT_TRUE(screens->IsLoadingShown());
            EXPECT_TRUE(screens->IsCommandPopupIdle());
            RunFor(1);
            break;
        case ConfigRow::FailsAtOnce: break;
    }
    EXPECT_FALSE(screens->IsLoadingShown());
    ASSERT_FALSE(screens->IsCommandPopupIdle());
    EXPECT_EQ(screens->Command(), COMMAND_SERVER::LOGIN_ERROR);
    EXPECT_EQ(screens->CommandText(), failText);
    EXPECT_FALSE(RivuDazaruApiConfig::Instance().apiUrlConfig);
    EXPECT_TRUE(RequestsTo("/fish/data").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FishStartUpConfig,
    ::testing::Values(ConfigRow{"Status500WithATable", 500, kEndpointTable, false, ConfigRow::Accepted},
                      ConfigRow{"EmptyBody", 200, "", false, ConfigRow::FailsAfterTheTimeOut},
                      ConfigRow{"TransportFailure", 200, "", true, ConfigRow::FailsAfterTheTimeOut},
                      ConfigRow{"NotJson", 200, "<html>maintenance</html>", false, ConfigRow::FailsAtOnce},
                      ConfigRow{"NotATable", 200, R"({"VERSION":"eleven"})", false, ConfigRow::FailsAtOnce}),
    [](const auto& info) { return std::string(info.param.name); });

// The game data that never comes while a list the player opened took the loading panel over and
// hid it: the chain still ends at its deadline with the start-up failure, whose popup tells the
// player, and the deadline's log line says so.
TEST_F(FishStartUp, GameDataThatNeverComesEndsTheChainAtItsDeadlineThoughTheLoadingWasHidden) {
    Platform::LogCapture log;
    {
        std::lock_guard lock(mutex);
        dataSilent = true;
    }
    SetConfigAnswer(SandboxAnswer::Text(200, Replaced(kEndpointTable, http.BaseUrl()), "application/json"));
    BeginChain(http.BaseUrl() + "/fish/config");
    ASSERT_TRUE(RunUntilReal([&] { return !RequestsTo("/fish/data").empty(); }));
    screens->ShowLoadingScreen(nullptr, "");  // a list asked meanwhile, answered at once
    screens->HiddenLoadingScreen();
    RunFor(19.5);
    EXPECT_TRUE(screens->IsCommandPopupIdle());
    RunFor(1);
    ASSERT_FALSE(screens->IsCommandPopupIdle());
    EXPECT_EQ(screens->Command(), COMMAND_SERVER::LOGIN_ERROR);
    EXPECT_TRUE(log.Contains("fish start-up: no answer within 20 s (start-up); the player is told")) << log.Joined();
    EXPECT_TRUE(RequestsTo("/fish/ip").empty());
}

// The game server's address asked from the lobby and never answered, with the loading panel kept
// or hidden meanwhile (a list's answer hides it): the player is told once at the address's own
// deadline and is back in the lobby; nothing is told again when the panel's time would have run.
TEST_F(FishStartUp, AnAddressThatNeverComesIsToldOnceAtItsDeadline) {
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "loading hidden meanwhile" : "loading kept");
        UseEndpointTable();
        {
            std::lock_guard lock(mutex);
            addressAnswers = {};
            addressAnswers.push_back(Silent());
        }
        const size_t asked = RequestsTo("/fish/ip").size();
        Platform::Testing::ToldNotices told;
        connectFails = 0;
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NORMAL);
        ConnectFromTheLobby();
        EXPECT_TRUE(screens->IsLoadingShown());
        ASSERT_TRUE(RunUntilReal([&] { return RequestsTo("/fish/ip").size() > asked; }));
        if (hidden) screens->HiddenLoadingScreen();
        RunFor(GetAipUrlServer::kAddressDeadlineSeconds - 0.5);
        EXPECT_TRUE(told.texts.empty());
        EXPECT_TRUE(GetAipUrlServer::instance().Asking());
        RunFor(1);
        EXPECT_EQ(told.texts, std::vector<std::string>{"me12"});
        EXPECT_FALSE(GetAipUrlServer::instance().Asking());
        EXPECT_FALSE(screens->IsLoadingShown());
        EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::NONE);
        RunFor(10);
        EXPECT_EQ(told.texts, std::vector<std::string>{"me12"});
        EXPECT_EQ(connectFails, 0);
        EXPECT_FALSE(photon->isConnect);
    }
}

// An address whose transport fails is told by its toast, once, and the lobby is back at once.
TEST_F(FishStartUp, AnAddressWhoseTransportFailsIsToldOnceAndGoesBack) {
    UseEndpointTable();
    RivuDazaruApiConfig::Instance().apiUrlConfig->GET_IP_SERVER = "http://127.0.0.1:1/fish/ip";
    Platform::Testing::ToldNotices told;
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NORMAL);
    ConnectFromTheLobby();
    WaitForAnswers();
    EXPECT_EQ(screens->ToastText(), VerrinLocalization::GetTranslationText("NOT_CONNECT_AUTHEN_SERVER"));
    EXPECT_FALSE(screens->IsLoadingShown());
    EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::NONE);
    RunFor(25);
    EXPECT_TRUE(told.texts.empty());
    EXPECT_EQ(connectFails, 0);
}

// The answer of an ask that a later ask replaced is dropped: an empty address of the first ask,
// coming after the second connected, sends nobody back.
TEST_F(FishStartUp, TheAnswerOfAReplacedAddressAskIsDropped) {
    UseEndpointTable();
    std::mutex held;
    std::function<void()> releaseFirst;
    {
        std::lock_guard lock(mutex);
        SandboxAnswer empty = SandboxAnswer::Text(200, R"({"Ip":""})", "application/json");
        empty.hold = [&](std::function<void()> release) {
            std::lock_guard lock(held);
            releaseFirst = std::move(release);
        };
        addressAnswers.push_back(std::move(empty));
    }
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NORMAL);
    ConnectFromTheLobby();
    ASSERT_TRUE(RunUntilReal([&] { return !RequestsTo("/fish/ip").empty(); }));
    GetAipUrlServer::instance().GetUrlServer();  // asked again (a reconnect)
    ASSERT_TRUE(RunUntilReal([&] { return photon->isConnect; }));
    {
        std::lock_guard lock(held);
        ASSERT_TRUE(releaseFirst);
        releaseFirst();
    }
    WaitForAnswers();
    RunFor(0.1);
    EXPECT_EQ(screens->ToastText(), "");
    EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::NORMAL);
    EXPECT_TRUE(photon->isConnect);
}

TEST_F(FishStartUp, TheCurrencyIsAppendedWhateverTheEndpointHolds) {
    UseEndpointTable();
    auto& urls = *RivuDazaruApiConfig::Instance().apiUrlConfig;
    urls.GET_LIST_JACKPOT = http.BaseUrl() + "/fish/jackpot?room=1";
    urls.GET_TOP_WINNER = http.BaseUrl() + "/fish/jackpot";
    int answered = 0;
    FishApi::GetListJackpot([&](const ResponseData& r) { answered += r.data == "[]"; }, 2);
    FishApi::GetRankTopWin([&](const ResponseData& r) { answered += r.data == "[]"; });  // the app core's default
    WaitForAnswers();
    EXPECT_EQ(answered, 2);
    const auto sent = RequestsTo("/fish/jackpot");
    ASSERT_EQ(sent.size(), 2u);
    std::vector<std::string> targets{sent[0].target, sent[1].target};
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/fish/jackpot?currencyId=1", "/fish/jackpot?room=1?currencyId=2"}));
}

TEST_F(FishStartUp, ADropOffersAReconnectAfterASecondWhichAsksForAServerAgain) {
    UseEndpointTable();
    MainPlayerInfo::Instance().jsonStr = R"({"AccountID":1001})";
    ASSERT_TRUE(Connect());
    screens->ShowScreen(SCREEN_CODE::WAITING_ROOM_SCREEN, LOBBY_TYPE::NONE);
    server->Kick(server->Clients().at(0), Platform::Realtime::Link::DisconnectReason::Closed);
    ASSERT_TRUE(RunUntilReal([&] { return !photon->isConnect; }));
    RunFor(0.9);
    EXPECT_EQ(screens->ConfirmText(), "");
    RunFor(0.2);
    ASSERT_NE(screens->ConfirmText().find("CONTENT_DISCONNECT"), std::string::npos) << screens->ConfirmText();

    // Accepted: a second later the game server is asked for afresh, then RECONNECT goes out.
    server->ClearReceived();
    screens->OnConfirm(true);
    EXPECT_TRUE(screens->IsLoadingShown());
    RunFor(0.9);
    WaitForAnswers();
    EXPECT_TRUE(RequestsTo("/fish/ip").empty());
    RunFor(0.2);
    ASSERT_TRUE(RunUntilReal([&] { return !Requests(10).empty(); }));
    ASSERT_EQ(RequestsTo("/fish/ip").size(), 1u);
    const auto reconnects = Requests(10);
    const auto& reconnect = reconnects.at(0);
    EXPECT_TRUE(reconnect.reliable);
    const auto& p = reconnect.request.parameters;
    ASSERT_TRUE(p.Get<int32_t>(1) && p.Get<std::string>(2) && p.Get<int32_t>(3) && p.Get<int32_t>(4) &&
                p.Get<std::string>(5));
    EXPECT_EQ(*p.Get<int32_t>(1), 1);
    EXPECT_EQ(*p.Get<int32_t>(3), 3);
    EXPECT_EQ(*p.Get<int32_t>(4), 1);
    EXPECT_EQ(*p.Get<std::string>(5), R"({"AccountID":1001})");
    EXPECT_FALSE(p.Find(6));  // only the bot build sends key 6
    EXPECT_TRUE(Requests(1).empty());
}

TEST_F(FishStartUp, ADropSeenFromTheLobbyShowsNothing) {
    ASSERT_TRUE(Connect());
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::BATTLE);
    photon->QuitGame();
    ASSERT_TRUE(RunUntilReal([&] { return !photon->isConnect; }));
    RunFor(1.5);
    EXPECT_EQ(screens->ConfirmText(), "");
    EXPECT_TRUE(screens->IsCommandPopupIdle());
    EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::NONE);
}

}  // namespace
