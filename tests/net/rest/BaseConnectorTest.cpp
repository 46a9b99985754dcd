// The REST client base against a sandbox server on loopback: common headers and their order, the
// cache-busting key, the session cookie, JSON bodies, what counts as success, request timing and
// the remote log.

#include <gtest/gtest.h>

#include "ConnectorTestSupport.h"
#include "net/config/LoadedConfig.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/core/Log.h"

namespace {

using NetTest::ConnectorTest;
using NetTest::Delivery;
using Sandbox::SandboxAnswer;
using Sandbox::SandboxRequest;

class BaseConnectorTest : public ConnectorTest {
protected:
    // The base SetUp comes first because the route and the deployment entry below use the server
    // it prepares.
    void SetUp() override {
        ConnectorTest::SetUp();
        server.AddRoute("*", "/echo*", [](const SandboxRequest&) { return SandboxAnswer::Text(200, "ok"); });
        // The sandbox stands for one of the portal's own services (credentials go only there).
        Deployment deployment = Deployment::Current();
        deployment.ConfigBaseAddresses.push_back(server.BaseUrl());
        // Current() is copied into a local, so the added address takes effect only once the
        // changed copy is installed.
        Deployment::Install(deployment);
    }
};

// The headers this client sets, in the order they went out (the HTTP library adds others).
std::vector<std::pair<std::string, std::string>> OwnHeaders(const SandboxRequest& r) {
    // The names are in lower case because they are compared with a lowered copy of each received
    // name.
    static const std::vector<std::string> own = {"content-type",    "client-version", "client-model",
                                                 "client-name",     "client-deviceid", "client-token",
                                                 "client-ostype",   "authorization"};
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, value] : r.headers) {
        std::string lower = name;
        // tolower is undefined for negative values, hence the step through unsigned char.
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The name goes out as it was received, not lowered, so a comparison with the expected
        // list also checks its spelling, such as "Content-type" with a small t.
        if (std::find(own.begin(), own.end(), lower) != own.end()) out.emplace_back(name, value);
    }
    return out;
}

TEST_F(BaseConnectorTest, CommonHeadersInOrderWithTokenAndClientToken) {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    const Headers common = {{"Content-type", "application/json"},
                            {"Client-Version", "1.0.12"},
                            {"Client-Model", "Pixel 7"},
                            {"Client-Name", "Tester phone"},
                            {"Client-DeviceID", "device-123"}};
    // Builds the expected list by position: Client-Token sits between the device ID and
    // Client-OSType, and Authorization comes last. An absent value leaves its header out
    // altogether instead of sending it empty.
    auto with = [&](std::optional<std::string> clientToken, std::optional<std::string> bearer) {
        Headers h = common;
        if (clientToken) h.emplace_back("Client-Token", *clientToken);
        h.emplace_back("Client-OSType", "ANDROID");
        if (bearer) h.emplace_back("Authorization", "Bearer " + *bearer);
        return h;
    };
    auto configWithToken = [](std::optional<std::string> token) {
        auto c = std::make_shared<GameConfig>();
        c->Token = std::move(token);
        return c;
    };
    // The client token is the MD5 of the configuration's token followed directly by the device ID.
    // A configuration without a token still yields one, from the device ID alone.
    const std::string md5Token = Platform::Crypto::Md5Hex("cfg-token" + std::string("device-123"));
    const std::string md5DeviceOnly = Platform::Crypto::Md5Hex(std::string("device-123"));
    ASSERT_EQ(md5Token.size(), 32u);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        Headers expected;
    };
    // The cases build on each other and must stay in this order: the connector and the loaded
    // configuration keep their state from one to the next. The token-less configuration of the
    // third case is why the later ones all expect md5DeviceOnly, and "bearer-1" lasts until the
    // logout case clears it.
    const Case cases[] = {
        {"before a configuration is loaded", [] {}, with(std::nullopt, std::nullopt)},
        {"configuration loaded", [&] { LoadedConfig::Set(configWithToken("cfg-token")); }, with(md5Token, std::nullopt)},
        {"configuration without a token", [&] { LoadedConfig::Set(configWithToken(std::nullopt)); },
         with(md5DeviceOnly, std::nullopt)},
        {"signed in", [&] { connector->SetToken(std::string("bearer-1")); }, with(md5DeviceOnly, "bearer-1")},
        {"an empty token keeps the previous one", [&] { connector->SetToken(std::string()); },
         with(md5DeviceOnly, "bearer-1")},
        {"an absent token keeps the previous one", [&] { connector->SetToken(std::nullopt); },
         with(md5DeviceOnly, "bearer-1")},
        {"after logout", [&] { connector->AuthenToken = ""; }, with(md5DeviceOnly, std::nullopt)},
    };
    for (const auto& c : cases) {
        c.arrange();
        ASSERT_TRUE(Get(Url("/echo")).ok) << c.what;
        EXPECT_EQ(OwnHeaders(Last()), c.expected) << c.what;
        ASSERT_TRUE(Post(Url("/echo"), nullptr).ok) << c.what;
        EXPECT_EQ(OwnHeaders(Last()), c.expected) << c.what << " (POST)";
    }
}

