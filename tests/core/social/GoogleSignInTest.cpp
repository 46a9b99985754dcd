// The whole Google sign-in against the sandbox provider: the web view follows the provider's pages,
// the code is exchanged with PKCE, the user info is read, and only a redirect of this attempt to
// the configured address is ever exchanged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/social/GoogleAuthenManager.h"
#include "net/config/Deployment.h"
#include "net/config/LoadedConfig.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Screen.h"
#include "platform/webview/WebAddress.h"
#include "platform/webview/WebCookieJar.h"
#include "platform/webview/WebView.h"
#include "sandbox/auth/AuthorizationServer.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"

using Behaviour = Sandbox::AuthorizationServer::Behaviour;
using Platform::WebView;

namespace {

// Drives complete sign-ins over HTTP against a local provider. The fixture points the deployment's
// endpoints at the sandbox server, and LoginGoogle opens the static _webView, which follows the
// provider's pages until a redirect brings a code back. The token and user info requests follow,
// and the result reaches the fixture through the manager's events. The provider records what it
// was asked, so the tests can compare both ends. Logins, messages and the provider's records add
// up over the attempts of one test, so the checks either count them or clear them.
constexpr const char* ClientId = "123456789012-sandbox.apps.googleusercontent.com";
constexpr const char* ClientSecret = "GOCSPX-sandbox_Secret-24";

class GoogleSignInTest : public Platform::Testing::EngineTest {
protected:
    // The server has to run first, since the redirect and the three endpoints are built from its
    // base address. The provider gets the same client id, secret and redirect as the deployment,
    // so an unchanged attempt is granted.
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        redirect = server.BaseUrl() + "/api/openid/googlelogincallbackmobile";
        provider = std::make_unique<Sandbox::AuthorizationServer>(ClientId, ClientSecret, redirect);
        provider->Install(server);

        Deployment d;
        d.GoogleClientId = ClientId;
        d.GoogleClientSecret = ClientSecret;
        d.GoogleRedirectUri = redirect;
        d.GoogleAuthorizationEndpoint = server.BaseUrl() + Sandbox::AuthorizationServer::AuthorizePath;
        d.GoogleTokenEndpoint = server.BaseUrl() + Sandbox::AuthorizationServer::TokenPath;
        d.GoogleUserInfoEndpoint = server.BaseUrl() + Sandbox::AuthorizationServer::UserInfoPath;
        Deployment::Install(d);

        manager = Platform::GameObject::Create("GameManager")->AddComponent<GoogleAuthenManager>();
        manager->OnLoginByGoogle.Subscribe([this](std::string id, std::string token) { logins.push_back({id, token}); });
        manager->OnShowMessage.Subscribe([this](std::string text, float s) { messages.push_back({text, s}); });
        manager->OnHideLoading.Subscribe([this] { ++hides; });
        manager->OnShowLoading.Subscribe([this](float seconds) { return Spinner(seconds); });
    }
    // Deployment and LoadedConfig outlive the fixture, so without the resets the next test would
    // inherit this one's endpoints and user agent.
    void TearDown() override {
        Deployment::Reset();
        LoadedConfig::Reset();
    }

    // OnShowLoading wants a routine back. This one notes the requested time and finishes without
    // waiting, so a test sees the argument but no delay.
    Platform::Routine Spinner(float seconds) {
        spinnerSeconds = seconds;
        co_return;
    }

    // Members are destroyed in reverse order, so the server outlives the provider installed on it.
    Sandbox::HttpSandbox server;
    std::unique_ptr<Sandbox::AuthorizationServer> provider;
    std::string redirect;
    GoogleAuthenManager* manager = nullptr;
    std::vector<std::pair<std::string, std::string>> logins;
    std::vector<std::pair<std::string, float>> messages;
    int hides = 0;
    float spinnerSeconds = 0;
};

