// The answer engine: the envelope's keys, every handling variant under the codes -1, 0, 2, 3 and
// under unreadable bodies, the guards, the filtered body and the transport-failure actions.

#include <gtest/gtest.h>

#include <functional>

#include "net/NetFixtures.h"
#include "core/IGameManagerServices.h"
#include "core/Utils.h"
#include "net/records/AccountModel.h"
#include "net/rest/RestAnswer.h"
#include "platform/engine/core/Log.h"

namespace {

using NetTest::NetFixture;
using Platform::Json::Read;

// Builds a finished response by hand, so a handler can be run directly without a server or an
// engine frame. The body is moved in before SealText is called on it.
Platform::Http::Response Answer(std::string body, long status = 200) {
    Platform::Http::Response r;
    r.state = Platform::Http::RequestState::Finished;
    r.status = status;
    r.body = std::move(body);
    r.SealText();
    return r;
}

// What one handler did with one answer.
struct Outcome {
    // Nothing is the starting value, so a handler that calls no callback compares equal to None().
    enum Kind { Nothing, Success, Failure } kind = Nothing;
    std::string text;                 // failure text, or the raw text handed over
    std::optional<int32_t> accountId;  // the payload's AccountID when success carried one
    // Counted rather than flagged, so a handler that calls back twice, or calls both success and
    // failure, differs from the single call that Ok and Fail expect.
    int calls = 0;
    bool operator==(const Outcome& o) const {
        return kind == o.kind && text == o.text && accountId == o.accountId && calls == o.calls;
    }
};
// googletest prints both sides of a failed comparison through this operator. The names are indexed
// by Kind, so their order must follow the enumerators.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    static const char* kinds[] = {"nothing", "success", "failure"};
    return os << kinds[o.kind] << " \"" << o.text << "\" id=" << (o.accountId ? std::to_string(*o.accountId) : "-")
              << " calls=" << o.calls;
}
// Without an id this stands for a success that carried no payload, which is not the same as Ok(0),
// a payload whose AccountID is zero.
Outcome Ok(std::optional<int32_t> id = std::nullopt, std::string text = {}) {
    return {Outcome::Success, std::move(text), id, 1};
}
Outcome Fail(std::string text) { return {Outcome::Failure, std::move(text), std::nullopt, 1}; }
Outcome None() { return {}; }

// The two Checked values use the same RestAnswer factory and differ only in the failureTest that
// Handle puts into the rule.
enum class Variant { CheckedNegative, CheckedAnyButDone, Data, Bare, Raw, Ack };

// Builds the handler for one variant, feeds it one body and reports which callback ran. The rule
// is taken by value because the Checked variants overwrite its failureTest, so the table below can
// leave that field out. The callbacks write into the local out, which works because the handler
// has called them by the time it returns.
Outcome Handle(Variant variant, AnswerRule rule, const std::string& body) {
    Outcome out;
    auto fail = [&](const std::string& text) {
        out.kind = Outcome::Failure;
        out.text = text;
        ++out.calls;
    };
    auto envelope = [&](const ClientMessage<AccountModel>& m) {
        out.kind = Outcome::Success;
        // A missing payload leaves accountId empty, so code 3 without "d" gives Ok() and not
        // Ok(0).
        if (m.Data) out.accountId = m.Data->AccountID;
        ++out.calls;
    };
    RestAnswer::Handler handler;
    switch (variant) {
        case Variant::CheckedNegative:
            rule.failureTest = FailureTest::NegativeCode;
            handler = RestAnswer::Checked<AccountModel>(rule, envelope, fail);
            break;
        case Variant::CheckedAnyButDone:
            rule.failureTest = FailureTest::AnyButDone;
            handler = RestAnswer::Checked<AccountModel>(rule, envelope, fail);
            break;
        case Variant::Data: handler = RestAnswer::DataAnswer<AccountModel>(rule, envelope, fail); break;
        case Variant::Bare:
            // This callback gets the model itself, not an optional, so accountId is set on every
            // success. An envelope read as a bare model has no AccountID key and yields 0, which
            // is why kMinus1 expects Ok(0).
            handler = RestAnswer::BareModel<AccountModel>(
                rule,
                [&](const AccountModel& a) {
                    out.kind = Outcome::Success;
                    out.accountId = a.AccountID;
                    ++out.calls;
                },
                fail);
            break;
        case Variant::Raw:
            // The raw body goes into the same text field that failures use; kind tells the two
            // apart.
            handler = RestAnswer::RawText(
                rule,
                [&](const std::string& text) {
                    out.kind = Outcome::Success;
                    out.text = text;
                    ++out.calls;
                },
                fail);
            break;
        case Variant::Ack:
            // Acknowledge takes neither the rule nor the failure callback, so the rule given in an
            // Ack case has no effect and any body counts as success.
            handler = RestAnswer::Acknowledge([&] {
                out.kind = Outcome::Success;
                ++out.calls;
            });
            break;
    }
    handler(Answer(body));
    return out;
}

class RestAnswerTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // A code's phrase is looked up under "me" followed by the number, so code 2 gives "Need
        // OTP" and code -1 gives "Refused".
        NetTest::SetPhrases({{"me-1", "Refused"}, {"me2", "Need OTP"}, {"me3", "Need nickname"}});
    }
};

// Carries its own message "no", yet the expected failure text is the phrase for code -1 with the
// parameters from "p", not this message.
const std::string kMinus1 = R"({"c":-1,"m":"no","p":[5]})";
const std::string kDone = R"({"c":0,"d":{"AccountID":5}})";
const std::string kOtp = R"({"c":2,"d":{"AccountID":5}})";
const std::string kNickname = R"({"c":3})";
// An absent "c" reads as 0, so this passes as Done even where any other code fails.
const std::string kNoCode = R"({"d":{"AccountID":5}})";
// Not JSON and without an "http:" address, so the body-error guards hand it to the failure
// callback word for word.
const std::string kHtml = "<html><body>Bad gateway</body></html>";
// Also unreadable, but it contains "HTTP:", so the failure text becomes "Connection failed"
// instead of the page.
const std::string kHttpPage = "Error page at HTTP://gateway.test/";
// Valid JSON that is neither an envelope nor a model, so it takes the same path as a body that
// can't be parsed.
const std::string kArray = "[1,2]";
// The code says Done, but "d" is a string where an AccountModel is wanted. The whole read fails,
// so the guard decides the outcome and not the code.
const std::string kWrongData = R"({"c":0,"d":"text"})";