TEST_F(BaseConnectorTest, EveryGetCarriesTheCacheBustingKey) {
    struct Case {
        std::string path;
        std::string prefix;
    };
    // The key is joined with ? when the address has no query yet and with & when it has one, so
    // "/echo?a=1" becomes "/echo?a=1&_t=" plus the ticks.
    for (const Case& c : {Case{"/echo", "/echo?_t="}, Case{"/echo?a=1", "/echo?a=1&_t="},
                          Case{"/echo/api/config/get?s=2", "/echo/api/config/get?s=2&_t="}}) {
        // Reading the clock on both sides of the request gives a closed range for the key without
        // having to fake the time.
        const int64_t before = BaseConnector::LocalTicksNow();
        ASSERT_TRUE(Get(Url(c.path)).ok);
        const int64_t after = BaseConnector::LocalTicksNow();
        const std::string target = Last().target;
        // rfind from position 0 is a "starts with" check. It is fatal because the substr and stoll
        // below rely on the prefix being there.
        ASSERT_EQ(target.rfind(c.prefix, 0), 0u) << target;
        const int64_t ticks = std::stoll(target.substr(c.prefix.size()));
        EXPECT_GE(ticks, before);
        EXPECT_LE(ticks, after);
    }
    // Ticks count 100 ns since year 1: any time after 2020 is above 637134336000000000.
    EXPECT_GT(BaseConnector::LocalTicksNow(), 637134336000000000);

    ASSERT_TRUE(Post(Url("/echo?a=1"), nullptr).ok);
    EXPECT_EQ(Last().target, "/echo?a=1") << "POSTs get no key";

    ASSERT_TRUE(Get("  " + Url("/echo") + " \n").ok) << "white space around the address is removed";
    EXPECT_EQ(BaseConnector::AppendCacheBuster("http://h/x", 5), "http://h/x?_t=5");
    // A bare ? is enough to choose &, even when the query has a key without a value.
    EXPECT_EQ(BaseConnector::AppendCacheBuster("http://h/x?y", 5), "http://h/x?y&_t=5");
}

