// The hub servers' timing rules on real sockets: a held answer crosses a later push in the frames
// a client reads, a push sent twice arrives twice, a classic hub's late answer lets its push pass,
// and an HTTP answer held until a hub message has gone out (the hub raising the HTTP sandbox's
// mark). The times themselves are the schedule's table test; here only the order on the wire.
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <future>
#include <string>
#include <vector>

#include "platform/crypto/Digest.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/ClassicHubServer.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/HttpForward.h"
#include "sandbox/hubs/TimedSender.h"

namespace Sandbox {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// A WebSocket client on loopback that reads text frames with a deadline (I/O waits only).
class WireClient {
public:
    WireClient(uint16_t port, const std::string& target) {
        asio::ip::tcp::resolver resolver(io_);
        beast::get_lowest_layer(ws_).connect(resolver.resolve("127.0.0.1", std::to_string(port)));
        ws_.handshake("127.0.0.1", target);
    }
    void Send(const std::string& text) { ws_.write(asio::buffer(text)); }
    // Frames until `done` holds for what was read so far, or ten seconds.
    std::vector<std::string> ReadUntil(const std::function<bool(const std::vector<std::string>&)>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done(frames_) && std::chrono::steady_clock::now() < end) {
            beast::flat_buffer buffer;
            bool read = false;
            ws_.async_read(buffer, [&](beast::error_code ec, size_t) {
                read = !ec;
                if (read) frames_.push_back(beast::buffers_to_string(buffer.data()));
            });
            io_.restart();
            io_.run_for(end - std::chrono::steady_clock::now());
            if (!read) break;
        }
        return frames_;
    }

private:
    asio::io_context io_;
    websocket::stream<beast::tcp_stream> ws_{io_};
    std::vector<std::string> frames_;
};

// The SignalR Core records of frames, as (type, target or invocation id) in order, pings left out.
std::vector<std::string> Records(const std::vector<std::string>& frames) {
    std::vector<std::string> out;
    for (const std::string& frame : frames) {
        size_t start = 0;
        for (size_t end; (end = frame.find('\x1e', start)) != std::string::npos; start = end + 1) {
            const Json j = Json::parse(frame.substr(start, end - start), nullptr, false);
            if (!j.is_object() || !j.contains("type")) continue;
            const int type = j["type"].get<int>();
            if (type == 1) out.push_back("push " + j["target"].get<std::string>());
            else if (type == 3) out.push_back("answer " + j["invocationId"].get<std::string>());
        }
    }
    return out;
}

size_t Count(const std::vector<std::string>& records, const std::string& what) {
    return std::count(records.begin(), records.end(), what);
}

// A Core hub client that has shaken hands.
std::unique_ptr<WireClient> Connect(CoreHubServer& hub) {
    auto client = std::make_unique<WireClient>(hub.Port(), "/hub");
    client->Send(std::string("{\"protocol\":\"json\",\"version\":1}\x1e"));
    client->ReadUntil([](const auto& frames) { return !frames.empty(); });
    return client;
}

std::string Invocation(const std::string& id, const std::string& target) {
    return "{\"type\":1,\"invocationId\":\"" + id + "\",\"target\":\"" + target + "\",\"arguments\":[]}\x1e";
}

HubScenario Scenario(const std::string& text) {
    std::string error;
    auto s = HubScenario::Parse(text, &error);
    EXPECT_TRUE(s) << error;
    return s.value_or(HubScenario{});
}

TEST(HubTiming, AHeldAnswerCrossesTheLaterPushesOnTheWire) {
    CoreHubServer hub(Scenario(R"({"methods": [
        {"method": "Roll", "result": 0, "reply": {"after": "result"},
         "push": [{"target": "bets"}, {"target": "result", "delayMs": 30}, {"target": "after", "delayMs": 60}]}]})"));
    auto client = Connect(hub);
    client->Send(Invocation("1", "Roll"));
    const auto records = Records(client->ReadUntil([](const auto& f) { return Records(f).size() >= 4; }));
    EXPECT_EQ(records, (std::vector<std::string>{"push bets", "push result", "answer 1", "push after"}));
}

TEST(HubTiming, APushSentTwiceArrivesTwiceAndADroppedOneNever) {
    CoreHubServer hub(Scenario(R"({"methods": [
        {"method": "Settle", "result": 0,
         "push": [{"target": "lost", "drop": true}, {"target": "settled", "twice": true, "gapMs": 20},
                  {"target": "end", "delayMs": 40}]}]})"));
    auto client = Connect(hub);
    client->Send(Invocation("7", "Settle"));
    const auto records = Records(client->ReadUntil([](const auto& f) { return Count(Records(f), "push end") > 0; }));
    EXPECT_EQ(records, (std::vector<std::string>{"answer 7", "push settled", "push settled", "push end"}));
}

