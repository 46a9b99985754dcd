// The form-post client: URL-encoded fields in order, answers within the 10 s deadline (error
// statuses included) and a request that outlives it.

#include <gtest/gtest.h>

#include "net/rest/AuthenConnector.h"
#include "net/rest/AuthenModel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"

namespace {

using Sandbox::SandboxAnswer;
using Sandbox::SandboxRequest;

// Both callbacks write into this fixture, so oks + fails > 0 tells a test that its request has
// ended, whichever way it went.
class AuthenConnectorTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test uses the connector
        // while it is still null.
        ASSERT_TRUE(server.Start());
        connector = Platform::GameObject::Create("Authen")->AddComponent<AuthenConnector>();
    }
    Sandbox::HttpSandbox server;
    AuthenConnector* connector = nullptr;
    int oks = 0, fails = 0;
    long status = 0;
    std::string body;
    AuthenConnector::SuccessCallback Ok() {
        return [this](const Platform::Http::Response& r) {
            ++oks;
            status = r.status;
            body = r.Text();
        };
    }
    AuthenConnector::FailCallback Fail() {
        return [this] { ++fails; };
    }
};

TEST_F(AuthenConnectorTest, PostsTheFormAndDeliversAnErrorStatusAsAnAnswer) {
    server.AddRoute("POST", "/auth", [](const SandboxRequest&) { return SandboxAnswer::Text(500, R"({"c":-99,"p":[]})"); });
    Platform::LogCapture log;
    // Each field covers one encoding rule. The space turns into + and í into its two UTF-8 bytes,
    // %C3%AD. The & and = inside a value turn into %26 and %3D, or they would read as field
    // separators. An empty value still sends "z=".
    connector->POST(server.BaseUrl() + "/auth", {{"user name", "Tí"}, {"pass", "a&b=c"}, {"z", ""}}, true, Ok(), Fail());
    ASSERT_TRUE(RunUntilReal([&] { return oks + fails > 0; }));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(status, 500);
    EXPECT_TRUE(log.Contains("HTTP 500 " + server.BaseUrl() + "/auth")) << log.Joined();

    const SandboxRequest r = server.Requests().back();
    EXPECT_EQ(r.body, "user+name=T%C3%AD&pass=a%26b%3Dc&z=");
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(r.HasHeader("Client-DeviceID")) << "none of the REST client's headers";

    // The text kept by Ok() is the untouched answer: "c" is read into Code and "p" into Pars, even
    // though the status was 500.
    auto model = Platform::Json::Read<AuthenModel>(body);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Code, -99);
    EXPECT_TRUE(model->Pars.empty());
}

TEST_F(AuthenConnectorTest, AnswerWithinTheDeadlineWithoutErrorLogsNothing) {
    server.AddRoute("POST", "/auth", [](const SandboxRequest&) { return SandboxAnswer::Text(200, R"({"c":0})"); });
    Platform::LogCapture log;
    connector->POST(server.BaseUrl() + "/auth", {{"a", "1"}}, false, Ok(), Fail());
    ASSERT_TRUE(RunUntilReal([&] { return oks + fails > 0; }));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u);
}

TEST_F(AuthenConnectorTest, NoAnswerWithinTenSecondsFailsAndReleasesTheRequest) {
    server.AddRoute("POST", "/never", [](const SandboxRequest&) {
        SandboxAnswer a;
        a.neverAnswer = true;
        return a;
    });
    connector->POST(server.BaseUrl() + "/never", {{"a", "1"}}, false, Ok(), Fail());
    // The request has to reach the server before the clock moves, otherwise the deadline below
    // would be measured on a request that never left.
    ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() == 1; }));  // the clock stands still meanwhile
    RunFor(9.9, 0.05);
    EXPECT_EQ(fails, 0) << "still within the deadline";
    // 9.9 s plus 0.2 s makes 10.1 s, so the 10 s deadline falls inside this short run and the
    // failure is pinned to it within two tenths of a second.
    RunFor(0.2, 0.05);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(engine.Service<Platform::Http::HttpClient>().InFlight(), 0u) << "released at once";
    // Two more minutes on the clock would show a second delivery, for example a late failure on
    // top of the one already counted.
    RunFor(120, 1);
    EXPECT_EQ(oks + fails, 1) << "nothing is delivered later";
}

TEST_F(AuthenConnectorTest, ModelConstructorsAndClearWWW) {
    const AuthenModel code(7);
    EXPECT_EQ(code.Code, 7);
    // A JSON null is an element like any other: it counts in the size and is written as [null]
    // rather than dropped.
    const AuthenModel both(3, {Platform::Json::Raw::Null()});
    EXPECT_EQ(both.Pars.size(), 1u);
    EXPECT_EQ(Platform::Json::Write(both), R"({"c":3,"p":[null]})");
    AuthenConnector::WebRequest none;
    AuthenConnector::ClearWWW(none);  // nothing for none
    EXPECT_FALSE(none);
}

}  // namespace