TEST_F(BaseConnectorTest, SessionCookieIsKeptReplacedAndNeverChangedByAFailure) {
    // Makes a route handler that gives a fixed answer. The handler runs long after this helper has
    // returned, so it captures the status, body and headers by value.
    auto answer = [](int status, std::string body, std::vector<std::pair<std::string, std::string>> headers) {
        return [=](const SandboxRequest&) {
            SandboxAnswer a = SandboxAnswer::Text(status, body);
            for (const auto& h : headers) a.headers.push_back(h);
            return a;
        };
    };
    server.AddRoute("GET", "/first", answer(200, "x", {{"Set-Cookie", "sid=one; path=/"}}));
    server.AddRoute("GET", "/plain", answer(200, "x", {}));
    // Status 200, yet a GET with an empty body counts as failed, so "sid=bad" must not replace the
    // kept cookie.
    server.AddRoute("GET", "/empty", answer(200, "", {{"Set-Cookie", "sid=bad"}}));
    // Checks two rules at once: the header name matches in any case, and of two Set-Cookie headers
    // the first one is kept, so "other=3" is dropped.
    server.AddRoute("GET", "/second", answer(500, "x", {{"SET-COOKIE", "sid=two"}, {"Set-Cookie", "other=3"}}));
    server.AddRoute("POST", "/post", answer(200, "", {{"Set-Cookie", "post = from post ; path=/a"}}));
    auto cookieSent = [&] { return Last().Header("Cookie"); };

    EXPECT_FALSE(connector->CookiesSession());
    ASSERT_TRUE(Get(Url("/first")).ok);
    EXPECT_EQ(cookieSent(), "") << "no cookie before one is kept";
    EXPECT_EQ(connector->CookiesSession(), "sid=one; path=/");

    ASSERT_TRUE(Get(Url("/plain")).ok);
    EXPECT_EQ(cookieSent(), "sid=one; path=/") << "replayed whole: name, then everything after the first =";
    EXPECT_EQ(connector->CookiesSession(), "sid=one; path=/") << "an answer without Set-Cookie keeps it";

    // Two kinds of failure follow, an answer without a body and a connection that is refused.
    // Neither may touch the cookie.
    EXPECT_TRUE(Get(Url("/empty")).failed);
    EXPECT_EQ(connector->CookiesSession(), "sid=one; path=/") << "a failed request never changes it";
    EXPECT_TRUE(Get("http://127.0.0.1:1/refused").failed);
    EXPECT_EQ(connector->CookiesSession(), "sid=one; path=/");

    ASSERT_TRUE(Get(Url("/second")).ok) << "status 500 with a body is a success";
    EXPECT_EQ(connector->CookiesSession(), "sid=two") << "the first Set-Cookie of a later answer replaces it";

    // An empty body is fine for a POST, so unlike the GET on "/empty" this answer counts and its
    // cookie is kept.
    ASSERT_TRUE(Post(Url("/post"), nullptr).ok);
    EXPECT_EQ(cookieSent(), "sid=two");
    // The cookie is stored exactly as received; trimming happens only when it is sent. "post "
    // becomes "post" and " from post ; path=/a" loses its leading space, while the space before
    // the semicolon stays because it lies inside the value.
    EXPECT_EQ(connector->CookiesSession(), "post = from post ; path=/a");
    ASSERT_TRUE(Get(Url("/plain")).ok);
    EXPECT_EQ(cookieSent(), "post=from post ; path=/a") << "name and value trimmed";
}

TEST_F(BaseConnectorTest, TokenAndCookieGoOnlyToThePortalsOwnServices) {
    // Another host: a partner site on a second server (another port is another origin).
    Sandbox::HttpSandbox partner;
    ASSERT_TRUE(partner.Start());
    partner.AddRoute("*", "/*", [](const SandboxRequest&) {
        SandboxAnswer a = SandboxAnswer::Text(200, "partner");
        a.headers.emplace_back("Set-Cookie", "sid=partner");
        return a;
    });
    server.AddRoute("GET", "/login", [](const SandboxRequest&) {
        SandboxAnswer a = SandboxAnswer::Text(200, "x");
        a.headers.emplace_back("Set-Cookie", "sid=portal");
        return a;
    });
    // Both credentials must exist before the partner is called, otherwise the empty headers
    // checked below would prove nothing.
    connector->SetToken("portal-token");
    ASSERT_TRUE(Get(Url("/login")).ok);
    ASSERT_EQ(connector->CookiesSession(), "sid=portal");

    // Last() looks at the fixture's own server, so requests to the partner have to be read from
    // the partner's list.
    auto lastAt = [](const Sandbox::HttpSandbox& s) { return s.Requests().back(); };
    ASSERT_TRUE(Get(partner.BaseUrl() + "/order").ok);
    // The partner's address is not in ConfigBaseAddresses, so the request goes out without the
    // credentials. The same test applies to the answer: its "sid=partner" must not overwrite the
    // portal's cookie.
    EXPECT_EQ(lastAt(partner).Header("Authorization"), "");
    EXPECT_EQ(lastAt(partner).Header("Cookie"), "");
    EXPECT_EQ(connector->CookiesSession(), "sid=portal") << "a partner's Set-Cookie is not kept";
    ASSERT_TRUE(Post(partner.BaseUrl() + "/order", nullptr).ok);
    EXPECT_EQ(lastAt(partner).Header("Authorization"), "");
    EXPECT_EQ(lastAt(partner).Header("Cookie"), "");
    EXPECT_EQ(connector->CookiesSession(), "sid=portal");

    // The portal's own service still gets both.
    ASSERT_TRUE(Get(Url("/echo")).ok);
    EXPECT_EQ(Last().Header("Authorization"), "Bearer portal-token");
    EXPECT_EQ(Last().Header("Cookie"), "sid=portal");
    partner.Stop();
}