TEST_F(RestAnswerTest, EveryVariantUnderCodesAndUnreadableBodies) {
    const AnswerRule bodyError{.guard = AnswerGuard::BodyError};
    const AnswerRule fixedText{.guard = AnswerGuard::FixedText};
    const AnswerRule me49{.guard = AnswerGuard::BodyErrorMe49};
    const AnswerRule fixed49{.guard = AnswerGuard::FixedTextMe49};
    const AnswerRule logGuard{.guard = AnswerGuard::Log};
    const AnswerRule noGuard{};
    // Computed through the same mapping the handler is expected to use, so the case checks that
    // code and parameters arrive there rather than fixing the wording.
    const std::string refused = Utils::MappingMessage(-1, nlohmann::json::array({5}));
    const std::string me11 = "Connection failed";

    struct Case {
        Variant variant;
        AnswerRule rule;
        std::string body;
        Outcome expected;
    };
    // Each row is one call of Handle. Read rows in pairs to see a rule: kOtp has code 2, which
    // passes the negative-code test as Ok(5) but fails the any-but-Done test with "Need OTP". Rows
    // with None() are unreadable bodies under a rule that has no failure to deliver, or an empty
    // body that the rule skips.
    const Case cases[] = {
        // Checked, negative-code test: 2 and 3 are successes.
        {Variant::CheckedNegative, bodyError, kMinus1, Fail(refused)},
        {Variant::CheckedNegative, bodyError, kDone, Ok(5)},
        {Variant::CheckedNegative, bodyError, kOtp, Ok(5)},
        {Variant::CheckedNegative, bodyError, kNickname, Ok()},
        {Variant::CheckedNegative, bodyError, kNoCode, Ok(5)},
        {Variant::CheckedNegative, bodyError, "", Fail(me11)},
        {Variant::CheckedNegative, bodyError, kHtml, Fail(kHtml)},
        {Variant::CheckedNegative, bodyError, kHttpPage, Fail(me11)},
        {Variant::CheckedNegative, bodyError, kArray, Fail(kArray)},
        {Variant::CheckedNegative, bodyError, kWrongData, Fail(kWrongData)},
        {Variant::CheckedNegative, me49, "", Fail("Payment service unavailable")},
        {Variant::CheckedNegative, me49, kHtml, Fail(kHtml)},
        // Checked, any code but Done fails.
        {Variant::CheckedAnyButDone, fixedText, kMinus1, Fail(refused)},
        {Variant::CheckedAnyButDone, fixedText, kDone, Ok(5)},
        {Variant::CheckedAnyButDone, fixedText, kOtp, Fail("Need OTP")},
        {Variant::CheckedAnyButDone, fixedText, kNickname, Fail("Need nickname")},
        {Variant::CheckedAnyButDone, fixedText, kNoCode, Ok(5)},
        {Variant::CheckedAnyButDone, fixedText, kHtml, Fail(me11)},
        {Variant::CheckedAnyButDone, fixed49, "", Fail("Payment service unavailable")},
        {Variant::CheckedAnyButDone, logGuard, kHtml, None()},
        {Variant::CheckedAnyButDone, noGuard, kWrongData, None()},
        // Data answer: the payload whatever the code; a failed call delivers none.
        {Variant::Data, bodyError, kMinus1, Ok()},
        {Variant::Data, bodyError, kDone, Ok(5)},
        {Variant::Data, bodyError, kOtp, Ok(5)},
        {Variant::Data, bodyError, kNickname, Ok()},
        {Variant::Data, bodyError, "", Fail(me11)},
        {Variant::Data, noGuard, kHtml, None()},
        {Variant::Data, AnswerRule{.skipEmptyAnswer = true}, "", None()},
        // Bare model: no envelope.
        {Variant::Bare, bodyError, R"({"AccountID":9})", Ok(9)},
        {Variant::Bare, bodyError, kMinus1, Ok(0)},
        {Variant::Bare, bodyError, kArray, Fail(kArray)},
        {Variant::Bare, me49, "", Fail("Payment service unavailable")},
        {Variant::Bare, noGuard, kHtml, None()},
        // Raw text and acknowledgement read nothing.
        {Variant::Raw, bodyError, kHtml, Ok(std::nullopt, kHtml)},
        {Variant::Raw, bodyError, "", Ok(std::nullopt, "")},
        {Variant::Raw, bodyError, kMinus1, Ok(std::nullopt, kMinus1)},
        {Variant::Ack, noGuard, "", Ok()},
        {Variant::Ack, noGuard, kMinus1, Ok()},
        {Variant::Ack, noGuard, kHtml, Ok()},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A fresh capture for each case, made before Handle runs, keeps errors logged by one case
        // out of the next one's count.
        Platform::LogCapture log;
        EXPECT_EQ(Handle(c.variant, c.rule, c.body), c.expected) << "case " << i << ": " << c.body;
        // An error must be logged exactly when no callback ran, unless the rule skips empty
        // answers. So kHtml under the Log guard needs an error line, while a failure that reached
        // the callback, or the skipped empty body, must leave none.
        const bool quiet = c.expected.calls > 0 || c.rule.skipEmptyAnswer;
        EXPECT_EQ(log.Count(Platform::LogLevel::Error) == 0, quiet) << "case " << i << ": " << log.Joined();
    }
}

