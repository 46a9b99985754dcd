// The game's REST operations against the sandbox HTTP server: addresses and queries, the empty
// answer mark, the jackpot call before the endpoint table, and the captcha's kept values.
#include <gtest/gtest.h>

#include <algorithm>

#include "fish_b/logic/Darorud2Api.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "net/rest/BaseConnector.h"
#include "platform/engine/core/GameObject.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/EngineTest.h"

namespace Vantora {
namespace {

// A 1 x 1 PNG.
const char* kPixel = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

// Runs the static Darorud2Api calls over HTTP against a local sandbox server. The fixture starts
// the server, puts a connector and the address holder on one game object, and hands the connector
// to the API. A test then loads a scenario of routes and answers, calls LoadTable to point the API
// at the server, and waits with RunUntilReal until the callbacks have come. The connector is
// shared static state, so each fixture sets it and clears it again.
class RestTest : public Platform::Testing::EngineTest {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // start is only recorded here.
    RestTest() {
        EXPECT_TRUE(server.Start());
        auto* go = Platform::GameObject::Create("Vantora");
        Darorud2Api::SetConnector(go->AddComponent<BaseConnector>());
        holder = go->AddComponent<Darorud2ApiConfig>();
        Step();
    }
    // The API's static pointer is cleared first, so it does not keep pointing at this test's
    // connector after the fixture is gone.
    ~RestTest() override {
        Darorud2Api::SetConnector(nullptr);
        server.Stop();
    }
    // Kept out of the constructor so that a test can first call the API while the holder has no
    // table.
    void LoadTable() {
        const std::string base = server.BaseUrl();
        APIUrlConfig table;
        // Only the first entry names std::pair; the braced ones after it take its type, so every
        // member listed must have the same type as GetUserPlayHistory.
        for (auto [member, path] : {std::pair{&APIUrlConfig::GetUserPlayHistory, "/play"},
                                    {&APIUrlConfig::GetUserCashIn, "/in"},
                                    {&APIUrlConfig::GetUserCashOut, "/out"},
                                    {&APIUrlConfig::GetTopRankingUrl, "/topjackpot"},
                                    {&APIUrlConfig::GetTopInterestRanking, "/topwin"},
                                    {&APIUrlConfig::GetJackpotValue, "/jackpot"},
                                    {&APIUrlConfig::GetCaptCha, "/captcha"},
                                    {&APIUrlConfig::ValidateCaptCha, "/verify"}})
            table.*member = base + path;
        holder->ApiUrlConfig = table;
    }
    Sandbox::HttpSandbox server;
    Darorud2ApiConfig* holder;
};

TEST_F(RestTest, AddressesQueriesAndTheEmptyAnswerMark) {
    bool called = false;
    // With no table loaded the callback runs inside the call itself and gets a null pointer, so a
    // caller must check it before reading the answer.
    Darorud2Api::GetJackpotValue([&](const ResponseData* r) {
        called = true;
        EXPECT_EQ(r, nullptr);
    });
    EXPECT_TRUE(called);  // at once, nothing sent
    EXPECT_TRUE(server.Requests().empty());

    std::string error;
    // The jackpot has its own route with an empty body and status 500; the wildcard gives the
    // other five calls "[]", which is a body with text in it and so not an empty answer.
    ASSERT_TRUE(Sandbox::Scenario::LoadText(R"({"routes": [
        {"method": "POST", "path": "/jackpot", "answer": {"status": 500, "body": ""}},
        {"method": "POST", "path": "*", "answer": {"status": 200, "body": "[]"}}]})",
                                            ".", server, error))
        << error;
    LoadTable();
    std::vector<ResponseData> answers;
    const auto keep = [&](const ResponseData& r) { answers.push_back(r); };
    Darorud2Api::GetHistoryGameDarorud2(keep);
    Darorud2Api::GetHistoryCashInDarorud2(keep);
    Darorud2Api::GetHistoryCashOutDarorud2(keep);
    Darorud2Api::GetTopJackpotDarorud2(keep);
    Darorud2Api::GetTopWinDarorud2(keep);
    Darorud2Api::GetJackpotValue([&](const ResponseData* r) { answers.push_back(*r); });
    // Five lists and the jackpot make six. The callbacks write to locals of this test, so it has
    // to wait for all of them.
    ASSERT_TRUE(RunUntilReal([&] { return answers.size() == 6; }));
    std::vector<std::string> asked;
    for (const auto& r : server.Requests()) asked.push_back(r.path + (r.query.empty() ? "" : "?" + r.query));
    // The requests may arrive in any order, so both sides are compared in alphabetical order. Of
    // the six, only /topwin goes without a currencyId.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"/in?currencyId=1", "/jackpot?currencyId=1", "/out?currencyId=1",
                                               "/play?currencyId=1", "/topjackpot?currencyId=1", "/topwin"}));
    for (const auto& a : answers) {
        if (a.data.empty()) {  // the jackpot's empty answer, whatever its HTTP status
            EXPECT_EQ(a.errorCode, ResponseData::kNoData);
            // The server's 500 is not passed on: an empty body leaves the status at 0 and is told
            // apart by errorCode alone.
            EXPECT_EQ(a.statusCodeSardane, 0);
        } else {
            EXPECT_EQ(a.statusCodeSardane, 200);
        }
    }
}