TEST(OwnServices, OriginsCompareSchemeHostAndPort) {
    // The path and query do not count and the host is compared without regard to case. A missing
    // port stands for the scheme's default, so https and https with :443 are equal, and wss counts
    // as https. A host that merely begins with the portal's name is another origin.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"https://id.portal.test/api/x?y=1", "https://ID.portal.test", true},
                 {"https://id.portal.test", "https://id.portal.test:443/", true},
                 {"http://id.portal.test", "https://id.portal.test", false},
                 {"https://id.portal.test", "https://id.portal.test:8443", false},
                 {"wss://hub.portal.test/chat", "https://hub.portal.test", true},
                 {"https://id.portal.test.evil.test", "https://id.portal.test", false},
                 {"http://[::1]:8080/a", "http://[::1]:8080", true},
                 {"no scheme", "no scheme", false}};
    for (const auto& c : cases) {
        const std::string a = BaseConnector::OriginOf(c.a), b = BaseConnector::OriginOf(c.b);
        // An address without a scheme has an empty origin. Two empty origins are equal as strings,
        // so the emptiness check is needed to keep "no scheme" from matching itself.
        EXPECT_EQ(!a.empty() && a == b, c.same) << c.a << " vs " << c.b;
    }
}

TEST_F(BaseConnectorTest, CookieWithoutAUsableNameIsNotSent) {
    server.AddRoute("GET", "/odd", [](const SandboxRequest&) {
        SandboxAnswer a = SandboxAnswer::Text(200, "x");
        a.headers.emplace_back("Set-Cookie", "no-equals-sign");
        return a;
    });
    ASSERT_TRUE(Get(Url("/odd")).ok);
    // The value is kept as it came; that it holds no name is noticed only when the next request
    // would send it. The header is then left out and the request itself goes on.
    EXPECT_EQ(connector->CookiesSession(), "no-equals-sign");
    ASSERT_TRUE(Get(Url("/echo")).ok) << "the request still goes out";
    EXPECT_FALSE(Last().HasHeader("Cookie"));
}

