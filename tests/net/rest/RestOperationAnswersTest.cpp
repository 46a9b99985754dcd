// How the operations read their answers, one table over the handling variants (checked envelope
// under either failure test, data, gated data, bare model with and without status tests, raw
// text, acknowledgement, lottery toasts, addresses for the browser), with a representative
// operation for each, answered by the sandbox's recording server; then what each transport action
// reports when the service cannot be reached.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <ostream>

#include "OperationsTestSupport.h"
#include "core/Utils.h"

namespace {

using NetTest::OperationsTest;
using C = Connector;

// What the callbacks of one call saw.
struct Outcome {
    // The order matters: operator<< below uses the value as an index into its table of names, so a
    // new kind needs a name at the same position.
    enum Kind { Nothing, Success, Failure } kind = Nothing;
    std::string text;  // failure text, or a summary of what success carried
    // Counted rather than flagged, so that an operation which calls back twice differs from one
    // that calls back once, even when the text is the same.
    int calls = 0;

    // A later call overwrites kind and text but still adds to calls, so a success that follows a
    // failure shows as success with x2.
    void Ok(std::string summary = {}) {
        kind = Success;
        text = std::move(summary);
        ++calls;
    }
    // The returned callback holds a pointer to this Outcome, so the object must stay alive and in
    // place until the operation has finished. Run and the transport test both wait before their
    // local Outcome goes away.
    ConnectorOperationGroup::Done Done() {
        return [this] { Ok(); };
    }
    // A failure callback that takes no text.
    ConnectorOperationGroup::Done FailNoText() {
        // Goes through Fail with an empty text, so rows expect Fails("") from an operation whose
        // failure carries no words.
        return [this] { Fail()(""); };
    }
    // Records the text unchanged. As with Done, the callback points back at this object.
    ConnectorOperationGroup::Fail Fail() {
        return [this](const std::string& t) {
            kind = Failure;
            text = t;
            ++calls;
        };
    }
    // Compares the number of calls as well, so a row fails when a callback is missing or repeated
    // and not just when the text is wrong.
    bool operator==(const Outcome& o) const { return kind == o.kind && text == o.text && calls == o.calls; }
};
// googletest prints both sides of a failed comparison through this, for example: failure
// "Connection failed" x1.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    static const char* kinds[] = {"nothing", "success", "failure"};
    return os << kinds[o.kind] << " \"" << o.text << "\" x" << o.calls;
}
// The expected value for a success reported exactly once. The summary must equal what the row's
// lambda builds from the payload.
Outcome Ok(std::string summary = {}) {
    return {Outcome::Success, std::move(summary), 1};
}
Outcome Fails(std::string text) {
    return {Outcome::Failure, std::move(text), 1};
}
// No callback at all, which is also what a fresh Outcome holds before the operation runs. Rows
// expecting it prove something only because the test waits for the answer first.
Outcome None() {
    return {};
}

// The wording the rows expect where the notes say "me11". The one below is for "me49", which some
// money operations report instead.
const std::string me11 = "Connection failed";
const std::string me49 = "Payment service unavailable";

// One row: the answer the server gives, the call to make and what must come of it. Rows are
// initialised by position, so the order of the members is part of the table's format.
struct AnswerCase {
    const char* what;
    long status;
    std::string body;
    // The callbacks made inside capture the Outcome by reference, so what they record lands in the
    // local object whose contents Run returns.
    std::function<void(C&, Outcome&)> call;
    Outcome expected;
    // Defaulted so that a row expecting no toast can leave it out. The comparison still runs then,
    // and an unexpected toast fails the row.
    std::vector<std::string> toasts = {};
};

// Keeps three answers apart: no payload gives "absent", a list without entries gives "empty", and
// otherwise f renders the first entry. With [{"SpinID":5}] and a renderer for SpinID the result is
// "5".
template <class L>
std::string FirstOr(const std::optional<L>& list, const std::function<std::string(const typename L::value_type&)>& f) {
    if (!list) return "absent";
    return list->empty() ? "empty" : f(list->front());
}