TEST_F(RestAnswerTest, EnvelopeKeysCodesAndLetterCase) {
    auto m = Read<ClientMessage<AccountModel>>(R"({"c":0,"d":{"AccountID":3}})");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Code, ClientMessageCode::Done);
    EXPECT_EQ(m->Data->AccountID, 3);
    EXPECT_FALSE(m->Prms) << "an absent \"p\" is an absent list";
    EXPECT_FALSE(m->Message);

    struct Case {
        const char* text;
        int32_t code;
    };
    // Keys match in either letter case, a code may come as a number, as digits in a string or as
    // the enumerator's name, and an unlisted number such as 123456 is kept as it is.
    for (const Case& c : {Case{R"({"c":-1005})", -1005}, Case{R"({"C":-1012,"M":"x"})", -1012},
                          Case{R"({"c":"-6"})", -6}, Case{R"({"c":"CaptchaRequired"})", -1005},
                          Case{R"({"c":123456})", 123456}, Case{R"({"m":"no code"})", 0}}) {
        auto e = Read<ClientMessage<>>(c.text);
        ASSERT_TRUE(e) << c.text;
        EXPECT_EQ(static_cast<int32_t>(e->Code), c.code) << c.text;
    }
    EXPECT_EQ(Read<ClientMessage<>>(R"({"c":-1005})")->Code, ClientMessageCode::CaptchaRequired);

    // 9007199254740993 is 2^53 + 1, which a double can't hold; the value survives only if it is
    // read as an integer all the way.
    auto withParams = Read<ClientMessage<int64_t>>(R"({"c":0,"d":9007199254740993,"m":"tok","p":["voice",12,{"a":1}]})");
    ASSERT_TRUE(withParams && withParams->Prms);
    EXPECT_EQ(withParams->Data, 9007199254740993);
    EXPECT_EQ(withParams->Message, "tok");
    ASSERT_EQ(withParams->Prms->size(), 3u);
    EXPECT_EQ((*withParams->Prms)[0].ScalarText(), "voice");
    // The parameters come back as one JSON array with the nested object intact. An absent list
    // gives JSON null, not an empty array.
    EXPECT_EQ(RestAnswer::ParametersOf(withParams->Prms), nlohmann::json::parse(R"(["voice",12,{"a":1}])"));
    EXPECT_EQ(RestAnswer::ParametersOf(std::nullopt), nullptr);

    // Bodies that must give no envelope at all: anything but an object, a fractional or boolean
    // code, a "p" that isn't a list, and a code outside 32 bits. 4294967296 is 2^32, which would
    // wrap to 0 and pass as Done if it were merely cut down.
    for (const char* bad : {"", "null", "[]", "\"text\"", R"({"c":1.5})", R"({"c":true})", R"({"p":"x"})",
                            R"({"c":4294967296})"})
        EXPECT_FALSE(Read<ClientMessage<>>(bad)) << bad;
}

TEST_F(RestAnswerTest, CodeTextsCarryTheParametersUnlessToldOtherwise) {
    auto m = Read<ClientMessage<>>(R"({"c":-1,"p":[5]})");
    ASSERT_TRUE(m);
    EXPECT_EQ(RestAnswer::CodeText(*m), Utils::MappingMessage(-1, nlohmann::json::array({5})));
    // With false as second argument the parameters are dropped, and the text is the bare phrase
    // for the code.
    EXPECT_EQ(RestAnswer::CodeText(*m, false), Utils::MappingMessage(-1));
    EXPECT_EQ(RestAnswer::CodeText(*m, false), "Refused");

    std::string text;
    // The success callback is left empty because code -1 takes the failure path under the default
    // failureTest.
    RestAnswer::Checked<>(AnswerRule{.codeTextWithParameters = false}, {},
                          [&](const std::string& t) { text = t; })(Answer(R"({"c":-1,"p":[5]})"));
    EXPECT_EQ(text, "Refused");
}

TEST_F(RestAnswerTest, GuardSurroundsTheCallersCallbacks) {
    // A guarded handler turns an error inside the success callback into the guard's failure.
    std::string failure;
    // kDone passes the code test, so this callback is reached and its exception is what the guard
    // has to deal with.
    auto throwing = [](const ClientMessage<AccountModel>&) { throw std::runtime_error("screen failed"); };
    RestAnswer::Checked<AccountModel>({.guard = AnswerGuard::FixedText}, throwing,
                                      [&](const std::string& t) { failure = t; })(Answer(kDone));
    // FixedText hides the exception's own text "screen failed" behind the fixed phrase.
    EXPECT_EQ(failure, "Connection failed");

    // A payload the operation needs but the answer lacks goes to the guard as well.
    failure.clear();
    // Stays 0 because Require leaves the callback before the increment when "d" is absent, even
    // though code 0 passed the test.
    int successes = 0;
    auto needsData = [&](const ClientMessage<AccountModel>& m) {
        (void)RestAnswer::Require(m.Data).AccountID;
        ++successes;
    };
    RestAnswer::Checked<AccountModel>({.guard = AnswerGuard::BodyError}, needsData,
                                      [&](const std::string& t) { failure = t; })(Answer(R"({"c":0})"));
    EXPECT_EQ(successes, 0);
    // BodyError reports the answer's body, not the reason Require gave up, so the text is the JSON
    // itself.
    EXPECT_EQ(failure, R"({"c":0})");

    // Without a guard the error ends only that delivery, with a log line.
    Platform::LogCapture log;
    // Cleared first, since it still holds the previous body and the check below needs it empty to
    // prove that the failure callback was not called.
    failure.clear();
    RestAnswer::Checked<AccountModel>({}, throwing, [&](const std::string& t) { failure = t; })(Answer(kDone));
    EXPECT_TRUE(failure.empty());
    EXPECT_TRUE(log.Contains("screen failed"));

    // The one operation whose guard logs the "me11" text.
    log.Clear();
    // No failure callback is passed, so the log is the only place where this guard's text can show
    // up.
    RestAnswer::DataAnswer<AccountModel>({.guard = AnswerGuard::LogMe11}, {})(Answer(kHtml));
    EXPECT_TRUE(log.Contains("Connection failed"));
}