TEST_F(GoogleSignInTest, SignsInWithPkceAndReportsTheSubjectAndToken) {
    // Opened before the login so that the secrets check at the end covers the whole attempt.
    Platform::LogCapture log;
    manager->LoginGoogle();
    EXPECT_TRUE(manager->IsInitWebview);
    EXPECT_FLOAT_EQ(spinnerSeconds, 3.0f);
    // Good only while the attempt runs: the view is gone once the login has been reported, so it
    // is examined before any frames are run.
    WebView* view = GoogleAuthenManager::_webView.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject()->Name(), "WebView");
    EXPECT_FALSE(view->IsVisible()) << "hidden until a page has loaded";
    EXPECT_FALSE(view->BackButtonEnabled());
    EXPECT_EQ(view->Frame(), Platform::Rect(0, 0, static_cast<float>(Platform::Screen::Width()),
                                             static_cast<float>(Platform::Screen::Height())));

    ASSERT_TRUE(RunUntilReal([&] { return !logins.empty(); }));
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].first, Sandbox::AuthorizationServer::Account().sub);
    ASSERT_EQ(provider->IssuedTokens().size(), 1u);
    EXPECT_EQ(logins[0].second, provider->IssuedTokens()[0]);
    EXPECT_FALSE(manager->IsInitWebview);
    EXPECT_FALSE(GoogleAuthenManager::_webView.IsAlive());
    EXPECT_GE(hides, 1);
    EXPECT_TRUE(messages.empty());

    // The authorisation page was asked with a 43-character state and S256 challenge; the token
    // request carried the verifier whose digest is that challenge, and every setting.
    auto attempts = provider->Attempts();
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].state.size(), 43u);
    EXPECT_EQ(attempts[0].challenge.size(), 43u);
    auto tokens = provider->TokenRequests();
    ASSERT_EQ(tokens.size(), 1u);
    const auto& t = tokens[0];
    EXPECT_TRUE(t.granted);
    EXPECT_EQ(t.contentType, "application/x-www-form-urlencoded");
    std::vector<std::string> names;
    for (const auto& [k, v] : t.fields) names.push_back(k);
    const std::vector<std::string> order = {"code", "redirect_uri", "client_id", "code_verifier",
                                            "client_secret", "scope", "grant_type"};
    // The names are compared as a sequence, so an added, missing or moved form field fails.
    EXPECT_EQ(names, order);
    EXPECT_EQ(t.Field("code"), attempts[0].code) << "the code's escapes were decoded once, by the provider";
    EXPECT_EQ(t.Field("redirect_uri"), redirect);
    EXPECT_EQ(t.Field("scope"), "email");
    EXPECT_EQ(t.Field("grant_type"), "authorization_code");
    const std::string verifier = t.Field("code_verifier");
    EXPECT_EQ(verifier.size(), 43u);
    // The provider saw the challenge with the first page and the verifier only with the code;
    // hashing the verifier must give that challenge.
    EXPECT_EQ(Platform::Crypto::Base64UrlEncode(*Platform::Crypto::Sha256(verifier)), attempts[0].challenge);
    EXPECT_EQ(provider->UserInfoRequests(), 1u);

    // Nothing secret reached the log.
    for (const std::string& secret : {std::string(ClientSecret), verifier, attempts[0].code, logins[0].second})
        EXPECT_FALSE(log.Contains(secret)) << "a secret was logged";
}

TEST_F(GoogleSignInTest, EachAttemptHasItsOwnStateAndVerifierAndStartsWithoutCookies) {
    for (int i = 0; i < 2; ++i) {
        manager->LoginGoogle();
        // The first login stays in the list, so the second round waits for two entries.
        ASSERT_TRUE(RunUntilReal([&] { return logins.size() == static_cast<size_t>(i + 1); }));
    }
    auto attempts = provider->Attempts();
    ASSERT_EQ(attempts.size(), 2u);
    EXPECT_NE(attempts[0].state, attempts[1].state);
    EXPECT_NE(attempts[0].challenge, attempts[1].challenge);
    auto tokens = provider->TokenRequests();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_NE(tokens[0].Field("code_verifier"), tokens[1].Field("code_verifier"));

    // The cookie is planted by hand and the jar is checked before another frame runs, so
    // LoginGoogle itself must empty it.
    engine.Service<Platform::WebCookieJar>().SetFromHeader(*Platform::WebAddress::Parse(server.BaseUrl()), "OLD=1; Path=/");
    manager->LoginGoogle();
    EXPECT_EQ(engine.Service<Platform::WebCookieJar>().Count(), 0u) << "an attempt starts without stored cookies";
}