TEST_F(BaseConnectorTest, WhatCountsAsSuccess) {
    // The handler takes its status and body from the query, so each case below describes its own
    // answer.
    server.AddRoute("*", "/status*", [](const SandboxRequest& r) {
        return SandboxAnswer::Text(std::stoi(r.QueryValue("code")), r.QueryValue("body"));
    });
    struct Case {
        bool post;
        std::string query;
        bool ok;
        const char* logged;  // start of the error line, or nullptr
    };
    // The status never decides: 500 and 404 with a body succeed. What matters is the body, and
    // only for a GET. The same empty 200 fails a GET and passes a POST.
    const Case cases[] = {
        {false, "?code=500&body=err", true, nullptr},
        {false, "?code=404&body=nf", true, nullptr},
        {false, "?code=200&body=", false, "Request Error:Finished - "},
        {true, "?code=200&body=", true, nullptr},
        {true, "?code=500&body=", true, nullptr},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the lines of an earlier one from satisfying or
        // spoiling its checks.
        Platform::LogCapture log;
        const std::string url = Url("/status" + c.query);
        const Delivery d = c.post ? Post(url, nullptr) : Get(url);
        EXPECT_EQ(d.ok, c.ok) << c.query;
        EXPECT_EQ(d.failed, !c.ok) << c.query;
        if (c.logged) {
            // The logged address is the one that was sent, cache key included. The query is
            // already there, so the key follows an &.
            const std::string line = std::string(c.logged) + url + "&_t=";
            EXPECT_TRUE(log.Contains(line)) << log.Joined();
        } else {
            EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u) << log.Joined();
        }
    }
    // A POST answered with an empty body reaches the success callback with an empty text.
    const Delivery empty = Post(Url("/status?code=200&body="), nullptr);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.text, "");

    // Nothing listens on port 1, so the connection itself fails. Here GET and POST behave alike:
    // both fail, and the logged state is "Error" where an empty GET answer gave "Finished".
    for (bool post : {false, true}) {
        Platform::LogCapture log;
        const Delivery d = post ? Post("http://127.0.0.1:1/down", nullptr) : Get("http://127.0.0.1:1/down");
        EXPECT_TRUE(d.failed);
        // The space after the POST address shows that the address ends there, with no cache key
        // added.
        EXPECT_TRUE(log.Contains(post ? "Request Error:Error - http://127.0.0.1:1/down " : "Request Error:Error - http://127.0.0.1:1/down?_t="))
            << log.Joined();
        EXPECT_TRUE(log.Contains("(Failed to connect")) << "the transport's own reason\n" << log.Joined();
    }
    {
        Platform::LogCapture log;
        // An empty GET answer is a failure whatever its status, and the status appears in the
        // line, so a server error can be told from an empty 200.
        Get(Url("/status?code=503&body="));
        EXPECT_TRUE(log.Contains(" (HTTP 503)")) << log.Joined();
    }
    // Neither callback is needed.
    connector->GET(Url("/echo"), false);
    connector->POST("not an address", nullptr, false);
    EXPECT_TRUE(RunUntilReal([&] { return Http().InFlight() == 0 && server.RequestCount() > 0; }));
}

TEST_F(BaseConnectorTest, BodiesArePureAsciiJsonWithExactIntegers) {
    BaseConnector::Table table;
    table["Name"] = "Tiến Lên \"x\" \\ /\n\t\r\b\f\x01";
    // This is 2^53 + 1, the first whole number a double cannot hold. Any detour through floating
    // point would send 9007199254740992, which for an amount of money is a wrong value.
    table["Amount"] = int64_t{9007199254740993};
    table["Max"] = INT64_MAX;
    table["Neg"] = int64_t{-9007199254740993};
    // Above the signed 64-bit range, so it would turn negative if the encoder treated all integers
    // as signed.
    table["Big"] = UINT64_MAX;
    table["Rate"] = 1.5;
    table["On"] = true;
    table["None"] = nullptr;
    table["Bytes"] = {1, 2, 255};
    // Added last and expected last: the table keeps insertion order, where a sorted one would put
    // "A" first.
    table["A"] = "first added last";
    ASSERT_TRUE(Post(Url("/echo"), table).ok);
    const std::string expected =
        R"({"Name":"Ti\u1ebfn L\u00ean \"x\" \\ /\n\t\r\b\f\u0001","Amount":9007199254740993,)"
        R"("Max":9223372036854775807,"Neg":-9007199254740993,"Big":18446744073709551615,"Rate":1.5,)"
        R"("On":true,"None":null,"Bytes":[1,2,255],"A":"first added last"})";
    EXPECT_EQ(Last().body, expected);
    // The loop variable is unsigned on purpose. With a signed char a byte of 0x80 or more would be
    // negative and pass the check.
    for (unsigned char c : Last().body) EXPECT_LT(c, 0x80);
    // The encoder called directly must give the same text as the body that went over the wire.
    EXPECT_EQ(BaseConnector::DefaultEncoder(table), expected);

    // No table and an empty table are different bodies: the first is the JSON word null, the
    // second {}.
    ASSERT_TRUE(Post(Url("/echo"), nullptr).ok);
    EXPECT_EQ(Last().body, "null") << "no table at all";
    ASSERT_TRUE(Post(Url("/echo"), BaseConnector::Table::object()).ok);
    EXPECT_EQ(Last().body, "{}");
    EXPECT_EQ(Last().Header("Content-Type"), "application/json");
}