// One catch-all route answers with whatever status and body the current row has placed in state_.
// Run swaps that answer between rows, so one server and one set of operations serve the whole
// table.
class RestOperationAnswersTest : public OperationsTest {
protected:
    void SetUp() override {
        // Comes first because ops and server, used below, belong to the base fixture.
        OperationsTest::SetUp();
        ops->_captcha = "cap-token";
        // The handler keeps its own share of the state. The route belongs to the server and the
        // server to the base fixture, whose members are destroyed after state_, so the state must
        // not depend on this class still being whole.
        server.AddRoute("*", "/*", [state = state_](const Sandbox::SandboxRequest&) {
            // Status and body are read under one lock, so an answer cannot pair the status of one
            // row with the body of another.
            std::lock_guard lock(state->mutex);
            // The content type stays application/json even for HTML and plain text, so the
            // operations have to judge an answer by its status and body and not by its type.
            return Sandbox::SandboxAnswer::Text(state->status, state->body, "application/json");
        });
    }
    // Plays one row and returns what its callbacks saw. It ignores the expected outcome and toasts
    // and leaves the comparison to the caller, so other tests can pass a row just for its side
    // effects.
    Outcome Run(const AnswerCase& c) {
        {
            // The inner scope releases the lock before the call is made. The handler takes the
            // same mutex, so holding it through Settle would keep the answer from ever being
            // built.
            std::lock_guard lock(state_->mutex);
            state_->status = c.status;
            state_->body = c.body;
        }
        // Requests and toasts left by the row before would otherwise count for this one.
        server.ClearRequests();
        app->toasts.clear();
        Outcome out;
        c.call(*ops, out);
        // The callbacks write into the local out, so they must have run before it is returned.
        Settle();
        return out;
    }

private:
    // Shared between the test, which writes it, and the route handler, which reads it, hence the
    // mutex beside the data.
    struct State {
        std::mutex mutex;
        long status = 200;
        std::string body;
    };
    // Created with the fixture, so it exists by the time SetUp captures it in the route.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The lambdas below wrap one representative operation each and turn its payload into a short text
// that a row can compare. Operations that need just one or two rows are called inline in the
// table.
TEST_F(RestOperationAnswersTest, EachVariantReadsItsAnswers) {
    // Counts across the whole table, since the subscription stays in place for all rows. The total
    // is checked once after the loop.
    int betsRefused = 0;
    ConnectorSlots::OnLotteryBetRefused.Subscribe(object, [&] { ++betsRefused; });

    // Success hands over a plain list here, not an optional one. An empty list gives the empty
    // text, so the "positive code" row shows that an empty payload is accepted while a missing one
    // fails.
    auto telco = [](C& c, Outcome& o) {
        c.GetListTelco(
            0, [&o](const auto& l) { o.Ok(l.empty() ? "" : l[0].TelcoCode); }, o.Fail());
    };
    // The stricter of the two failure tests. {"c":2} is a success for telco above but fails here
    // with "Need OTP", because any code other than 0 counts as a refusal.
    auto smsOtp = [](C& c, Outcome& o) { c.GetSmsOtp(1, 17, o.Done(), o.Fail()); };
    // This operation has no failure callback, so an unreadable answer shows up as None(). A
    // refusal still arrives, with "absent" for its missing payload.
    auto slotLog = [](C& c, Outcome& o) {
        c.GetTransactionLogOlp(1, 1, 1, [&o](const auto& l) {
            // SpinID 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992.
            // Comparing its digits as text shows that the number was never read through a double.
            o.Ok(FirstOr<std::vector<SlotHistoryModel>>(l, [](const auto& r) { return std::to_string(r.SpinID); }));
        });
    };
    // Differs from slotLog on a refusal: {"c":-1} gives no call at all here, while slotLog still
    // hands over the absent list. Text that does not parse comes back as the failure text.
    auto hiloEvent = [](C& c, Outcome& o) {
        c.GetTopEventHiLo(
            "1", "2024-03-07", "10",
            [&o](const auto& l) {
                o.Ok(FirstOr<std::vector<TopEventHiLoModel>>(l, [](const auto& r) { return r.Nickname; }));
            },
            o.Fail());
    };
    // The rows turn on remainWait: 30 means the event is still ahead and succeeds, 0 means it is
    // running and takes the failure path, which passes no text.
    auto bomb = [](C& c, Outcome& o) {
        c.GetEventBomb([&o](const EventBombModel& e) { o.Ok(std::to_string(e.bombID)); }, o.FailNoText());
    };
    // Either an HTTP status of 200 or a positive ResponseStatus is enough, provided the body is a
    // record. Status 500 with ResponseStatus 1 succeeds, 500 with 0 fails, and "not json" fails
    // even with 200.
    auto smsVip = [](C& c, Outcome& o) { c.SendSmsVipCode(o.Done(), o.Fail()); };
    // Judged by the HTTP status alone. With another status the body becomes the failure text, or
    // "me11" when there is no body.
    auto vipInfo = [](C& c, Outcome& o) { c.UpdateVipInfo("Nick", "pw", o.Done(), o.Fail()); };
    // Three callbacks instead of two: a list, an empty inbox and a failure. The middle one records
    // a text of its own, so that a row can tell it from a list without entries, which would read
    // "empty".
    auto inbox = [](C& c, Outcome& o) {
        c.GetMessageInbox(
            1, 30,
            [&o](const auto& l) {
                o.Ok(FirstOr<std::vector<InboxMessageModel>>(l,
                                                             [](const auto& m) { return std::to_string(m.InboxID); }));
            },
            [&o] { o.Ok("empty inbox"); }, o.Fail());
    };
    // The list sits in the member "lst" and not in an envelope. Without that member the callback
    // gets an absent list; with a value that is not a list it is not called.
    auto notices = [](C& c, Outcome& o) {
        c.GetNotifyOcean([&o](const auto& l) {
            o.Ok(FirstOr<std::vector<KMXVinhdanhModel>>(l, [](const auto& r) { return r.accountNick; }));
        });
    };
    // The payload may be a number written as text: "12" is read as 12, while "twelve" leads to no
    // call.
    auto turns = [](C& c, Outcome& o) { c.LuckyWheelGetTurn([&o](int32_t n) { o.Ok(std::to_string(n)); }); };
    // Takes no failure callback. A refusal becomes a toast, so its rows expect None() together
    // with an entry in toasts.
    auto lottery = [](C& c, Outcome& o) {
        c.GetTopProfit(1, 1, [&o](const auto& l) { o.Ok(l.empty() ? "" : l[0].Nickname); });
    };
    // Success carries the address to open, so the rows check that just web addresses get through.
    // A javascript: address fails with "me11" although the answer itself reads well.
    auto bank = [](C& c, Outcome& o) {
        c.BankTopup(
            "VCB", "50000", "ab12", [&o](const std::string& url) { o.Ok(url); }, o.Fail());
    };
    auto telcoConfirm = [](C& c, Outcome& o) {
        c.ConfirmTopupTelco(
            "1234", "1", [&o](const std::string& text) { o.Ok(text); }, o.Fail());
    };
    // The amount reported is the one in the answer, not the 20000 sent in the call.
    auto telcoOrder = [](C& c, Outcome& o) {
        c.TopupTelco(
            20000, "0901", "VTEL", 1, "ab12", [&o](const TopupTelcoResponse& r) { o.Ok(std::to_string(r.Amount)); },
            o.Fail());
    };
    // front() relies on the success callback being called with at least one card. The "no card
    // bought" row guards that: an empty list under code 0 must come as a failure with the text of
    // that code.
    auto cards = [](C& c, Outcome& o) {
        c.ConfirmBuyItem(
            "1234", "1", [&o](const auto& l) { o.Ok(l.front().Code); }, o.Fail());
    };
    // The answer is a bare JSON string with the address in quotes, not an object, and it passes
    // the same test for web addresses as the bank's.
    auto partnerOrder = [](C& c, Outcome& o) {
        c.OrveloCreateOrder(
            "a@b.test", "M1", "10000", "ab12", "pay.test", [&o](const std::string& url) { o.Ok(url); }, o.Fail());
    };
    // Unlike the bank's answer, an accepted one may lack an address: a card paid at once has no
    // page, and success then carries an empty text.
    auto myCard = [](C& c, Outcome& o) {
        c.TopupMyCard(
            "150", "ab12", "", "INGAME", 2, "S", "C", [&o](const std::string& url) { o.Ok(url); }, o.Fail());
    };
    // Serves both as the answer and as the expected failure text, because a refusal here hands the
    // raw body to the caller unchanged.
    const std::string refusedCard = R"({"responseCode":-1,"Description":"no"})";

    // The texts of the codes come from the fixture's phrases, so the same code reads the same in
    // different rows: -1 is "Refused", 2 is "Need OTP" and -51 is "Not enough money". A new
    // operation needs a row for each way its answer can be read, including the ones that must call
    // nothing.
    const AnswerCase cases[] = {
        // Checked envelope, negative-code test: positive codes succeed; a missing payload or an
        // unreadable answer is "me11".
        {"negative code", 200, R"({"c":-1})", telco, Fails("Refused")},
        {"done with data", 200, R"({"c":0,"d":[{"TelcoCode":"VTEL"}]})", telco, Ok("VTEL")},
        {"positive code", 200, R"({"c":2,"d":[]})", telco, Ok("")},
        {"done without data", 200, R"({"c":0})", telco, Fails(me11)},
        {"error page", 500, "<html>down</html>", telco, Fails(me11)},
        {"code text with its parameters", 200, R"({"c":-1016,"p":[3,5]})",
         [](C& c, Outcome& o) { c.GetTransactionDetail(1, [&o](const auto&) { o.Ok(); }, o.Fail()); },
         Fails("Blocked 3 5")},
        {"code text without parameters", 200, R"({"c":-1016,"p":[3,5]})",
         [](C& c, Outcome& o) { c.TransferAccount(1, "Bob", "10", "r", "ab12", o.Done(), o.Fail()); },
         Fails("Blocked  ")},  // no placeholder is ever shown
        // Checked envelope, any code but Done fails.
        {"zero-code done", 200, R"({"c":0})", smsOtp, Ok()},
        {"zero-code positive", 200, R"({"c":2})", smsOtp, Fails("Need OTP")},
        {"zero-code empty answer", 200, "", smsOtp, Fails(me11)},
        {"zero-code without callbacks", 200, R"({"c":0})", [](C& c, Outcome&) { c.GetSmsOtp(1, 17, {}, {}); }, None()},
        {"unbinding accepts positive codes", 200, R"({"c":5})",
         [](C& c, Outcome& o) { c.ConfirmCancelMobile("1", o.Done(), o.Fail()); }, Ok()},
        {"reset by code accepts positive codes", 200, R"({"c":2})",
         [](C& c, Outcome& o) { c.ResetPassword("p", "u", "c", "1", o.Done(), o.Fail()); }, Ok()},
        {"reset by e-mail refuses them", 200, R"({"c":2})",
         [](C& c, Outcome& o) { c.ResetPasswordByEmail("e", "u", "c", o.Done(), o.Fail()); }, Fails("Need OTP")},
        // Body-error guard: the text itself unless it names an address; "me11" when empty.
        {"plain text body", 200, "Server busy",
         [](C& c, Outcome& o) { c.ChangePassword("n", "o", "c", o.Done(), o.Fail()); }, Fails("Server busy")},
        {"body naming an address", 200, "see HTTP://x.test",
         [](C& c, Outcome& o) { c.ChangePassword("n", "o", "c", o.Done(), o.Fail()); }, Fails(me11)},
        {"GET with an empty body fails in transport", 200, "",
         [](C& c, Outcome& o) { c.GetTransactionLogs("vi", 1, "2", "0", 1, 100, true, {}, o.Fail()); }, Fails(me11)},
        // Data answers: the payload whatever the code; an unreadable answer calls nothing.
        {"data of a refusal", 200, R"({"c":-1})", slotLog, Ok("absent")},
        {"data exact to the last digit", 200, R"({"c":0,"d":[{"SpinID":9007199254740993}]})", slotLog,
         Ok("9007199254740993")},
        {"data answer unreadable", 500, "<html>", slotLog, None()},
        // Gated data: a negative code calls nothing.
        {"gated refusal", 200, R"({"c":-1})", hiloEvent, None()},
        {"gated done", 200, R"({"c":0,"d":[{"Nickname":"Lan"}]})", hiloEvent, Ok("Lan")},
        {"gated unreadable", 200, "oops", hiloEvent, Fails("oops")},
        // Bare models with tests of their own.
        {"event still to come", 200, R"({"bombID":7,"remainWait":30})", bomb, Ok("7")},
        {"event already running", 200, R"({"bombID":7,"remainWait":0})", bomb, Fails("")},
        {"event answer unreadable", 200, "x", bomb, Fails("")},
        {"status 200 is enough", 200, R"({"ResponseStatus":0})", smsVip, Ok()},
        {"status 200 with a refusing status still counts as sent", 200, R"({"ResponseStatus":-1})", smsVip, Ok()},
        {"a positive status is enough", 500, R"({"ResponseStatus":1})", smsVip, Ok()},
        {"neither", 500, R"({"ResponseStatus":0})", smsVip, Fails(R"({"ResponseStatus":0})")},
        {"not a record even with 200", 200, "not json", smsVip, Fails("not json")},
        {"status 200 only", 200, "", vipInfo, Ok()},
        {"another status with a body", 500, "bad nick", vipInfo, Fails("bad nick")},
        {"another status without one", 500, "", vipInfo, Fails(me11)},
        {"VIP code without a user name", 200, R"({"AccountID":5,"Username":""})",
         [](C& c, Outcome& o) { c.CheckVipCode("c", "v", [&o](const auto&) { o.Ok(); }, o.Fail()); }, Fails(me11)},
        {"account check on a partner", 200, R"({"AccountID":0})",
         [](C& c, Outcome& o) { c.CheckAccountQeb("u", o.Done(), o.Fail()); }, Fails("Tài khoản không tồn tại!")},
        {"agencies refused", 200, R"({"c":-51})",
         [](C& c, Outcome& o) { c.GetAgencies(1, [&o](const auto&) { o.Ok(); }, o.Fail()); }, Fails(me11)},
        {"receiver refused for any code", 200, R"({"c":-1016})",
         [](C& c, Outcome& o) { c.CheckAccountExist("n", [&o](const auto&) { o.Ok(); }, o.Fail()); },
         Fails("No such account")},
        // Raw text and acknowledgement.
        {"raw POST with an empty body", 200, "",
         [](C& c, Outcome& o) { c.GetStatisticalLuckyDice([&o](const std::string& t) { o.Ok(t); }); }, Ok("")},
        {"raw text unread", 500, "<html>",
         [](C& c, Outcome& o) { c.ChangeMobile("1", "2", "3", [&o](const std::string& t) { o.Ok(t); }); }, Ok("<html>")},
        {"acknowledged whatever it says", 500, "boom",
         [](C& c, Outcome& o) { c.AckMessage(1, o.Done()); }, Ok()},
        // The inbox tells an empty answer from a list, enveloped or bare.
        {"empty inbox", 200, "", inbox, Ok("empty inbox")},
        {"bare inbox list", 200, R"([{"InboxID":4}])", inbox, Ok("4")},
        {"enveloped inbox list", 200, R"({"c":0,"d":[{"InboxID":5}]})", inbox, Ok("5")},
        // An error page or a refusing envelope is a failure to show, never an empty inbox.
        {"inbox error page", 500, "<html>error</html>", inbox, Fails(me11)},
        {"inbox refused", 200, R"({"c":-99})", inbox, Fails(Utils::MappingMessage(-99))},
        {"unread count not a number", 200, R"({"c":0,"d":"x"})",
         [](C& c, Outcome& o) { c.CountMessageInbox([&o](int32_t n) { o.Ok(std::to_string(n)); }); }, None()},
        // Hall of fame: the member "lst".
        {"notices without lst", 200, "{}", notices, Ok("absent")},
        {"notices whose lst is no list", 200, R"({"lst":{}})", notices, None()},
        {"notices", 200, R"({"lst":[{"accountNick":"An"}]})", notices, Ok("An")},
        // Numbers as text and bare numbers.
        {"turns as text", 200, R"({"c":0,"d":"12"})", turns, Ok("12")},
        {"turns not a number", 200, R"({"c":0,"d":"twelve"})", turns, None()},
        {"spin refusal goes to the caller", 200, R"({"c":-51})",
         [](C& c, Outcome& o) {
             // The callback gets the code beside the data, so a refusal arrives through the same
             // path as a success and there is no separate failure callback.
             c.LuckyWheelSpin([&o](ClientMessageCode code, const auto& d) {
                 // The suffix appears when data came with the code. The row expects plain "-51",
                 // which also states that the refusal brought none.
                 o.Ok(std::to_string(static_cast<int32_t>(code)) + (d ? " with data" : ""));
             });
         },
         Ok("-51")},
        {"jackpot above 32 bits", 200, "3000000000",
         [](C& c, Outcome& o) { c.GetJackpotTournament([&o](int64_t v) { o.Ok(std::to_string(v)); }); },
         Ok("3000000000")},
        // Lottery: a refusal toasts its code's text and calls nothing.
        {"lottery refusal", 200, R"({"c":-1})", lottery, None(), {"Refused"}},
        {"lottery answer", 200, R"({"c":0,"d":[{"Nickname":"Mai"}]})", lottery, Ok("Mai")},
        {"refused bet", 200, R"({"c":-51})",
         [](C& c, Outcome& o) { c.SetBet(Lottery::Data{}, [&o](const auto&) { o.Ok(); }); }, None(), {"Not enough money"}},
        // Money answers judged by their status; only web addresses go to the browser.
        {"bank page", 200, R"({"Message":"https://bank.test/pay?o=1"})", bank, Ok("https://bank.test/pay?o=1")},
        {"bank refusal", 200, R"({"ResponseStatus":-5,"Message":"https://bank.test/pay"})", bank, Fails(me11)},
        {"bank answer without an address", 200, R"({"Message":""})", bank, Fails(me11)},
        {"bank answer with a script address", 200, R"x({"Message":"javascript:alert(1)"})x", bank, Fails(me11)},
        {"cash-out confirmed", 200, R"({"text":"Sent to 0901"})", telcoConfirm, Ok("Sent to 0901")},
        {"cash-out confirmation refused", 200, R"({"responseStatus":-2,"text":"Sent"})", telcoConfirm, Fails(me11)},
        {"cash-out confirmation empty", 200, "", telcoConfirm, Fails(me49)},
        {"cash-out order refused", 200, R"({"ResponseStatus":-5})", telcoOrder, Fails(me11)},
        {"cash-out order accepted", 200, R"({"ResponseStatus":0,"Amount":20000})", telcoOrder, Ok("20000")},
        {"cash-out order unreadable", 502, "Bad gateway", telcoOrder, Fails("Bad gateway")},
        {"card top-up unreadable", 200, "<html>",
         [](C& c, Outcome& o) { c.Topup("VTEL", 1, "s", "c", "x", o.Done(), o.Fail()); }, Fails(me49)},
        {"card top-up positive code", 200, R"({"c":1})",
         [](C& c, Outcome& o) { c.Topup("VTEL", 1, "s", "c", "x", o.Done(), o.Fail()); }, Ok()},
        {"partner payment page", 200, R"("https://pay.test/o/1")", partnerOrder, Ok("https://pay.test/o/1")},
        {"partner answer with a file address", 200, R"("file:///etc/passwd")", partnerOrder, Fails(me11)},
        {"MyCard refusal", 200, refusedCard, myCard, Fails(refusedCard)},
        {"MyCard page", 200, R"({"responseCode":0,"URLReturn":"https://mycard.test/x"})", myCard,
         Ok("https://mycard.test/x")},
        // An accepted card has no page to open: still a success.
        {"MyCard card accepted", 200, R"({"responseCode":0,"URLReturn":""})", myCard, Ok("")},
        {"cards bought", 200, R"({"c":0,"d":[{"Code":"C1"}]})", cards, Ok("C1")},
        {"no card bought", 200, R"({"c":0,"d":[]})", cards, Fails("Done text")},
        {"no card list", 200, R"({"c":0})", cards, Fails(me11)},
        {"purchase refused", 200, R"({"c":-51})", cards, Fails("Not enough money")},
        // Retired games: Sicbo and Roulette say "me11", PowerBall the body.
        {"Sicbo unreadable", 200, "oops",
         [](C& c, Outcome& o) { c.Sicbo_GetJackpotFunds_GetAPI([&o](const auto&) { o.Ok(); }, o.Fail()); }, Fails(me11)},
        {"PowerBall unreadable", 200, "maintenance",
         [](C& c, Outcome& o) { c.PowerBallGetCurrentData([&o](const auto&) { o.Ok(); }, o.Fail()); },
         Fails("maintenance")},
        {"PowerBall statistics with a list where one record goes", 200, R"({"lstData":[]})",
         [](C& c, Outcome& o) { c.PowerBallGetDataStatitics("d", [&o](const auto&) { o.Ok(); }, o.Fail()); },
         Fails(R"({"lstData":[]})")},
    };
    // EXPECT rather than ASSERT, so one failing row does not hide the results of those after it.
    for (const AnswerCase& c : cases) {
        // Must come before the toast check: Run clears the toasts and then plays the row that
        // fills them.
        EXPECT_EQ(Run(c), c.expected) << c.what;
        EXPECT_EQ(app->toasts, c.toasts) << c.what;
    }
    // One in total means that just the refused bet raised the event. The refused lottery listing
    // in the same table must not.
    EXPECT_EQ(betsRefused, 1) << "the lottery screen hears of the refused bet";
}

// GetStockAccount takes no callbacks, so its effect is read from the app: the stored record and
// the number of times it was written.
TEST_F(RestOperationAnswersTest, SafeRecordAndBalancesOnlyFromDoneAnswers) {
    Run({"reserve record", 200, R"({"c":0,"d":{"StockBalance":500,"GoldBalance":9007199254740993}})",
         [](C& c, Outcome&) { c.GetStockAccount(1); }, None()});
    // ASSERT, because the next lines read through the record.
    ASSERT_TRUE(app->stock);
    EXPECT_EQ(app->stock->StockBalance, 500);
    // Another value above 2^53, checked as a number this time: a balance that passed through a
    // double would be one less.
    EXPECT_EQ(app->stock->GoldBalance, 9007199254740993);
    // A negative code, a positive code and a body that is no envelope. None of them may touch the
    // record.
    for (const char* refusal : {R"({"c":-1})", R"({"c":2})", "<html>"}) {
        Run({"refusal", 200, refusal, [](C& c, Outcome&) { c.GetStockAccount(1); }, None()});
        // The one write is that of the first Run. Counting writes also catches a refusal that
        // stores the same values again, which comparing the balances would miss.
        EXPECT_EQ(app->stockWrites, 1) << refusal << ": the record the screens show stays";
    }

    // A missing list and an empty one both give "none", which neither row below expects.
    auto balances = [](C& c, Outcome& o) {
        c.GetAllBalance(
            [&o](const auto& l) { o.Ok(l && !l->empty() ? std::to_string(l->front().CurrencyID) : "none"); });
    };
    EXPECT_EQ(Run({"balances", 200, R"({"c":0,"d":[{"CurrencyID":2}]})", balances, {}}), Ok("2"));
    // The refusal carries a complete list on purpose, so it can only be the code, and not a
    // missing payload, that holds the callback back.
    EXPECT_EQ(Run({"balances refused", 200, R"({"c":-99,"d":[{"CurrencyID":2}]})", balances, {}}), None());
}

// What each operation reports when its service cannot be reached.
TEST_F(RestOperationAnswersTest, TransportActionsOfTheRows) {
    // A loopback address on a port where no service is expected, so the connection is refused
    // quickly and without leaving the machine.
    const std::string nowhere = "http://127.0.0.1:1/closed";
    // Each row of the table below needs its address replaced here. A row added without that would
    // not meet a refused connection, and its expectation would test something else.
    Domain().GetListTelco = nowhere;
    Domain().TopupUrl = nowhere;
    Domain().TransferAccount = nowhere;
    Domain().GetBetDetailsLuckyDice = nowhere;
    Domain().LotteryTopProfitUrl = nowhere;
    Domain().GetTopWinnerPhucSinh = nowhere;
    Domain().TopupMyCard = nowhere;
    Domain().EventBombUrl = nowhere;
    Domain().ChangeMobile = nowhere;
    Domain().LockBalance = nowhere;
    Domain().UnLockBalance = nowhere;
    Domain().ConfirmUnLockBalance = nowhere;
    // The partner's address is kept in the Deployment and not in the Domain, so a changed copy has
    // to be installed before the order is made.
    Deployment d = Deployment::Current();
    d.OrveloSiteAddress = nowhere;
    Deployment::Install(d);

    // Has no status or body, since no answer ever arrives. What counts is how the operation
    // reports that: by callback, by toast, by hiding the overlay or not at all.
    struct TransportCase {
        const char* what;
        std::function<void(C&, Outcome&)> call;
        Outcome expected;
        std::vector<std::string> toasts;
        int hidden;  // loading overlay hidden
    };
    // Both callbacks are passed wherever the operation accepts them, so a None() row shows that it
    // chose to stay silent and not that it had nobody to tell.
    const TransportCase cases[] = {
        {"most fail with me11",
         [](C& c, Outcome& o) {
             c.GetListTelco(
                 0, [&o](const auto&) { o.Ok(); }, o.Fail());
         },
         Fails(me11),
         {},
         0},
        {"card top-up fails with me49",
         [](C& c, Outcome& o) { c.Topup("V", 1, "s", "c", "x", o.Done(), o.Fail()); },
         Fails(me49),
         {},
         0},
        {"player transfer fails with me49",
         [](C& c, Outcome& o) { c.TransferAccount(1, "Bob", "10", "r", "x", o.Done(), o.Fail()); },
         Fails(me49),
         {},
         0},
        {"Tai Xiu bets toast and hide the overlay",
         [](C& c, Outcome& o) { c.GetBetDetailsLuckyDice(1, 2, 1, true, [&o](const std::string&) { o.Ok(); }); },
         None(),
         {me11},
         1},
        {"lottery toasts",
         [](C& c, Outcome& o) { c.GetTopProfit(1, 1, [&o](const auto&) { o.Ok(); }); },
         None(),
         {me11},
         0},
        {"Phuc Sinh only logs",
         [](C& c, Outcome& o) { c.GetTopWinnerPhucSinh(1, 1, 100, [&o](const auto&) { o.Ok(); }); },
         None(),
         {},
         0},
        {"MyCard hides the overlay, then fails",
         [](C& c, Outcome& o) {
             // The single hide is counted here. That it happens before the callback is checked in
             // LoadingOverlayAroundTheCalls.
             c.TopupMyCard(
                 "1", "c", "", "INGAME", 2, "", "", [&o](const auto&) { o.Ok(); }, o.Fail());
         },
         Fails(me11),
         {},
         1},
        {"partner order reports nothing",
         [](C& c, Outcome& o) {
             c.OrveloCreateOrder(
                 "e", "m", "1", "c", "d", [&o](const auto&) { o.Ok(); }, o.Fail());
         },
         None(),
         {},
         0},
        {"event fails without a text",
         [](C& c, Outcome& o) { c.GetEventBomb([&o](const auto&) { o.Ok(); }, o.FailNoText()); },
         Fails(""),
         {},
         0},
        {"the safe's lock fails with me11",
         [](C& c, Outcome& o) {
             c.LockZul(
                 1, "10", [&o](const auto&) { o.Ok(); }, o.Fail());
         },
         Fails(me11),
         {},
         0},
        {"the safe's release fails with me11",
         [](C& c, Outcome& o) {
             c.UnLockZul(
                 1, "10", "1", "1", [&o](const auto&) { o.Ok(); }, o.Fail());
         },
         Fails(me11),
         {},
         0},
        {"the safe's release code fails with me11",
         [](C& c, Outcome& o) {
             c.ConfirmUnLockZul(
                 "1", "1", [&o](const auto&) { o.Ok(); }, o.Fail());
         },
         Fails(me11),
         {},
         0},
        {"mobile change reports nothing",
         [](C& c, Outcome& o) { c.ChangeMobile("1", "2", "3", [&o](const std::string&) { o.Ok(); }); },
         None(),
         {},
         0},
    };
    // Does not use Run, which sets up an answer from the server. Here the frames are stepped by
    // hand up to the refusal.
    for (const TransportCase& c : cases) {
        // Both are compared per row, so they start from nothing each time.
        app->toasts.clear();
        app->hidden = 0;
        Outcome out;
        c.call(*ops, out);
        // The request goes out on the next frame; then it is refused.
        Step();
        // Without these steps the wait below could end at once, because a request that has not
        // gone out yet is not in flight either.
        Step();
        // ASSERT, since the comparisons mean nothing while the request is still running.
        ASSERT_TRUE(RunUntilReal([&] { return Http().InFlight() == 0; })) << c.what;
        // A few more frames give callbacks, toasts and an unwanted second call time to arrive. The
        // rows expecting None() depend on this.
        for (int i = 0; i < 3; ++i) Step();
        EXPECT_EQ(out, c.expected) << c.what;
        EXPECT_EQ(app->toasts, c.toasts) << c.what;
        EXPECT_EQ(app->hidden, c.hidden) << c.what;
    }
}

}  // namespace

namespace {

// Reads the app's shown and hidden counters around whole calls. Who hides the overlay differs:
// some operations do it themselves, others leave it to the caller.
TEST_F(RestOperationAnswersTest, LoadingOverlayAroundTheCalls) {
    // MyCard shows the overlay while the order runs and hides it before its callback.
    int hiddenAtCallback = -1;
    // The row's expected part stays empty, because this test looks at the counters and not at the
    // Outcome.
    Run({"MyCard",
         200,
         R"({"responseCode":-1})",
         [&](C& c, Outcome& o) {
             c.TopupMyCard("1", "c", "", "INGAME", 2, "", "", {}, [&](const std::string& t) {
                 // Samples the counter inside the callback. Read after Run, it would be 1 whether
                 // the hide came before or after the callback.
                 hiddenAtCallback = app->hidden;
                 o.Fail()(t);
             });
             // Checked as soon as the call returns, before any answer is handled, so the overlay
             // has to be shown at once.
             EXPECT_EQ(app->shown, 1);
         },
         {}});
    // 1 means hidden first, 0 would mean called back too early, and -1 that the callback never
    // ran.
    EXPECT_EQ(hiddenAtCallback, 1);

    // The gift claim shows it and hides it on the answer; the captcha of the claim hides it.
    app->shown = app->hidden = 0;
    // From here on the counters run on without a reset until the exchange below.
    Run({"claim", 200, R"({"c":0})", [](C& c, Outcome& o) { c.ReceiveInbox(1, "c", "t", o.Done(), {}); }, {}});
    EXPECT_EQ(app->shown, 1);
    EXPECT_EQ(app->hidden, 1);
    Run({"claim captcha",
         200,
         R"({"c":-666})",
         [](C& c, Outcome& o) { c.GetCaptchaInbox(1, {}, [&o](int32_t code) { o.Ok(std::to_string(code)); }); },
         {}});
    // One hide from the claim and one from its captcha.
    EXPECT_EQ(app->hidden, 2);

    // The exchange and the Tai Xiu bet list leave the overlay to their screens.
    app->shown = app->hidden = 0;
    // A success is used on purpose: the answer arrives and the overlay must still be up.
    Run({"exchange",
         200,
         R"({"c":0,"d":{"GoldBalance":1}})",
         [](C& c, Outcome& o) {
             c.TransferGoldToCoin(
                 "1", "c", [&o](const auto&) { o.Ok(); }, o.Fail());
         },
         {}});
    Run({"bets",
         200,
         "{}",
         [](C& c, Outcome& o) { c.GetBetDetailsLuckyDice(1, 2, 1, true, [&o](const auto&) { o.Ok(); }); },
         {}});
    // One show from each of the two calls, and no hide from either although both were answered.
    // When the bet list's service cannot be reached the operation does hide it, as the transport
    // table shows.
    EXPECT_EQ(app->shown, 2);
    EXPECT_EQ(app->hidden, 0);
}

TEST_F(RestOperationAnswersTest, RetiredOperationWithoutAnEndpointSendsNothing) {
    Domain().PowerBallSetBet = "";
    // Leaves this setting without any value, where the one above is still set but blank.
    Domain().Sicbo_SetBet_GetAPI.reset();
    Outcome out;
    ops->PowerBallSetBet(
        "1", 1, 1, [&](const auto&) { out.Ok(); }, out.Fail());
    ops->Sicbo_SetBet_GetAPI(
        "1", [&](const auto&) { out.Ok(); }, out.Fail());
    // Requests go out on a later frame, so counting them right after the calls would prove
    // nothing.
    RunFor(0.2);
    EXPECT_EQ(server.RequestCount(), 0u);
    // Neither callback runs: the operations stay silent instead of reporting a failure.
    EXPECT_EQ(out, None());
}

}  // namespace