// Fetches two captchas with different values, then checks that the verification sends those of the
// second and none of the first.
TEST_F(RestTest, ACaptchaCheckCarriesTheLastFetchsValues) {
    std::string error;
    // Starting from a std::string makes each + join text; a literal and kPixel are both plain
    // pointers and could not be added. Each body holds the token, the picture, the MD5 and the
    // time, in that order.
    const std::string captcha = std::string(R"({"routes": [
        {"method": "GET", "path": "/captcha", "match": {"query": {"n": "1"}}, "answer": {"status": 200,
         "body": ["t1", ")") + kPixel + R"(", "m1", "time1"]}},
        {"method": "GET", "path": "/captcha", "answer": {"status": 200, "body": ["t2", ")" + kPixel +
                                 R"(", "m2", "time2"]}},
        {"method": "POST", "path": "/verify", "answer": {"status": 200, "body": "{}"}}]})";
    ASSERT_TRUE(Sandbox::Scenario::LoadText(captcha, ".", server, error)) << error;
    LoadTable();
    int pictures = 0;
    // The query picks the first route, which answers with t1; the address without it, set further
    // down, falls to the second route and t2.
    holder->ApiUrlConfig->GetCaptCha = server.BaseUrl() + "/captcha?n=1";
    Darorud2Api::GetPelumoCaptcha([&](const Platform::Picture&) { ++pictures; });
    // Waiting for the first picture before asking again fixes the order, so t2 is sure to be the
    // last fetch.
    ASSERT_TRUE(RunUntilReal([&] { return pictures == 1; }));
    holder->ApiUrlConfig->GetCaptCha = server.BaseUrl() + "/captcha";
    Darorud2Api::GetPelumoCaptcha([&](const Platform::Picture&) { ++pictures; });
    ASSERT_TRUE(RunUntilReal([&] { return pictures == 2; }));
    EXPECT_EQ(Darorud2Api::CurrentCaptcha().token, "t2");
    bool answered = false;
    Darorud2Api::PelumoVerifyCaptcha("4821", [&](const ResponseData&) { answered = true; });
    ASSERT_TRUE(RunUntilReal([&] { return answered; }));
    const auto requests = server.Requests();
    // The check was sent last, so it is the last request. Only the text comes from the caller; the
    // token, time and MD5 are the ones kept from the second fetch.
    EXPECT_EQ(requests.back().body, R"({"Verify":"t2","Text":"4821","Time":"time2","CaptchaMd5":"m2"})");
}

}  // namespace
}  // namespace Vantora