TEST(HubTiming, SettlingLetsGoOfWhatIsHeldAndTheHubTellsWhatItMade) {
    // The end of a perturbed road: an answer held for a push that never comes goes when the hub
    // settles; the hub names each message it made (the sweep's list of kinds).
    std::mutex lock;
    std::vector<std::string> made;
    CoreHubOptions options;
    options.noteMessage = [&](const std::string& path, bool answer, const std::string& name) {
        std::lock_guard hold(lock);
        made.push_back(path + (answer ? " answer " : " push ") + name);
    };
    CoreHubServer hub(Scenario(R"({"methods": [
        {"method": "Bet", "result": 0, "reply": {"after": "never"}, "push": [{"target": "bets"}]}]})"),
                      options);
    auto client = Connect(hub);
    client->Send(Invocation("3", "Bet"));
    EXPECT_EQ(Records(client->ReadUntil([](const auto& f) { return Records(f).size() >= 1; })),
              (std::vector<std::string>{"push bets"}));
    hub.Settle();
    EXPECT_EQ(Records(client->ReadUntil([](const auto& f) { return Records(f).size() >= 2; })),
              (std::vector<std::string>{"push bets", "answer 3"}));
    std::lock_guard hold(lock);
    EXPECT_EQ(made, (std::vector<std::string>{"/hub answer Bet", "/hub push bets"}));
}

TEST(HubTiming, AClassicHubsLateAnswerLetsItsPushPass) {
    ClassicHubServer hub(Scenario(R"({"hub": "gameHub", "methods": [
        {"method": "Bet", "result": 5, "reply": {"delayMs": 40}, "push": [{"target": "betPlaced"}]}]})"));
    // The classic handshake: negotiate, connect the socket, start.
    auto negotiate = HttpExchange("http://127.0.0.1:" + std::to_string(hub.Port()), "GET",
                                  "/signalr/negotiate?clientProtocol=1.5&connectionData=%5B%7B%22name%22%3A%22gameHub%22%7D%5D",
                                  {}, {});
    ASSERT_TRUE(negotiate);
    const std::string token = Json::parse(negotiate->body)["ConnectionToken"].get<std::string>();
    std::string escaped;
    for (char c : token) escaped += c == '+' ? std::string("%2B") : c == '/' ? std::string("%2F") : std::string(1, c);
    WireClient client(hub.Port(), "/signalr/connect?transport=webSockets&connectionToken=" + escaped);
    client.ReadUntil([](const auto& f) { return !f.empty(); });
    ASSERT_TRUE(HttpExchange("http://127.0.0.1:" + std::to_string(hub.Port()), "GET",
                             "/signalr/start?transport=webSockets&connectionToken=" + escaped, {}, {}));
    client.Send(R"({"H":"gameHub","M":"Bet","A":[1],"I":0})");
    const auto frames = client.ReadUntil([](const auto& f) {
        return std::any_of(f.begin(), f.end(), [](const std::string& s) { return s.find("\"I\":\"0\"") != std::string::npos; });
    });
    std::vector<std::string> order;
    for (const std::string& f : frames) {
        if (f.find("betPlaced") != std::string::npos) order.push_back("push");
        if (f.find("\"I\":\"0\"") != std::string::npos) order.push_back("answer");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"push", "answer"}));
}

TEST(HubTiming, AnHttpAnswerWaitsUntilTheHubMessageThatSetsItsMarkHasGoneOut) {
    HttpSandbox http;
    std::string error;
    ASSERT_TRUE(Scenario::LoadText(R"({"routes": [
        {"path": "/api/history", "answer": {"body": {"rows": 1}, "after": "rolled"}},
        {"path": "/api/other", "answer": {"body": "free"}}]})",
                                   ".", http, error))
        << error;
    ASSERT_TRUE(http.Start());
    CoreHubOptions options;
    options.raiseMark = HttpMarkRaiser(http.BaseUrl());
    CoreHubServer hub(Scenario(R"({"methods": [
        {"method": "Roll", "result": 0, "push": [{"target": "result", "delayMs": 20, "sets": "rolled"}]}]})"),
                      options);
    auto history = std::async(std::launch::async, [&] { return HttpExchange(http.BaseUrl(), "GET", "/api/history", {}, {}); });
    // Held: other requests are answered meanwhile, this one is not.
    auto other = HttpExchange(http.BaseUrl(), "GET", "/api/other", {}, {});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->body, "free");
    while (http.RequestCount() < 2) std::this_thread::yield();
    EXPECT_EQ(history.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    auto client = Connect(hub);
    client->Send(Invocation("1", "Roll"));
    const auto records = Records(client->ReadUntil([](const auto& f) { return Count(Records(f), "push result") > 0; }));
    ASSERT_EQ(Count(records, "push result"), 1u);
    const auto answer = history.get();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"({"rows":1})");
    // The mark, once raised, holds for later requests too.
    EXPECT_EQ(HttpExchange(http.BaseUrl(), "GET", "/api/history", {}, {})->body, R"({"rows":1})");
}

// The identity service with one account (1000 gold, 50 coin) that a hub keeps its books on,
// signed in so its balances can be read.
struct BookedAccount {
    HttpSandbox http;
    std::string token;