// Logging comes on top of delivery: the callback still runs once, and the log holds the complete
// body.
TEST_F(RestAnswerTest, DataAnswerMayLogItsText) {
    Platform::LogCapture log;
    int calls = 0;
    RestAnswer::DataAnswer<AccountModel>({.logAnswer = true}, [&](const auto&) { ++calls; })(Answer(kDone));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(kDone));
}

TEST_F(RestAnswerTest, ConvertMessengerKeepsAddressesOffTheScreen) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The text is replaced as a whole when "http:" occurs anywhere in it, in either letter case.
    // "https:" doesn't match because of its "s", so an https address passes unchanged unless
    // "http:" appears elsewhere in the text.
    for (const Case& c : {Case{"Sai mật khẩu", "Sai mật khẩu"}, Case{"see http://a.test", "Connection failed"},
                          Case{"SEE HTTP://A.TEST", "Connection failed"}, Case{"see https://a.test", "see https://a.test"},
                          Case{"", ""}, Case{"https://a and http:", "Connection failed"}})
        EXPECT_EQ(RestAnswer::ConvertMessenger(c.text), c.expected) << c.text;
    // An empty body has nothing to show, so a fixed phrase is used; the second argument switches
    // it to the payment text.
    EXPECT_EQ(RestAnswer::BodyError(""), "Connection failed");
    EXPECT_EQ(RestAnswer::BodyError("", true), "Payment service unavailable");
    EXPECT_EQ(RestAnswer::BodyError("plain refusal"), "plain refusal");
}

class CountingServices : public IGameManagerServices {
public:
    void HideLoading() override { ++hidden; }
    int hidden = 0;
};

// Transport only builds the action; nothing happens until the returned function is called, hence
// the trailing () on each line below.
TEST_F(RestAnswerTest, TransportFailureActions) {
    std::vector<std::string> failures, toasts;
    auto fail = [&](const std::string& t) { failures.push_back(t); };
    // The toast sink and the installed services are held outside this test and refer to its
    // locals, so both are reset at the end.
    RestAnswer::SetToast([&](const std::string& t) { toasts.push_back(t); });
    CountingServices services;
    IGameManagerServices::Install(&services);
    Platform::LogCapture log;

    // None yields an empty function, which must not be called.
    EXPECT_FALSE(RestAnswer::Transport(TransportAction::None, fail));
    RestAnswer::Transport(TransportAction::FailMe11, fail)();
    RestAnswer::Transport(TransportAction::FailMe49, fail)();
    RestAnswer::Transport(TransportAction::FailMe11, {})();  // no callback: nothing to call
    RestAnswer::Transport(TransportAction::ToastMe11, fail)();
    RestAnswer::Transport(TransportAction::HideLoading, fail)();
    RestAnswer::Transport(TransportAction::Log, fail, "GetVipInfo")();

    // The exact lists also show that toasting, hiding the overlay and logging leave the failure
    // callback alone.
    EXPECT_EQ(failures, (std::vector<std::string>{"Connection failed", "Payment service unavailable"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"Connection failed"}));
    EXPECT_EQ(services.hidden, 1);
    EXPECT_TRUE(log.Contains("GetVipInfo"));

    // Reached even after a failed check, because EXPECT macros don't return. Without these resets
    // a later test could call into objects that no longer exist.
    IGameManagerServices::Install(nullptr);
    RestAnswer::SetToast({});
}

}  // namespace
