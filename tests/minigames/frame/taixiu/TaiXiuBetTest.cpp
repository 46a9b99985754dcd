// Tai Xiu betting: the amount keys, the bet panel's confirm and cancel, the balance after a stake
// and the payout with its "+ amount" label.

#include <gtest/gtest.h>

#include "TaiXiuFixture.h"
#include "core/MessageContext.h"
#include "minigames/frame/AccountService.h"
#include "core/Utils.h"
#include "minigames/frame/taixiu/BetTaiXiuButton.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

// Follows a stake from the keys to the payout. The amount keys are first checked alone, as
// functions from text to text. The other tests play on a table: Session starts a round, a side's
// button or BetEvent opens the bet panel, and confirming sends SetBet to the fake peer. Bet and
// Payout then deliver the server's side, which moves the balances in gm->AccountInfo and raises
// the prize label. A Step is needed between opening the panel and pressing its keys, since they
// start only then.
TEST(TaiXiuAmountKeys, EachKeyKindChangesTheAmountText) {
    enum Kind { Quick, Digit, Delete };
    struct Row {
        std::string text;
        Kind kind;
        std::string value;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"", Quick, "10000", "10.000"},
        {"10.000", Quick, "10000", "20.000"},  // quick keys add up
        {"1.000", Quick, "5000", "6.000"},
        {"", Digit, "0", "0"},
        {"0", Digit, "5", "5"},
        {"1.234", Digit, "5", "12.345"},
        {"1.234.567.890", Digit, "1", "12.345.678.901"},  // 13 characters still take a digit
        {"12.345.678.901", Digit, "2", "12.345.678.901"},  // 14 take none
        {"5", Delete, "", ""},
        {"", Delete, "", ""},
        {"12.345", Delete, "", "1.234"},
    };
    for (const Row& row : rows) {
        const std::string got = row.kind == Quick   ? BetTaiXiuButton::AddQuick(row.text, row.value)
                                : row.kind == Digit ? BetTaiXiuButton::AppendDigit(row.text, row.value)
                                                    : BetTaiXiuButton::DeleteLast(row.text);
        EXPECT_EQ(got, row.expected) << "'" << row.text << "' + " << row.value;
    }
}

class TaiXiuBetTest : public TaiXiuFixture {
protected:
    // A missing key ends only this helper, not the test that called it, so later failures in the
    // same test may just follow from the path reported here.
    void Click(const std::string& path) {
        Platform::GameObject* key = window->Find(path);
        ASSERT_NE(key, nullptr) << path;
        key->GetComponent<Platform::Button>()->OnClick().Invoke();
    }
    DatCuocTaiXiu* Panel() { return table->panelBet.Get(); }
    // Steps first so that a call just made has reached the peer, then keeps only calls whose name
    // starts with SetBet, as the table sends others of its own. Nothing is cleared, so stakes from
    // earlier in the test are included.
    Strings BetCalls() {
        Step();
        Strings out;
        for (auto& c : Calls())
            if (c.rfind("SetBet", 0) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(TaiXiuBetTest, QuickKeysThenConfirmSendTheAmountAndCloseThePanel) {
    Session(1, 1, 40);
    Step();
    table->btnBetXiu->OnClick().Invoke();
    Step();  // the panel's keys start
    EXPECT_TRUE(Panel()->GetGameObject()->ActiveSelf());
    // The chosen side is emptied, ready for typing, while the other keeps its "0"; an amount
    // therefore starts from nothing.
    EXPECT_EQ(Text(table->txtXiuValue), "");
    EXPECT_EQ(Text(table->txtTaiValue), "0");
    EXPECT_EQ(Panel()->gate, 1);
    EXPECT_EQ(Panel()->betType, 1);
    Click("PanelBet/PanelQuickChoose/Quick10000");
    Click("PanelBet/PanelQuickChoose/Quick10000");
    EXPECT_EQ(Text(table->txtXiuValue), "20.000");
    Click("PanelBet/BtnBet");
    EXPECT_EQ(BetCalls(), (Strings{"SetBet(1,1,1,20000)"}));
    EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());
    // The fields show the amount being typed, not the stake placed, so both return to "0" once it
    // is sent.
    EXPECT_EQ(Text(table->txtXiuValue), "0");
    EXPECT_EQ(Text(table->txtTaiValue), "0");
}

// A stake sent whose echo (the stakes and the balance after them) never comes: at the deadline the
// player is told and the balance asked again, so the header does not keep the stake; an echo in
// time awaits nothing more.
TEST_F(TaiXiuBetTest, AStakeWhoseEchoNeverComesIsToldAndTheBalanceAskedAgain) {
    // The service has to be running before the first stake, so that Asked() counts from the start
    // and the 0 below means something.
    AccountService account;
    ASSERT_TRUE(account.Started());
    Platform::Testing::ToldNotices notices;
    auto& told = notices.texts;
    Session(1, 1, 40);
    Step();
    auto stake = [&] {
        table->btnBetXiu->OnClick().Invoke();
        Step();
        Click("PanelBet/PanelQuickChoose/Quick10000");
        Click("PanelBet/BtnBet");
        Step();
    };
    stake();
    // The echo names bet type, side, amount and the balance left. Waiting twice the deadline
    // afterwards shows that an answered stake leaves no timer behind.
    Bet(1, 1, 10000, 990000);
    RunFor(TaiXiuManager::PayoutSeconds * 2);
    EXPECT_TRUE(told.empty());
    stake();
    // Half a second before the deadline nothing may have happened yet; the extra second then ends
    // half a second past it.
    RunFor(TaiXiuManager::PayoutSeconds - 0.5);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(account.Asked(), 0);
    RunFor(1);
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    // The balance request is awaited in real time, unlike the deadline that sets it off.
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() >= 1; }));
}