    bool Start() {
        std::string error;
        if (!Scenario::LoadText(R"({"identity": {"users": [{"username": "tester", "password": "secret",
            "account": {"AccountID": 1001, "Nickname": "Tester", "GoldBalance": 1000, "CoinBalance": 50}}]}})",
                                ".", http, error) ||
            !http.Start())
            return false;
        const auto signIn = HttpExchange(http.BaseUrl(), "POST", "/api/account/authenticate", {{"content-type", "application/json"}},
                                         nlohmann::json{{"Username", "tester"}, {"Password", "secret"},
                                                        {"Md5Password", Platform::Crypto::Md5Hex("secret")}}.dump());
        if (!signIn) return false;
        token = nlohmann::json::parse(signIn->body).value("m", std::string());
        return true;
    }
    CoreHubOptions Options() const {
        CoreHubOptions options;
        options.keepBooks = HttpBooksKeeper(http.BaseUrl());
        return options;
    }
    std::pair<int64_t, int64_t> Balances() const {
        const auto info = HttpExchange(http.BaseUrl(), "GET", "/api/Account/GetAccountInfo", {{"authorization", "Bearer " + token}}, {});
        const nlohmann::json d = nlohmann::json::parse(info ? info->body : "{}").value("d", nlohmann::json::object());
        return {d.value("GoldBalance", int64_t{-1}), d.value("CoinBalance", int64_t{-1})};
    }
};

TEST(HubTiming, TheAccountAnswersTheBooksOfWhatTheHubStakedAndPaidWhateverReachedThePlayer) {
    BookedAccount account;
    ASSERT_TRUE(account.Start());
    // A stake taken with the call, its prize paid with a result that never reaches the player; the
    // prize push of a player who did not stake pays nothing.
    CoreHubServer hub(Scenario(R"({"methods": [
        {"method": "Bet", "result": 0, "books": {"AccountID": 1001, "GoldBalance": -200},
         "push": [{"target": "result", "drop": true, "books": {"AccountID": 1001, "GoldBalance": 500, "ifCalled": "bet"}},
                  {"target": "end", "delayMs": 20}]},
        {"method": "Look", "result": 0,
         "push": [{"target": "prize", "books": {"AccountID": 1001, "CoinBalance": 7, "ifCalled": "Bet"}}]}]})"),
                      account.Options());
    auto balances = [&] { return account.Balances(); };
    auto stranger = Connect(hub);
    stranger->Send(Invocation("1", "Look"));
    stranger->ReadUntil([](const auto& f) { return Count(Records(f), "push prize") > 0; });
    EXPECT_EQ(balances(), (std::pair<int64_t, int64_t>{1000, 50}));
    auto player = Connect(hub);
    player->Send(Invocation("2", "Bet"));
    const auto records = Records(player->ReadUntil([](const auto& f) { return Count(Records(f), "push end") > 0; }));
    EXPECT_EQ(Count(records, "push result"), 0u);
    player->Send(Invocation("3", "Look"));
    player->ReadUntil([](const auto& f) { return Count(Records(f), "push prize") > 0; });
    EXPECT_EQ(balances(), (std::pair<int64_t, int64_t>{1300, 57}));
}

// A round's pushes are scheduled when it begins; a player who stakes during it gets its result
// and is paid its prize, whatever its timing rule does to the result (decided at its due time).
TEST(HubTiming, APlayerWhoStakesAfterTheRoundBeganIsPaidItsPrize) {
    struct Row {
        const char* name;
        const char* timing;  // the prize's own timing keys
        size_t prizes;       // prize pushes that reach the player
    } rows[] = {
        {"written", "", 1},
        {"dropped", R"(, "drop": true)", 0},
    };
    for (const Row& row : rows) {
        BookedAccount account;
        ASSERT_TRUE(account.Start()) << row.name;
        // The stake comes well within the round's first push's delay (on loopback, milliseconds).
        CoreHubServer hub(Scenario(std::string(R"({"methods": [
            {"method": "Join", "result": 0, "loop": {"periodMs": 60000, "push": [
                {"target": "prize", "delayMs": 1500, "ifCalled": "Bet",
                 "books": {"AccountID": 1001, "GoldBalance": 500, "ifCalled": "Bet"})") +
                                   row.timing + R"(},
                {"target": "end", "delayMs": 1600}]}},
            {"method": "Bet", "result": 0, "books": {"AccountID": 1001, "GoldBalance": -200}}]})"),
                          account.Options());
        auto player = Connect(hub);
        player->Send(Invocation("1", "Join"));
        player->Send(Invocation("2", "Bet"));
        const auto records = Records(player->ReadUntil([](const auto& f) { return Count(Records(f), "push end") > 0; }));
        EXPECT_EQ(Count(records, "push prize"), row.prizes) << row.name;
        EXPECT_EQ(account.Balances().first, 1300) << row.name;
    }
}

}  // namespace
}  // namespace Sandbox