// One manager goes through four answers that must not lead to a token request. A refusal or a
// wrong state ends the attempt by itself. A look-alike redirect or a code on another page is just
// displayed, and the attempt lasts until CloseWebView.
TEST_F(GoogleSignInTest, AnswersThatAreNotThisAttemptsRedirectAreNeverExchanged) {
    struct Case {
        Behaviour behaviour;
        bool viewStaysOpen;  // the page is simply shown; nothing is exchanged
    };
    const Case cases[] = {
        {Behaviour::Refuse, false},
        {Behaviour::WrongState, false},
        {Behaviour::LookAlikeRedirect, true},
        {Behaviour::CodeOnOtherPage, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        provider->SetBehaviour(c.behaviour);
        // Reset so that the check below sees this round's hide and not an earlier one's.
        hides = 0;
        manager->LoginGoogle();
        if (c.viewStaysOpen) {
            ASSERT_TRUE(RunUntilReal([&] {
                WebView* v = GoogleAuthenManager::_webView.Get();
                return v && v->IsVisible();
            }));
            // Gives a wrongly started exchange time to reach the provider before the view is
            // closed.
            RunFor(0.2);
            EXPECT_TRUE(manager->IsInitWebview);
            manager->CloseWebView();  // the back key
        } else {
            ASSERT_TRUE(RunUntilReal([&] { return !manager->IsInitWebview; }));
        }
        RunFor(0.2);
        EXPECT_FALSE(GoogleAuthenManager::_webView.IsAlive());
        EXPECT_GE(hides, 1) << "the spinner is hidden";
    }
    // One check after the loop covers all four rounds, as these lists are not cleared in between.
    EXPECT_TRUE(provider->TokenRequests().empty());
    EXPECT_TRUE(logins.empty());
    EXPECT_TRUE(messages.empty()) << "refusals end quietly";
}

TEST_F(GoogleSignInTest, FailedRequestsShowTheirErrorAndEndTheAttempt) {
    // Valid JSON but no token: the manager still asks for the user info, and the 401 of that
    // request is what the player is shown.
    server.AddRoute("POST", "/token/no-access-token",
                    [](const Sandbox::SandboxRequest&) { return Sandbox::SandboxAnswer::Text(200, R"({"token_type":"Bearer"})"); });
    // An answer that cannot be parsed ends the attempt without a message.
    server.AddRoute("POST", "/token/not-json",
                    [](const Sandbox::SandboxRequest&) { return Sandbox::SandboxAnswer::Text(200, "<html>oops"); });
    struct Case {
        std::string tokenPath;
        std::string secret;
        std::string message;  // empty: none
    };
    const Case cases[] = {
        {Sandbox::AuthorizationServer::TokenPath, "wrong-secret", "Error:HTTP/1.1 400 Bad Request"},
        {"/token/no-access-token", ClientSecret, "Có lỗi xảy ra :HTTP/1.1 401 Unauthorized"},
        {"/token/not-json", ClientSecret, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tokenPath);
        // Path and secret are both set in each round, so the wrong secret does not carry over.
        // Installing between logins takes effect because the manager reads the settings anew for
        // each attempt.
        Deployment d = Deployment::Current();
        d.GoogleTokenEndpoint = server.BaseUrl() + c.tokenPath;
        d.GoogleClientSecret = c.secret;
        Deployment::Install(d);
        messages.clear();
        size_t before = server.RequestCount();
        manager->LoginGoogle();
        // authorise, consent, (redirect page), token and maybe user info
        ASSERT_TRUE(RunUntilReal([&] {
            // The silent case has no message to wait for, so the request count is what shows that
            // its token request was made.
            return !manager->IsInitWebview && server.RequestCount() >= before + 3 && (c.message.empty() || !messages.empty());
        }));
        // Extra frames, so that a second message or a late login would still be caught.
        RunFor(0.3);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].first, c.message);
            EXPECT_FLOAT_EQ(messages[0].second, 3.0f);
        }
        EXPECT_FALSE(GoogleAuthenManager::_webView.IsAlive());
    }
    EXPECT_TRUE(logins.empty());
}

TEST_F(GoogleSignInTest, APageErrorHidesTheViewUntilTheBackKeyClosesIt) {
    // Starting and then stopping a second server yields an address where nothing listens, so the
    // page load fails without relying on a fixed port.
    Sandbox::HttpSandbox closed;
    ASSERT_TRUE(closed.Start());
    Deployment d = Deployment::Current();
    d.GoogleAuthorizationEndpoint = closed.BaseUrl() + "/o/oauth2/v2/auth";
    closed.Stop();
    Deployment::Install(d);

    auto config = std::make_shared<GameConfig>();
    config->UserAgent = "PortalAgent/2";
    // Set before the login, because the view already carries this user agent when LoginGoogle
    // returns.
    LoadedConfig::Set(config);

    Platform::LogCapture log;
    manager->LoginGoogle();
    WebView* view = GoogleAuthenManager::_webView.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->UserAgent(), "PortalAgent/2");
    ASSERT_TRUE(RunUntilReal([&] { return log.Contains("Something wrong in webview loading: "); }));
    RunFor(0.2);
    EXPECT_TRUE(manager->IsInitWebview) << "the attempt is neither closed nor reported";
    ASSERT_TRUE(GoogleAuthenManager::_webView.IsAlive());
    // The raw pointer can still be used here because the handle was just found alive.
    EXPECT_FALSE(view->IsVisible());
    // A page error leaves the spinner alone; the single hide counted below comes from closing the
    // view.
    EXPECT_EQ(hides, 0);

    manager->CloseWebView();
    // The view's object is checked after one more frame, which lets its removal complete.
    Step();
    EXPECT_FALSE(manager->IsInitWebview);
    EXPECT_FALSE(GoogleAuthenManager::_webView.IsAlive());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(engine.Find("WebView"), nullptr);
}

}  // namespace