TEST_F(BaseConnectorTest, RequestGoesOutOnTheFrameAfterTheCall) {
    Delivery d;
    connector->GET(Url("/echo"), true, OkInto(d), FailInto(d));
    // The call only prepares the request and the next frame sends it. Tests that sign out or
    // destroy the owner right after a call therefore run Step() first, to have the request really
    // under way.
    EXPECT_EQ(Http().InFlight(), 0u) << "headers prepared, nothing sent yet";
    Step();
    EXPECT_EQ(Http().InFlight(), 1u);
    ASSERT_TRUE(RunUntilReal([&] { return d.Done(); }));
    EXPECT_TRUE(d.ok);
}

TEST_F(BaseConnectorTest, NoCallbackAfterTheOwnerIsDestroyed) {
    server.AddRoute("GET", "/slow", [](const SandboxRequest&) {
        SandboxAnswer a = SandboxAnswer::Text(200, "late");
        a.delaySeconds = 0.2;
        return a;
    });
    Delivery d;
    connector->GET(Url("/slow"), true, OkInto(d), FailInto(d));
    // Without this frame the request would not have left yet, and destroying the owner would only
    // cancel something unsent.
    Step();
    Platform::Destroy(object);
    // Waiting for the server to have seen the request proves that it was sent; an empty in-flight
    // list proves that the transport is done with it.
    ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() == 1 && Http().InFlight() == 0; }));
    // A further half second gives a late callback the chance to show up before its absence is
    // checked.
    RunFor(0.5);
    EXPECT_FALSE(d.Done());
}

TEST_F(BaseConnectorTest, RemoteLogCarriesNeitherCookieNorTokenNorItsAddressInLogs) {
    server.AddRoute("GET", "/login", [](const SandboxRequest&) {
        SandboxAnswer a = SandboxAnswer::Text(200, "x");
        a.headers.emplace_back("Set-Cookie", "sid=secret-session");
        return a;
    });
    // The login puts a cookie in place and the next line a token, so there is something the remote
    // log could carry.
    ASSERT_TRUE(Get(Url("/login")).ok);
    connector->SetToken(std::string("secret-bearer"));

    connector->SendLog(Url("/echo/log?text=player%20line"));
    // The remote log has no callback to wait for, so the server's count is used: one request for
    // the login and one for the log.
    ASSERT_TRUE(RunUntilReal([&] { return server.RequestCount() == 2; }));
    const SandboxRequest r = Last();
    EXPECT_EQ(r.target.rfind("/echo/log?text=player%20line&_t=", 0), 0u) << r.target;
    EXPECT_FALSE(r.HasHeader("Cookie"));
    EXPECT_FALSE(r.HasHeader("Authorization"));
    EXPECT_EQ(r.Header("Client-DeviceID"), "device-123");

    // A request of the operations still carries both.
    ASSERT_TRUE(Get(Url("/echo")).ok);
    EXPECT_EQ(Last().Header("Cookie"), "sid=secret-session");
    EXPECT_EQ(Last().Header("Authorization"), "Bearer secret-bearer");

    Platform::LogCapture log;
    // A refused connection makes the client report the failure in the local log. That line must
    // not contain the address, because the player's own words are in its query.
    connector->SendLog("http://127.0.0.1:1/log?text=private%20words");
    ASSERT_TRUE(RunUntilReal([&] { return log.Count(Platform::LogLevel::Error) > 0; }));
    EXPECT_FALSE(log.Contains("private")) << log.Joined();
    EXPECT_FALSE(log.Contains("secret"));
    // The connector's description of itself must not show the token or the cookie either.
    EXPECT_EQ(connector->Describe().find("secret"), std::string::npos);
}

}  // namespace