TEST_F(TaiXiuBetTest, TheKeypadEmptyAndZeroAmountsAndCancel) {
    Session(1, 1, 40);
    Step();
    gm->CurrencyId = 3;
    table->ChangeGate();  // coin
    table->BetEvent(2);
    Step();
    Click("PanelBet/BtnChangeMethod");
    Step();
    // The button's label changes with the input mode: "tx7" while the keypad is shown, "tx40"
    // while the quick keys are.
    EXPECT_FALSE(Panel()->isQuickChosse);
    EXPECT_TRUE(window->Find("PanelBet/PanelInputBet")->ActiveSelf());
    EXPECT_EQ(Text(Panel()->txtChangeMethod), "tx7");
    Click("PanelBet/PanelInputBet/Digit7");
    Click("PanelBet/PanelInputBet/Delete");
    EXPECT_EQ(Text(table->txtTaiValue), "");
    Click("PanelBet/BtnBet");  // an empty amount sends nothing
    EXPECT_TRUE(BetCalls().empty());
    Click("PanelBet/PanelInputBet/Digit0");
    Click("PanelBet/BtnBet");  // 0 is sent as 0: the server decides
    // The 3 is gm->CurrencyId, and the two 2s are the coin bet type and the side given to
    // BetEvent(2). The list holds one call, so the empty amount before it was never sent.
    EXPECT_EQ(BetCalls(), (Strings{"SetBet(3,2,2,0)"}));
    // Cancel: both amounts back at "0", the panel hidden; back to the quick keys clears the side.
    table->BetEvent(1);
    Step();
    Click("PanelBet/PanelInputBet/Digit9");
    // A single press brings back the quick keys' label "tx40", so the keypad chosen earlier was
    // still in use after the panel had closed and opened again. The typed 9 is discarded on the
    // way.
    Click("PanelBet/BtnChangeMethod");
    EXPECT_EQ(Text(table->txtXiuValue), "");
    EXPECT_EQ(Text(Panel()->txtChangeMethod), "tx40");
    Click("PanelBet/BtnClose");
    EXPECT_FALSE(Panel()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(table->txtXiuValue), "0");
}

TEST_F(TaiXiuBetTest, ARefusedStakeShowsTheServersMessage) {
    // The peer will answer SetBet by itself with this code, so the test needs no explicit reply.
    peer->results["SetBet"] = -51;
    Session(1, 1, 40);
    Step();
    table->BetEvent(1);
    Step();
    Click("PanelBet/PanelQuickChoose/Quick1000");
    Click("PanelBet/BtnBet");
    ASSERT_TRUE(RunUntil([&] { return table->message()->GetGameObject()->ActiveSelf(); }, 1));
    EXPECT_EQ(table->message()->Content->GetText(), Utils::MappingMessage(-51));
}

TEST_F(TaiXiuBetTest, TheBalanceAfterAStakeByBetType) {
    Session(1, 1, 40);
    Step();
    struct Row {
        int betType;
        int64_t balance, gold, coin;
    };
    // The rows build on each other. Gold is set to 800000, then coin to 300000, each leaving the
    // other alone; the -1 in the last row is not taken as a balance, so both stay as they were.
    const std::vector<Row> rows = {{1, 800000, 800000, 500000}, {2, 300000, 800000, 300000}, {1, -1, 800000, 300000}};
    for (const Row& row : rows) {
        Bet(row.betType, 1, 1000, row.balance);
        EXPECT_EQ(gm->AccountInfo->GoldBalance, row.gold) << row.balance;
        EXPECT_EQ(gm->AccountInfo->CoinBalance, row.coin) << row.balance;
    }
}

