/*
 * Drives the connector's sign-in, registration, profile and payment calls against a sandbox server
 * and checks what they leave behind. An answer's "c" code decides the outcome, which shows in
 * three places: the connector's own token, captcha and login flag, the calls recorded by the host,
 * and those recorded by the screens. Texts such as "me-1005" are the recorded message for that
 * code. Requests leave on the frame after the call and are answered over real I/O, so the tests
 * wait for a visible effect before they check. A test that needs a request under way before it
 * signs out runs a frame first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SignInFixture.h"
#include "platform/crypto/Digest.h"

namespace NetTest {
namespace {

using Strings = std::vector<std::string>;

class ConnectorSignInTest : public SignInFixture {
protected:
    // With captcha set, the service refuses a sign-in that brings no captcha. The balance is 2^53
    // + 1, which a double would round, so it also shows that amounts are read as exact integers.
    Sandbox::IdentityService::User Tester(bool captcha = false) {
        Sandbox::IdentityService::User u;
        u.password = "secret";
        u.captcha = captcha;
        u.account = {{"AccountID", 1001}, {"Nickname", "Tester"}, {"GoldBalance", 9007199254740993}};
        return u;
    }
    // Waits until `done` holds, with real I/O.
    bool Until(const std::function<bool()>& done) { return RunUntilReal(done); }
    // Looks for an exact entry anywhere in the recorded list. It says nothing about order or
    // repetition, and entries from before the last clear() still count.
    bool HostSaw(const std::string& call) const {
        return std::find(host->calls.begin(), host->calls.end(), call) != host->calls.end();
    }
};

TEST_F(ConnectorSignInTest, MapLoginResultBranches) {
    ServeIdentity();  // the captcha fetched for the captcha codes
    struct Case {
        const char* answer;
        Strings hostCalls;
        Strings screenCalls;
        std::string token;  // after the handling ("old" unchanged)
        bool isLogin;
        std::optional<std::string> captcha;  // right after the handling
    };
    // Code 0 needs an account in "d"; the token in "m" is optional and the old one stays without
    // it. Code 2 asks for a one-time password, with the name taken from "p" or left empty, and
    // code 3 opens the nickname form. Of the refusals, -1005 and -1012 also use up the captcha,
    // while -1006 leaves it alone. Only the unreadable answer leaves IsLogin as it was.
    const Case cases[] = {
        {R"({"c":0,"m":"tok","p":["voice-1"],"d":{"AccountID":7}})", {"account", "loginok"}, {"voice:voice-1"}, "tok",
         true, "cap-1"},
        {R"({"c":0,"d":{"AccountID":7}})", {"account", "loginok"}, {}, "old", true, "cap-1"},
        // Code 0 without an account is no sign-in: refused as an unreadable answer is.
        {R"({"c":0,"m":"tok"})", {"fail:Connection failed"}, {}, "old", false, "cap-1"},
        {R"({"c":2,"p":["alice"]})", {"fail:me2", "otp:alice"}, {}, "old", false, "cap-1"},
        {R"({"c":2})", {"fail:me2", "otp:"}, {}, "old", false, "cap-1"},
        {R"({"c":3})", {"fail:me3"}, {"nickname"}, "old", false, "cap-1"},
        {R"({"c":-1006,"m":"refused"})", {"fail:me-1006"}, {}, "old", false, "cap-1"},
        {R"({"c":-1005})", {"fail:me-1005"}, {}, "old", false, ""},
        {R"({"c":-1012})", {"fail:me-1012"}, {}, "old", false, ""},
        // The wait ends with the unreadable answer: the spinner goes, the toast says why.
        {"<html>Bad gateway</html>", {"hide", "toast:Connection failed"}, {}, "old", true, "cap-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Known values are set before each case, so that "left alone" can be told from "cleared"
        // afterwards.
        connector->AuthenToken = "old";
        connector->IsLogin = true;
        connector->_captcha = "cap-1";
        host->calls.clear();
        screens->calls.clear();
        // Must be empty again, or the wait further down would be satisfied by the picture of an
        // earlier case.
        screens->captcha.reset();
        // The answer text is handed in directly, without a request, so the effects can be checked
        // on return. A replacement captcha is still on its way then, which is why _captcha is
        // expected to be empty first.
        connector->MapLoginResult(c.answer);
        EXPECT_EQ(host->calls, c.hostCalls);
        EXPECT_EQ(screens->calls, c.screenCalls);
        EXPECT_EQ(connector->AuthenToken, c.token);
        EXPECT_EQ(connector->IsLogin, c.isLogin);
        EXPECT_EQ(connector->_captcha, c.captcha);
        // Comparing an optional with "" is true only when it holds an empty string; one that holds
        // nothing would not match.
        if (c.captcha == "") {
            // A new captcha is fetched and shown on the login form.
            ASSERT_TRUE(Until([&] { return screens->captcha.has_value(); }));
            EXPECT_EQ(screens->captcha->Width(), 86);  // the sandbox's captcha picture
            EXPECT_EQ(screens->captcha->Height(), 30);
            EXPECT_EQ(connector->_captcha, identity->LastCaptchaToken());
        }
    }
}

TEST_F(ConnectorSignInTest, PasswordSignInRefreshAndSignOut) {
    identity->AddUser("tester", Tester());
    ServeIdentity();
    connector->Login("tester", "secret", "");
    ASSERT_TRUE(Until([&] { return HostSaw("loginok"); }));
    // The password is sent both plain and as its MD5. Verify is null because no captcha token is
    // held yet, while Captcha is the empty text that was passed in.
    const auto login = LastBody("/api/account/authenticate");
    EXPECT_EQ(login.dump(), R"({"Username":"tester","Password":"secret","Md5Password":")" +
                                Platform::Crypto::Md5Hex("secret") + R"(","OTP":null,"Verify":null,"Captcha":""})");
    ASSERT_TRUE(connector->AuthenToken);
    // A copy is needed: the refresh replaces the connector's token, and the checks after the
    // sign-out still ask about this first one.
    const std::string first = *connector->AuthenToken;
    EXPECT_TRUE(identity->TokenValid(first));
    EXPECT_TRUE(connector->CookiesSession());
    ASSERT_TRUE(host->account);
    EXPECT_EQ(host->account->GoldBalance, 9007199254740993);

    // The account fetch with the bearer token.
    bool fetched = false;
    host->calls.clear();
    // The currency given here travels in the query as currencyID. The host gets the new account
    // first and the update notice after it.
    connector->GetAccountInfo(2, [&] { fetched = true; });
    ASSERT_TRUE(Until([&] { return fetched; }));
    EXPECT_EQ(host->calls, (Strings{"account", "update"}));
    EXPECT_EQ(server.Requests().back().QueryValue("currencyID"), "2");

    // The refresh renews the token.
    std::optional<bool> refreshed;
    connector->CheckAuthencation([&](bool ok) { refreshed = ok; });
    ASSERT_TRUE(Until([&] { return refreshed.has_value(); }));
    EXPECT_TRUE(*refreshed);
    // A refresh stores a new token instead of extending the old one, so the value has to differ
    // and be valid at the service.
    EXPECT_NE(*connector->AuthenToken, first);
    EXPECT_TRUE(identity->TokenValid(*connector->AuthenToken));

    // Sign-out: the request carries the session, then nothing of it stays here.
    host->calls.clear();
    screens->calls.clear();
    // The local state is cleared within the call, without waiting for the answer. The token
    // becomes an empty string rather than absent.
    connector->Logout();
    EXPECT_EQ(connector->AuthenToken, "");
    EXPECT_FALSE(connector->CookiesSession());
    EXPECT_FALSE(connector->IsLogin);
    EXPECT_EQ(host->calls, Strings{"logout"});
    EXPECT_EQ(screens->calls, Strings{"voice:"});
    // The sign-out is complete only when the service has dropped the token and the logout is the
    // last request seen.
    ASSERT_TRUE(Until([&] { return !identity->TokenValid(first) && server.Requests().back().path == "/api/Account/logout"; }));
    // The cookie is already gone from the connector, yet this request still has it: its headers
    // were prepared before the state was cleared.
    EXPECT_NE(server.Requests().back().Header("Cookie").find("ASP.NET_SessionId="), std::string::npos);

    // A refresh now has neither token nor session: refused.
    refreshed.reset();
    connector->CheckAuthencation([&](bool ok) { refreshed = ok; });
    ASSERT_TRUE(Until([&] { return refreshed.has_value(); }));
    EXPECT_FALSE(*refreshed);
    EXPECT_FALSE(server.Requests().back().HasHeader("Authorization"));
    EXPECT_FALSE(server.Requests().back().HasHeader("Cookie"));
    EXPECT_EQ(connector->AuthenToken, "");
}

TEST_F(ConnectorSignInTest, RequestsCarryTheirExactBodies) {
    // One refusal for every address is enough, since this part looks at what was sent and not at
    // what comes back.
    server.AddRoute("*", "/api/*", [](const Sandbox::SandboxRequest&) {
        return Sandbox::SandboxAnswer::Text(200, R"({"c":-99})", "application/json");
    });
    // The stored captcha token ends up in the registration's Verify field, and the text the player
    // typed, "4821", in Captcha.
    connector->_captcha = "cap-7";
    connector->LoginOtp("123456", "2", {});
    connector->LoginByFb(FBLoginResult(true, "fb-1", "fb-token"));
    connector->LoginByGoogle("g-1", "g-token");
    connector->Register("newbie", "pw", "4821");
    connector->UpdateNickname("Newbie", {}, {});
    connector->UpdateAvatar("12", {}, {});
    ASSERT_TRUE(WaitForRequests(6));
    struct Body {
        const char* path;
        const char* body;
    };
    // The dumped text is compared, so the order and spelling of the keys count too. The two mobile
    // sign-ins differ here: one sends "SourceID", the other "sourceId".
    for (const Body& b : {Body{"/api/account/AuthenOTP", R"({"Otp":"123456","OtpType":"2"})"},
                          Body{"/api/mobile/facebooklogin",
                               R"({"accesstoken":"fb-token","fbId":"fb-1","serviceId":100000,"SourceID":1})"},
                          Body{"/api/mobile/googlelogin",
                               R"({"accesstoken":"g-token","googleId":"g-1","serviceId":100000,"sourceId":1})"},
                          Body{"/api/Account/register",
                               R"({"userName":"newbie","Password":"pw","Verify":"cap-7","Captcha":"4821"})"},
                          Body{"/api/Account/UpdateNickName", R"({"nickname":"Newbie"})"},
                          Body{"/api/Account/UpdateAvatar", R"({"Avatar":"12"})"}})
        EXPECT_EQ(LastBody(b.path).dump(), b.body) << b.path;

    // A captcha fetched for a payment form: the address as given, the token handed over too.
    server.ClearHandlers();
    ServeIdentity();
    std::optional<std::string> token;
    connector->GetCaptchaPaymentAndAccount(server.BaseUrl() + "/api/profileCaptcha/Get?length=4", false,
                                           [&](const Platform::Picture& image, const std::string& t) {
                                               EXPECT_EQ(image.Height(), 30);  // the sandbox's captcha
                                               token = t;
                                           });
    ASSERT_TRUE(Until([&] { return token.has_value(); }));
    EXPECT_EQ(*token, identity->LastCaptchaToken());
    // The callback's token is stored in the connector as well, so a captcha fetched for a payment
    // form takes the place of the one held for signing in.
    EXPECT_EQ(connector->_captcha, *token);
    EXPECT_EQ(server.Requests().back().QueryValue("length"), "4");
}

TEST_F(ConnectorSignInTest, CaptchaRequiredThenAccepted) {
    identity->AddUser("tester", Tester(true));
    identity->SetCaptchaText("4821");
    ServeIdentity();
    connector->Login("tester", "secret", "");
    // Nobody asks for the captcha here: the refusal with -1005 makes the connector fetch one and
    // show it.
    ASSERT_TRUE(Until([&] { return screens->captcha.has_value(); }));
    EXPECT_EQ(host->calls, Strings{"fail:me-1005"});
    EXPECT_EQ(screens->calls, Strings{"captcha"});
    // The first attempt had no token to send, so Verify is null. The second attempt below sends
    // the token of the fetched captcha along with the typed text.
    EXPECT_EQ(LastBody("/api/account/authenticate")["Verify"], nullptr);
    const std::string token = identity->LastCaptchaToken();
    EXPECT_EQ(connector->_captcha, token);

    connector->Login("tester", "secret", "4821");
    ASSERT_TRUE(Until([&] { return HostSaw("loginok"); }));
    EXPECT_EQ(LastBody("/api/account/authenticate")["Verify"], token);
    EXPECT_EQ(LastBody("/api/account/authenticate")["Captcha"], "4821");
}

TEST_F(ConnectorSignInTest, AnswersToRequestsBeforeASignOutStoreNothing) {
    // The delays set the order of events: the refresh and the account answer after 0.3 s, well
    // after the sign-out, and the one-time password answer after 0.6 s closes the test.
    Answer("GET", "/api/account/CheckAuthen", R"({"c":0,"m":"late-token"})", 0.3);
    Answer("GET", "/api/Account/GetAccountInfo", R"({"c":0,"d":{"AccountID":9}})", 0.3);
    Answer("GET", "/api/Account/logout", R"({"c":0})");
    // Answered after the two above: once it is in, they have been handled.
    Answer("POST", "/api/account/AuthenOTP", R"({"c":-7})", 0.6);
    connector->AuthenToken = "live";
    bool refreshed = false, fetched = false, sentinel = false;
    connector->CheckAuthencation([&](bool) { refreshed = true; });
    connector->GetAccountInfo(1, [&] { fetched = true; });
    Step();  // the requests go out on the next frame
    connector->Logout();
    // This request is made after the sign-out, so its callback is delivered. When it runs, the two
    // earlier answers have come in and the checks below mean something.
    connector->LoginOtp("1", "1", [&](const Platform::Http::Response&) { sentinel = true; });
    ASSERT_TRUE(Until([&] { return sentinel; }));
    // The refresh, the account, the logout and the one-time password: all four were sent, so the
    // silence comes from dropped answers and not from requests that never left.
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(connector->AuthenToken, "");
    // Neither callback runs at all, not even with a failure, and "late-token" must not bring the
    // closed session back to life.
    EXPECT_FALSE(refreshed);
    EXPECT_FALSE(fetched);
    EXPECT_FALSE(host->account);
}

// A money answer belongs to the session that asked: a transfer one player confirmed, answered
// after they signed out and another player signed in, reaches nobody, whichever way it ends.
TEST_F(ConnectorSignInTest, AMoneyAnswerOfASignedOutSessionReachesNobody) {
    // The two players have different account IDs, which is how the last check tells whose account
    // the host holds.
    identity->AddUser("tester", Tester());
    Sandbox::IdentityService::User second = Tester();
    second.account = {{"AccountID", 2002}, {"Nickname", "Second"}, {"GoldBalance", 777}};
    identity->AddUser("second", second);
    server.AddRoute("POST", "/api/Payment/TransferAccoutConfirm", [](const Sandbox::SandboxRequest& r) {
        // The one-time password in the body picks the ending: "bad" is refused with -7, any other
        // goes through. One route thus serves both rounds of the loop.
        const bool bad = r.body.find(R"("OTP":"bad")") != std::string::npos;
        auto a = Sandbox::SandboxAnswer::Text(200, bad ? R"({"c":-7})" : R"({"c":0,"d":2548988})", "application/json");
        a.delaySeconds = 0.5;
        return a;
    });
    ServeIdentity();
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "done");
        connector->Login("tester", "secret", "");
        ASSERT_TRUE(Until([&] { return HostSaw("loginok"); }));
        // Both callbacks are watched, because the old session must hear neither the success nor
        // the refusal.
        bool answered = false, failed = false;
        connector->TransferAccountConfirm(
            refused ? "bad" : "135790", "1", [&](const auto&) { answered = true; },
            [&](const std::string&) { failed = true; });
        Step();  // the request goes out on the next frame
        connector->Logout();
        host->calls.clear();
        connector->Login("second", "secret", "");
        ASSERT_TRUE(Until([&] { return HostSaw("loginok"); }));
        ASSERT_TRUE(WaitForRequests(server.RequestCount()));
        EXPECT_FALSE(answered);
        EXPECT_FALSE(failed);
        ASSERT_TRUE(host->account);
        EXPECT_EQ(host->account->AccountID, 2002);
        connector->Logout();
    }
}

TEST_F(ConnectorSignInTest, RefreshAndProfileAnswerCodes) {
    struct Refresh {
        const char* answer;
        // An empty value means that the callback is not called at all, which is different from
        // being called with false.
        std::optional<bool> callback;
        std::string token;
    };
    // Only code 0 stores the "m" text as the new token. Codes 2 and 3 do not call back, and -1023
    // calls back with false. In those three cases "tok-1" stays although the answer has an "m".
    for (const Refresh& r : {Refresh{R"({"c":0,"m":"tok-2"})", true, "tok-2"},
                             Refresh{R"({"c":2,"m":"x"})", std::nullopt, "tok-1"},
                             Refresh{R"({"c":3,"m":"x"})", std::nullopt, "tok-1"},
                             Refresh{R"({"c":-1023,"m":"x"})", false, "tok-1"}}) {
        SCOPED_TRACE(r.answer);
        server.ClearHandlers();
        // Clears the count as well, so that waiting for one request means the one of this round.
        server.ClearRequests();
        Answer("GET", "/api/account/CheckAuthen", r.answer);
        connector->AuthenToken = "tok-1";
        std::optional<bool> got;
        connector->CheckAuthencation([&](bool ok) { got = ok; });
        ASSERT_TRUE(WaitForRequests(1));
        EXPECT_EQ(got, r.callback);
        EXPECT_EQ(connector->AuthenToken, r.token);
    }

    // A refused security update keeps the token (its Message is the reason); a done one renews it.
    for (const auto& [answer, token] : {std::pair{R"({"c":-641,"m":"Mobile already used"})", "tok-1"},
                                        std::pair{R"({"c":0,"m":"tok-3"})", "tok-3"}}) {
        SCOPED_TRACE(answer);
        server.ClearHandlers();
        Answer("POST", "/api/Profile/UpdateSecurityInfo", answer);
        connector->AuthenToken = "tok-1";
        std::optional<int32_t> code;
        connector->UpdateAccount("0900", "", "", "", [&](const ClientMessage<Platform::Json::Raw>& m) {
            code = static_cast<int32_t>(m.Code);
        });
        ASSERT_TRUE(Until([&] { return code.has_value(); }));
        EXPECT_EQ(connector->AuthenToken, token);
    }
    // Fields left blank are sent as empty strings, not as null and not left out.
    EXPECT_EQ(LastBody("/api/Profile/UpdateSecurityInfo").dump(),
              R"({"Mobile":"0900","Passport":"","Email":"","Tavlo":""})");

    // The avatar reports any refusal as a failed request.
    server.ClearHandlers();
    Answer("POST", "/api/Account/UpdateAvatar", R"({"c":-99})");
    std::optional<std::string> failure;
    // The text is the general connection message, not "me-99": for this call the code does not
    // reach the caller.
    connector->UpdateAvatar("3", [] {}, [&](const std::string& t) { failure = t; });
    ASSERT_TRUE(Until([&] { return failure.has_value(); }));
    EXPECT_EQ(*failure, "Connection failed");
}

TEST_F(ConnectorSignInTest, RegistrationEndsInTheNicknameSignIn) {
    ServeIdentity();
    // The registration sends the captcha's token in Verify, so a captcha must have been fetched
    // before it.
    connector->GetCaptchaPortal({});
    ASSERT_TRUE(Until([&] { return connector->_captcha.has_value(); }));
    bool registered = false;
    connector->Register("newbie", "pw", "1234", [&] { registered = true; });
    ASSERT_TRUE(Until([&] { return registered; }));
    // A successful registration does not sign the player in. It opens the nickname form and
    // removes the waiting sign, and the token stays absent until a nickname is accepted.
    EXPECT_EQ(screens->calls, Strings{"nickname"});
    EXPECT_EQ(host->calls, Strings{"hide"});
    EXPECT_FALSE(connector->AuthenToken) << "a registration answer stores no token";

    bool named = false;
    connector->UpdateNickname("Newbie", [&] { named = true; }, {});
    // The nickname answer completes the sign-in: the host is told with "loginok:register", and the
    // account and a valid token are in place from here on.
    ASSERT_TRUE(Until([&] { return HostSaw("loginok:register"); }));
    EXPECT_TRUE(named);
    ASSERT_TRUE(host->account);
    EXPECT_EQ(host->account->Nickname, "Newbie");
    ASSERT_TRUE(connector->AuthenToken);
    EXPECT_TRUE(identity->TokenValid(*connector->AuthenToken));

    // Refusals: the code's text, or the reading error for an unreadable answer, on the form.
    server.ClearHandlers();
    Answer("POST", "/api/Account/register", "not json");
    // Set by hand so that the check below can see the refused registration reset it.
    connector->IsLogin = true;
    connector->Register("x", "y", "z");
    ASSERT_TRUE(Until([&] { return !registerForm->messages.empty(); }));
    EXPECT_FALSE(connector->IsLogin);
    // An unreadable answer puts the parser's own message on the form, so only the word JSON is
    // looked for and not the full wording.
    EXPECT_NE(registerForm->messages.back().find("JSON"), std::string::npos) << registerForm->messages.back();
    server.ClearHandlers();
    Answer("POST", "/api/Account/register", R"({"c":-46})");
    connector->Register("x", "y", "z");
    // The first message is still in the list, so the second refusal brings the size to 2.
    ASSERT_TRUE(Until([&] { return registerForm->messages.size() == 2; }));
    EXPECT_EQ(registerForm->messages.back(), "me-46");
}

TEST_F(ConnectorSignInTest, StorePurchaseAnswers) {
    // A page that is not JSON reaches the failure callback word for word, unlike the avatar call
    // with its fixed text.
    Answer("GET", "/api/Payment/GetListIapItem", "<html>maintenance</html>");
    std::optional<std::string> failure;
    connector->GetIapListProduct(1, 1, [](const std::vector<Platform::Json::Raw>&) {},
                                 [&](const std::string& t) { failure = t; });
    ASSERT_TRUE(Until([&] { return failure.has_value(); }));
    EXPECT_EQ(*failure, "<html>maintenance</html>");
    EXPECT_EQ(server.Requests().back().QueryValue("CurrencyID"), "1");
    // The waiting sign is taken down after a failure too, otherwise it would stay on the screen.
    EXPECT_EQ(host->calls, (Strings{"loading", "hide"}));

    struct Order {
        const char* answer;
        Strings calls;
    };
    // Code -89 ends quietly, with no toast, while -5 shows its message before the waiting sign
    // goes. In neither case is the order callback run.
    for (const Order& o :
         {Order{R"({"c":-89})", {"loading", "hide"}}, Order{R"({"c":-5})", {"loading", "toast:me-5", "hide"}}}) {
        SCOPED_TRACE(o.answer);
        server.ClearHandlers();
        Answer("POST", "/api/Payment/CreateIapOrder", o.answer);
        host->calls.clear();
        bool ordered = false;
        connector->CreateIapOrder(2, "receipt", "payload", "gold.1", [&](const Platform::Json::Raw&) { ordered = true; });
        // The callback stays silent in both cases, so the number of host calls marks the end. The
        // wait counts up to the closing "hide".
        ASSERT_TRUE(Until([&] { return host->calls.size() == o.calls.size(); }));
        EXPECT_EQ(host->calls, o.calls);
        EXPECT_FALSE(ordered);
    }
    // The currency passed as the first argument goes into CurrencyID, while MoneyType is 1 here
    // although the call was given 2.
    EXPECT_EQ(LastBody("/api/Payment/CreateIapOrder").dump(),
              R"({"MoneyType":1,"ProductID":"gold.1","ReceiptData":"receipt","CurrencyID":2,"SystemPayload":"payload"})");
}

}  // namespace
}  // namespace NetTest
