// Whole roads through libcurl to the sandbox: operation rows over the loaded address table, the
// REST routes of a scenario file, and the configuration documents the sandbox serves.

#include <gtest/gtest.h>

#include <filesystem>

#include "ConnectorTestSupport.h"
#include "net/records/AccountModel.h"
#include "net/config/GameConfig.h"
#include "net/config/LoadedConfig.h"
#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Base64.h"
#include "sandbox/http/Scenario.h"

namespace {

using NetTest::ConnectorTest;
using Sandbox::SandboxAnswer;
using Sandbox::SandboxRequest;

// Drives the connector over real HTTP against the sandbox server and checks both what the
// callbacks receive and what the server saw. A scenario file supplies the server's routes, while
// the loaded configuration supplies the addresses that each RestRow looks up through a pointer to
// a DomainConfig member, so a test of working rows needs both. Sends finish later, so each test
// captures flags or text by reference, runs frames until a callback changes them, and then
// inspects the last request. The configuration documents go one step further: fetched, decrypted,
// then parsed.
class RestRoundTripTest : public ConnectorTest {
protected:
    void LoadScenario(const std::string& name) {
        std::string error;
        // A fatal assertion inside a helper returns from the helper alone; the calling test keeps
        // running with whatever routes were loaded.
        ASSERT_TRUE(Sandbox::Scenario::Load(NetTest::SourcePath("sandbox/scenarios/" + name), server, error)) << error;
    }
    // A loaded configuration whose address table points at the sandbox.
    void LoadConfigPointingAtSandbox() {
        // CheckAccountVel is left unset here on purpose: RowWithoutAnAddressFailsInTransport needs
        // a loaded table that lacks that one address.
        auto config = std::make_shared<GameConfig>();
        config->Token = "cfg";
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->GetAccountInfoUrl = Url("/api/Account/GetAccountInfo");
        config->DomainConfig->LoginUrl = Url("/api/account/authenticate");
        LoadedConfig::Set(config);
    }
};

TEST_F(RestRoundTripTest, RowsOfTheScenarioRoutesGetAndPost) {
    LoadScenario("config-rest.json");
    LoadConfigPointingAtSandbox();

    // GET row: checked envelope with an account payload; the answer's cookie is kept.
    const RestRow getAccount{"GetAccountInfo", HttpVerb::Get, &DomainConfig::GetAccountInfoUrl, false,
                             {.guard = AnswerGuard::BodyError, .failureTest = FailureTest::AnyButDone},
                             TransportAction::FailMe11};
    std::optional<AccountModel> account;
    std::string failure;
    connector->Send(getAccount, "?currencyID=1", nullptr,
                    RestAnswer::Checked<AccountModel>(
                        getAccount.answer, [&](const ClientMessage<AccountModel>& m) { account = m.Data; },
                        {}),
                    [&](const std::string& t) { failure = t; });
    // Either outcome ends the wait, so a refused request reports its text at once and does not run
    // into the time limit.
    ASSERT_TRUE(RunUntilReal([&] { return account.has_value() || !failure.empty(); }));
    ASSERT_TRUE(account) << failure;
    // This number is 2^53 + 1, which a double cannot hold: a detour through floating point would
    // give 9007199254740992.
    EXPECT_EQ(account->GoldBalance, 9007199254740993) << "exact through the whole road";
    EXPECT_EQ(account->SecurityStatus, ESecurityType::CONFIRM_TAVLO_AND_MOBILE);
    // Matching at position 0 checks the prefix alone, because the value after _t= is not fixed.
    // The & shows that _t joins a query the caller already began.
    EXPECT_EQ(Last().target.rfind("/api/Account/GetAccountInfo?currencyID=1&_t=", 0), 0u) << Last().target;
    EXPECT_EQ(connector->CookiesSession(), "ASP.NET_SessionId=sandbox-session; path=/; HttpOnly");

    // POST rows: the body decides which route answers; the token goes to the connector.
    const RestRow login{"Login", HttpVerb::Post, &DomainConfig::LoginUrl, true,
                        {.guard = AnswerGuard::BodyError}, TransportAction::FailMe11};
    struct Case {
        const char* user;
        bool ok;
    };
    // The accepted user must come first: the refused one never reaches SetToken, so the check
    // after the loop also shows that a refusal leaves the earlier token in place.
    for (const Case& c : {Case{"tester", true}, Case{"someone", false}}) {
        bool done = false, ok = false;
        BaseConnector::Table body;
        body["UserName"] = c.user;
        body["Password"] = "pw";
        connector->Send(login, "", body,
                        RestAnswer::Checked<AccountModel>(
                            login.answer,
                            [&](const ClientMessage<AccountModel>& m) {
                                connector->SetToken(m.Message);
                                // All three callbacks set done, but only this one sets ok, so the
                                // wait ends on any outcome and ok tells acceptance from refusal.
                                done = ok = true;
                            },
                            [&](const std::string&) { done = true; }),
                        [&](const std::string&) { done = true; });
        ASSERT_TRUE(RunUntilReal([&] { return done; }));
        EXPECT_EQ(ok, c.ok) << c.user;
        // The cookie kept from the GET answer goes back whole, attributes included, on the
        // accepted and the refused login alike.
        EXPECT_EQ(Last().Header("Cookie"), "ASP.NET_SessionId=sandbox-session; path=/; HttpOnly");
    }
    EXPECT_EQ(connector->AuthenToken, "sandbox-bearer");
    // The token shows only on a request made after SetToken, hence one more GET before looking at
    // the Authorization header.
    ASSERT_TRUE(Get(Url("/api/Account/GetAccountInfo")).ok);
    EXPECT_EQ(Last().Header("Authorization"), "Bearer sandbox-bearer");
}

TEST_F(RestRoundTripTest, RowWithoutAnAddressFailsInTransport) {
    LoadConfigPointingAtSandbox();
    const RestRow absent{"CheckAccountVel", HttpVerb::Post, &DomainConfig::CheckAccountVel, true,
                         {.guard = AnswerGuard::BodyError}, TransportAction::FailMe49};
    std::string failure;
    // The acknowledge handler is empty, so only the transport callback can fill failure and end
    // the wait.
    connector->Send(absent, "", nullptr, RestAnswer::Acknowledge({}), [&](const std::string& t) { failure = t; });
    ASSERT_TRUE(RunUntilReal([&] { return !failure.empty(); }));
    EXPECT_EQ(failure, "Payment service unavailable");

    LoadedConfig::Reset();
    // Without clearing, the text of the first failure would satisfy the next wait before the
    // second send had reported anything.
    failure.clear();
    connector->Send(absent, "", nullptr, RestAnswer::Acknowledge({}), [&](const std::string& t) { failure = t; });
    ASSERT_TRUE(RunUntilReal([&] { return !failure.empty(); })) << "no configuration: no address";
}

// The configuration payload: Base64 of the 16-byte nonce, the cipher text and the tag.
std::optional<std::string> Decrypt(std::string body, const std::string& keyBase64) {
    // A quote is not in the Base64 alphabet, so dropping every one lets a body served as a JSON
    // string decode like a bare one.
    std::erase(body, '"');
    auto key = Platform::Crypto::Base64Decode(keyBase64);
    auto payload = Platform::Crypto::Base64Decode(body);
    // 32 bytes are the 16 of the nonce plus 16 for the tag; exactly 32 passes and means an empty
    // cipher text.
    if (!key || !payload || payload->size() < 32) return std::nullopt;
    std::span<const uint8_t> all(*payload);
    // Cipher text and tag travel as one span: a 40-byte payload gives 16 bytes of nonce and 24 of
    // the rest, 8 of them cipher text.
    auto plain = Platform::Crypto::AesGcmDecrypt(*key, all.first(16), {}, all.subspan(16));
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

TEST_F(RestRoundTripTest, SandboxServesTheConfigurationDocuments) {
    const std::string key = Deployment::Current().ConfigKey;
    struct Case {
        const char* scenario;
        bool quoted;
        bool decrypts;
        bool reads;
    };
    // The last two cases fail at different stages: the altered tag stops decryption, while the
    // other document decrypts and is then turned down by the parser.
    for (const Case& c : {Case{"config-good.json", false, true, true}, Case{"config-quoted.json", true, true, true},
                          Case{"config-altered-tag.json", false, false, false},
                          Case{"config-not-config.json", false, true, false}}) {
        // The server lives through the whole loop, so the previous case's routes and recorded
        // requests go before the next scenario loads.
        server.ClearHandlers();
        server.ClearRequests();
        LoadScenario(c.scenario);
        std::string body;
        bool done = false;
        object->GetComponent<BaseConnector>()->StartCoroutine(connector->IEGet(
            Url("/api/config/get?s=2"), false, false,
            [&](const Platform::Http::Response& r) {
                body = r.Text();
                done = true;
            },
            {}));
        ASSERT_TRUE(RunUntilReal([&] { return done; })) << c.scenario;
        EXPECT_FALSE(Last().HasHeader("Client-Token")) << "the configuration fetch goes without it";
        EXPECT_EQ(body.front() == '"' && body.back() == '"', c.quoted) << c.scenario;
        auto plain = Decrypt(body, key);
        ASSERT_EQ(plain.has_value(), c.decrypts) << c.scenario;
        // The assertion above has already established that this case was meant not to decrypt, so
        // there is nothing left to parse.
        if (!plain) continue;
        std::string error;
        auto config = GameConfig::FromJson(*plain, &error);
        ASSERT_EQ(config.has_value(), c.reads) << c.scenario << ": " << error;
        if (config) {
            EXPECT_EQ(config->Token, "sandbox-client-token");
            EXPECT_EQ(config->DomainConfig->ChatHubUrl, "https://chathub.portal.test/chatHub");
        }
    }
}

}  // namespace
