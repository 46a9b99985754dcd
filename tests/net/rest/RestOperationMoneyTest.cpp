// The money operations' boundary cases against a scripted sandbox (sandbox/scenarios/
// rest-ops-money.json): the partner transfer's status test, the confirmation pairs of each
// partner, the player transfer and the card purchase in two steps, the safe's unlock chaining its
// confirmation, and amounts that do not read.

#include <gtest/gtest.h>

#include "OperationsTestSupport.h"
#include "sandbox/http/Scenario.h"

namespace {

using NetTest::OperationsTest;

const std::string me11 = "Connection failed";
const std::string me49 = "Payment service unavailable";

// One call's callbacks: success with a summary, or failure with a text.
struct Result {
    // Set by either callback, while ok is set by success alone. A finished call with ok still
    // false is therefore a failure.
    bool done = false;
    bool ok = false;
    std::string text;
    int calls = 0;
    // Does not undo an earlier failure's count, so success after failure leaves calls at 2 and
    // Await reports it.
    void Ok(std::string summary = {}) {
        done = ok = true;
        text = std::move(summary);
        ++calls;
    }
    // The callback points back at this Result, which must stay in place until Await has returned.
    ConnectorOperationGroup::Fail Fail() {
        return [this](const std::string& t) {
            done = true;
            text = t;
            ++calls;
        };
    }
};

// Answers come from a scenario file that picks them by what the request carries, so the odd
// receivers, codes and amounts in these tests are keys into that file. Changing one here means
// changing it there too.
class RestOperationMoneyTest : public OperationsTest {
protected:
    void SetUp() override {
        OperationsTest::SetUp();
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so a scenario that does not
        // load gives one clear error instead of many misleading ones.
        ASSERT_TRUE(
            Sandbox::Scenario::Load(NetTest::SourcePath("sandbox/scenarios/rest-ops-money.json"), server, error))
            << error;
        ops->_captcha = "cap-token";
    }
    // Waits for the callbacks of a call that sends `requests` requests.
    void Await(Result& r, size_t requests = 1) {
        // An operation that chains a second request needs the higher count, or the check would
        // come before its callback.
        Settle(requests);
        EXPECT_TRUE(r.done);
        // Catches a second callback that done alone would hide.
        EXPECT_EQ(r.calls, 1) << "exactly one callback";
    }
};

// A money operation's success is a success whatever its payload: balances that are missing or
// text come as none (the screens ask the account again), never as a failure with the raw answer.
TEST_F(RestOperationMoneyTest, ASuccessWithoutReadableBalancesIsStillASuccess) {
    // A transfer's confirmation with the code that picks the scenario's answer.
    auto transfer = [](const char* otp) {
        // Captures the pointer by value. The codes passed in are string literals, so they outlive
        // the lambda.
        return [otp](Connector& c, Result& r) {
            // The balance is optional: a success without a readable one must still arrive here, as
            // "none".
            c.TransferAccountConfirm(
                otp, "1", [&r](const auto& b) { r.Ok(b ? std::to_string(*b) : "none"); }, r.Fail());
        };
    };
    const struct {
        const char* name;
        std::function<void(Connector&, Result&)> call;
        bool ok;
        // "me-7" is a marker and not the text itself; the loop replaces it with the phrase for
        // code -7.
        const char* text;  // the balances, "none", or the failure's text
    } rows[] = {
        {"a transfer's balance missing", transfer("no-balance"), true, "none"},
        {"a transfer's balance as text", transfer("text-balance"), true, "none"},
        {"a refused transfer", transfer("refused"), false, "me-7"},
        {"gold to coin with no balances",
         [](Connector& c, Result& r) {
             // The first argument goes out although it is no number, unlike the transfer amounts
             // that are refused before sending.
             c.TransferGoldToCoin(
                 "no-balance", "c", [&r](const auto& b) { r.Ok(b ? std::to_string(b->GoldBalance) : "none"); }, r.Fail());
         },
         true, "none"},
        {"gold to coin with its balances",
         [](Connector& c, Result& r) {
             c.TransferGoldToCoin(
                 "with-balance", "c",
                 [&r](const auto& b) { r.Ok(b ? std::to_string(b->GoldBalance) + " " + std::to_string(b->CoinBalance) : "none"); },
                 r.Fail());
         },
         true, "900 1005"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.ClearRequests();
        Result r;
        row.call(*ops, r);
        Await(r);
        EXPECT_EQ(r.ok, row.ok);
        // The phrase is looked up at run time, so this row does not depend on its wording.
        if (std::string(row.text) == "me-7")
            EXPECT_EQ(r.text, Utils::MappingMessage(static_cast<int32_t>(-7)));
        else
            EXPECT_EQ(r.text, row.text);
    }
}

// Takes the two conditions apart: "paid-500" fails on the HTTP status and "unpaid" on the answer
// itself. Both report the same text.
TEST_F(RestOperationMoneyTest, PartnerTransferNeedsBalanceAndStatus200) {
    struct Case {
        const char* receiver;
        bool ok;
    };
    for (const Case& c : {Case{"paid-200", true}, Case{"paid-500", false}, Case{"unpaid", false}}) {
        server.ClearRequests();
        Result r;
        ops->TransferQeb(
            c.receiver, "1000", "gift", "ab12", [&] { r.Ok(); }, r.Fail());
        Await(r);
        EXPECT_EQ(r.ok, c.ok) << c.receiver;
        EXPECT_EQ(r.text, c.ok ? "" : me11) << c.receiver;
    }
    using Send = std::function<void(Result&)>;
    // Two further partners whose requests must carry the sid. They are wrapped alike so that one
    // loop can check both.
    const Send withSid[] = {
        [this](Result& r) {
            ops->TransferKaj(
                "user", "1000", "gift", "ab12", [&r] { r.Ok(); }, r.Fail());
        },
        [this](Result& r) {
            ops->TranferVel(
                "user", "1000", "gift", "ab12", [&r] { r.Ok(); }, r.Fail());
        },
    };
    for (const Send& send : withSid) {
        server.ClearRequests();
        Result r;
        send(r);
        Await(r);
        EXPECT_TRUE(r.ok);
        // Looks for the number without quotes, so a sid sent as text would fail.
        EXPECT_NE(server.Requests().front().body.find(R"("sid":1002)"), std::string::npos);
    }
}

// Each partner names its balance and received amount in its own way, and the wrappers below give
// the three confirmations one signature so that a single table covers them.
TEST_F(RestOperationMoneyTest, EachPartnerConfirmationReadsItsOwnPair) {
    using Confirm = std::function<void(Connector&, const std::string&, ConnectorTransfers::TakeTwo,
                                       ConnectorOperationGroup::Fail)>;
    const Confirm qeb = [](auto& c, const auto& otp, auto ok, auto fail) { c.TransferQebConfirm(otp, "1", ok, fail); };
    const Confirm vel = [](auto& c, const auto& otp, auto ok, auto fail) { c.TranferVelConfirm(otp, "1", ok, fail); };
    const Confirm kaj = [](auto& c, const auto& otp, auto ok, auto fail) { c.TransferKajConfirm(otp, "1", ok, fail); };
    struct Case {
        const char* what;
        Confirm confirm;
        const char* otp;
        std::string expected;  // "balance,received" or the failure text
    };
    // What was received decides, not what is left: "0,500" and "0,1" are successes with a balance
    // of zero. Kaj's values exceed 2^53 and the 32-bit maximum of 2147483647, so narrowing either
    // would change the text.
    const Case cases[] = {
        {"Qeb: nothing left but received", qeb, "qeb-ok", "0,500"},
        {"Qeb: nothing received", qeb, "qeb-none", me11},
        {"Vel does not read Qeb's pair", vel, "qeb-shaped", me11},
        {"Vel", vel, "vel-ok", "0,1"},
        {"Kaj, exact beyond 53 bits", kaj, "any", "9007199254740993,3000000000"},
    };
    for (const Case& c : cases) {
        server.ClearRequests();
        Result r;
        c.confirm(
            *ops, c.otp,
            [&](int64_t balance, int64_t received) { r.Ok(std::to_string(balance) + "," + std::to_string(received)); },
            r.Fail());
        Await(r);
        // The text is enough without ok, since a failure text cannot look like a pair of numbers.
        EXPECT_EQ(r.text, c.expected) << c.what;
    }
}

// Walks each pair in order, first the step that places the order and then the one that confirms it
// with the code, and checks what each hands back.
TEST_F(RestOperationMoneyTest, PlayerTransferAndCardPurchaseInTwoSteps) {
    Result order;
    ops->TransferAccount(
        1, "Bob", "1000", "gift", "ab12", [&] { order.Ok(); }, order.Fail());
    Await(order);
    EXPECT_TRUE(order.ok);
    server.ClearRequests();
    Result confirm;
    // A missing balance would read "-1" and fail the comparison below.
    ops->TransferAccountConfirm(
        "1234", "1", [&](const std::optional<int64_t>& balance) { confirm.Ok(std::to_string(balance.value_or(-1))); },
        confirm.Fail());
    Await(confirm);
    EXPECT_EQ(confirm.text, "9007199254740993") << "the balance after the transfer, exact";

    // An empty answer: the order step says "me49", the confirmation "me11".
    server.ClearRequests();
    Result emptyOrder;
    // The receiver "empty" picks the answer here; in the confirmation below the code does.
    ops->TransferAccount(
        1, "empty", "1", "r", "c", [&] { emptyOrder.Ok(); }, emptyOrder.Fail());
    Await(emptyOrder);
    EXPECT_EQ(emptyOrder.text, me49);
    server.ClearRequests();
    Result emptyConfirm;
    ops->TransferAccountConfirm(
        "empty", "1", [&](const auto&) { emptyConfirm.Ok(); }, emptyConfirm.Fail());
    Await(emptyConfirm);
    EXPECT_EQ(emptyConfirm.text, me11);

    server.ClearRequests();
    Result buy;
    ops->BuyItem(
        "12", "3", "ab12", [&](const BuyItemModel& m) { buy.Ok(std::to_string(m.TotalMoney)); }, buy.Fail());
    Await(buy);
    EXPECT_EQ(buy.text, "330000");
    server.ClearRequests();
    Result cards;
    // at() checks its index, so an empty list throws instead of reading past the end.
    ops->ConfirmBuyItem(
        "1234", "1", [&](const auto& list) { cards.Ok(list.at(0).Code + " " + list.at(0).Serial); }, cards.Fail());
    Await(cards);
    EXPECT_EQ(cards.text, "1111-2222 S-1");
}

// One call may lead to two requests: the amount first, then the code if the server asks for it.
// Either way the caller hears back once.
TEST_F(RestOperationMoneyTest, UnlockChainsItsConfirmationAndAlwaysAnswers) {
    struct Case {
        const char* what;
        const char* amount;
        const char* otp;
        // The number of requests expected: 2 when the confirmation follows, 1 when the first
        // answer settles the matter.
        size_t requests;
        bool ok;
        std::string text;  // "balance/stock" or the failure text
    };
    // The amount picks the first answer and the code the second. With "1000" and "good" the result
    // is "1900/0", taken from the confirmation.
    const Case cases[] = {
        {"the code is asked for and accepted", "1000", "good", 2, true, "1900/0"},
        {"the code is asked for and refused", "1000", "bad", 2, false, "Wrong code"},
        {"unlocked without a code", "0", "good", 1, true, "900/100"},
        {"refused at once", "5000000", "good", 1, false, "Not enough money"},
        {"unreadable answer", "7", "good", 1, false, me11},
    };
    // Gives code -7 a text of its own, which the refused confirmation must show.
    NetTest::SetPhrases({{"me-7", "Wrong code"}});
    for (const Case& c : cases) {
        server.ClearRequests();
        Result r;
        ops->UnLockZul(
            1, c.amount, c.otp, "3",
            [&](const StockBalance& b) { r.Ok(std::to_string(b.Balance) + "/" + std::to_string(b.Stock)); }, r.Fail());
        Await(r, c.requests);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.text, c.text) << c.what;
        const auto sent = server.Requests();
        // ASSERT, because the lines below index into the list.
        ASSERT_EQ(sent.size(), c.requests) << c.what;
        EXPECT_EQ(sent[0].body.find(c.otp), std::string::npos) << c.what << ": the code never goes with the amount";
        if (c.requests == 2) {
            EXPECT_EQ(sent[1].path, "/api/payment/UnReserveBalanceConfirm") << c.what;
            // Compares the whole body, so the names, their order and the quoted type are fixed:
            // {"OTP":"good","OTPType":"3"}.
            EXPECT_EQ(sent[1].body, std::string(R"({"OTP":")") + c.otp + R"(","OTPType":"3"})") << c.what;
        }
    }
}

TEST_F(RestOperationMoneyTest, AmountsThatDoNotReadAreRefusedBeforeSending) {
    struct Case {
        const char* what;
        std::function<void(Result&)> call;
        std::string text;
    };
    // "12a" must not be read as 12, and 3000000000 is above 2147483647, the largest 32-bit amount.
    // The card count has a text of its own.
    const Case cases[] = {
        {"transfer amount with letters",
         [&](Result& r) {
             ops->TransferAccount(
                 1, "Bob", "12a", "r", "c", [&] { r.Ok(); }, r.Fail());
         },
         "Amount invalid"},
        {"transfer amount beyond 32 bits",
         [&](Result& r) {
             ops->TransferQeb(
                 "u", "3000000000", "r", "c", [&] { r.Ok(); }, r.Fail());
         },
         "Amount invalid"},
        {"empty partner amount",
         [&](Result& r) {
             ops->TransferKaj(
                 "u", "", "r", "c", [&] { r.Ok(); }, r.Fail());
         },
         "Amount invalid"},
        {"card count with letters",
         [&](Result& r) {
             ops->BuyItem(
                 "12", "three", "c", [&](const auto&) { r.Ok(); }, r.Fail());
         },
         "Input invalid"},
    };
    for (const Case& c : cases) {
        Result r;
        c.call(r);
        // Checked without waiting: the refusal has to come before the call returns.
        EXPECT_EQ(r.calls, 1) << c.what;
        EXPECT_EQ(r.text, c.text) << c.what;
    }
    // Gives a request that was queued by mistake time to reach the server. The one count covers
    // all four rows, since nothing was sent before them.
    RunFor(0.2);
    EXPECT_EQ(server.RequestCount(), 0u) << "nothing was sent";

    // Without a failure callback the refusal calls nothing.
    ops->TransferAccount(1, "Bob", "x", "r", "c", {}, {});
    RunFor(0.2);
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