TEST_F(TaiXiuBetTest, PayoutsSumPrizeAndRefundPerCurrencyAndLabelOnlyTheShownOne) {
    struct Row {
        const char* label;
        bool showGold;
        json results;
        int64_t gold, coin;
        std::string prizeText;  // empty: no label
        Platform::Color colour;
    };
    const Platform::Color black{0, 0, 0, 1};
    // In the first row prize and refund are summed: 1000000 + 50000 + 1000 = 1051000, with the
    // label "+ 51.000". With both currencies won, both balances move but the label names only the
    // shown one, 3000 in gold. A record with just a betValue pays nothing.
    const std::vector<Row> rows = {
        {"gold prize, gold shown", true, json::array({{{"BetType", 1}, {"prizeValue", 50000}, {"refundValue", 1000}}}), 1051000,
         500000, "+ 51.000", TaiXiuManager::GoldColor},
        {"gold prize, coin shown: balance only", false, json::array({{{"BetType", 1}, {"prizeValue", 50000}}}), 1050000, 500000,
         "", black},
        {"coin refund, coin shown", false, json::array({{{"BetType", 2}, {"refundValue", 20000}}}), 1000000, 520000, "+ 20.000",
         black},
        {"both currencies, gold shown", true,
         json::array({{{"BetType", 1}, {"prizeValue", 3000}}, {{"BetType", 2}, {"prizeValue", 7000}}, {{"BetType", 1}, {"prizeValue", 0}}}),
         1003000, 507000, "+ 3.000", TaiXiuManager::GoldColor},
        {"nothing won", true, json::array({{{"BetType", 1}, {"betValue", 1000}}}), 1000000, 500000, "", black},
    };
    int64_t session = 100;
    for (const Row& row : rows) {
        // Both balances start afresh in each row, so the expected totals do not depend on the rows
        // before.
        gm->AccountInfo->GoldBalance = 1000000;
        gm->AccountInfo->CoinBalance = 500000;
        // ChangeGate switches to the other currency, so it is called only when the table shows the
        // wrong one.
        if (table->IsGold() != row.showGold) table->ChangeGate();
        Session(++session, 1, 30);
        Payout(row.results);
        EXPECT_EQ(gm->AccountInfo->GoldBalance, row.gold) << row.label;
        EXPECT_EQ(gm->AccountInfo->CoinBalance, row.coin) << row.label;
        Platform::Text* prize = table->updateMoney->txtPrize.Get();
        EXPECT_EQ(prize->GetGameObject()->ActiveSelf(), !row.prizeText.empty()) << row.label;
        // A hidden label may still carry the text of an earlier row, so its text and colour are
        // checked only when it is shown.
        if (row.prizeText.empty()) continue;
        EXPECT_EQ(prize->GetText(), row.prizeText) << row.label;
        // Alpha is left out of the comparison because the label is still fading in at this point.
        EXPECT_EQ(prize->GetColor().r, row.colour.r) << row.label;
        EXPECT_EQ(prize->GetColor().g, row.colour.g) << row.label;
        // The label's two seconds have to run out before the next row, or one that expects no
        // label would find this one.
        RunFor(2.2);
        EXPECT_FALSE(prize->GetGameObject()->ActiveSelf()) << row.label;
    }
}

TEST_F(TaiXiuBetTest, ThePrizeLabelRisesAHundredUnitsInTwoSeconds) {
    Session(1, 1, 30);
    Payout(json::array({{{"BetType", 1}, {"prizeValue", 9000}}}));
    Platform::Text* prize = table->updateMoney->txtPrize.Get();
    // The starting height is read before the clock moves, as the label rises from the first moment
    // on.
    const float y0 = prize->GetTransform()->LocalPosition().y;
    RunFor(0.25);
    EXPECT_GT(prize->GetColor().a, 0.f);
    EXPECT_LT(prize->GetColor().a, 1.f);  // fading in over 0.5 s
    RunFor(0.75);  // 1 s: shown, half way up
    EXPECT_FLOAT_EQ(prize->GetColor().a, 1.f);
    const float y1 = prize->GetTransform()->LocalPosition().y;
    // The bounds are loose on purpose: they require a clear rise that is not yet complete, without
    // fixing the curve of the motion.
    EXPECT_GT(y1, y0 + 10);
    EXPECT_LT(y1, y0 + 100);
    RunFor(0.8);  // 1.8 s: fading out
    EXPECT_LT(prize->GetColor().a, 1.f);
    // That makes 2.1 s in all, just past the end of the rise, when the label must be hidden and
    // not merely transparent.
    RunFor(0.3);
    EXPECT_FALSE(prize->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace MiniGameTest
