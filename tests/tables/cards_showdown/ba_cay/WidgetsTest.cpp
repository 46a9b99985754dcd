// The Ba Cay widgets: the bet slider's steps and rounding, the side bets between seats and the
// action bar, a seat's money and its queue of floating amounts, and the popup.
#include "BaCayFixture.h"

namespace BaCayTest {
namespace {

class BaCayWidgetsTest : public BaCayFixture {
protected:
    void JoinWithBets(int min, int max) {
        auto session = Session(FourPlayers(), 4);
        session["MinBet"] = min;
        session["MaxBet"] = max;
        Join(session);
    }
    int SliderAt(float value) {
        table->BettingManager->SdBetting->SetValue(value);
        return table->BettingManager->BetValue();
    }
    // Opens side bets: the own bet at a table of four, so seats 2 and 3 carry widgets.
    void OpenSideBets() {
        OpenTable();
        Join(Session(FourPlayers(), 4));
        Push("updateBetting", Json::array({Player("10:1", 0)["Account"], 1000}));
        Wire();
    }
    std::string WidgetOf(size_t seat) const {
        auto* w = SeatAt(seat)->BetOtherWidget();
        return Shown(w) ? w->Describe() : "";
    }
    std::string BadgeOf(size_t seat) const {
        auto* b = SeatAt(seat)->BetOtherBadge();
        return Shown(b) ? b->Describe() : "";
    }
};

TEST_F(BaCayWidgetsTest, TheSliderStepsByATenthOfTheMinimumAndRoundsHalvesToEven) {
    OpenTable();
    JoinWithBets(1000, 10000);
    auto* betting = table->BettingManager.Get();
    EXPECT_EQ(betting->Unit(), 100);
    EXPECT_EQ(betting->TxtBet0->GetText(), "3.700");
    EXPECT_EQ(betting->TxtBet1->GetText(), "6.400");
    EXPECT_EQ(betting->TxtBet2->GetText(), "8.200");
    EXPECT_EQ(betting->TxtBetValue->GetText(), "1.000");
    EXPECT_FALSE(betting->BtnSub->Interactable());
    struct Case {
        float value;
        int bet;
    };
    for (const Case& c : {Case{0.5f, 5500}, Case{0.45f, 5000}, Case{0.55f, 6000}, Case{1, 10000}, Case{0, 1000},
                          Case{0.0001f, 1000}})
        EXPECT_EQ(SliderAt(c.value), c.bet) << c.value;
    EXPECT_FALSE(betting->BtnSub->Interactable());
    betting->AddBetValue();
    EXPECT_EQ(betting->BetValue(), 1100);
    EXPECT_EQ(betting->TxtBetValue->GetText(), "1.100");
    EXPECT_TRUE(betting->BtnSub->Interactable());
    SliderAt(1);
    EXPECT_FALSE(betting->BtnAdd->Interactable());
    betting->AddBetValue();
    EXPECT_EQ(betting->BetValue(), 10000);
    betting->SubBetValue();
    EXPECT_EQ(betting->BetValue(), 9900);
    // The position stays over rounds; a new join puts it back.
    Push("startBettingTime", Json::array({Session(FourPlayers(), 4), Timer()}));
    EXPECT_EQ(betting->BetValue(), 9900);
    JoinWithBets(1000, 10000);
    EXPECT_FLOAT_EQ(betting->SdBetting->Value(), 0);
    EXPECT_EQ(betting->BetValue(), 1000);
}

TEST_F(BaCayWidgetsTest, RoundedBetsStayWithinTheBoundsAndSmallMinimumsStepByOne) {
    OpenTable();
    JoinWithBets(1005, 9960);
    auto* betting = table->BettingManager.Get();
    EXPECT_EQ(betting->BetRound(1006), 1005);  // 1,000 would lie below the minimum
    EXPECT_EQ(SliderAt(0.0001f), 1005);
    EXPECT_EQ(SliderAt(0.9995f), 9960);  // 10,000 would lie above the maximum
    EXPECT_EQ(betting->BetRound(5049), 5000);
    JoinWithBets(5, 50);
    EXPECT_EQ(betting->Unit(), 1);
    EXPECT_EQ(SliderAt(0.5f), 27);  // 22.5 rounds to 22
    EXPECT_EQ(betting->TxtBet0->GetText(), "18");
    betting->Show();
    Tap(betting->BtnConfirm);
    EXPECT_EQ(Wire(), Strings{"Bet(27)"});
}

TEST_F(BaCayWidgetsTest, OffersToTheOwnPlayerWaitOrAreAcceptedAtOnce) {
    OpenSideBets();
    EXPECT_EQ(WidgetOf(2), "side bets 12:1 offer-min offer-max");
    EXPECT_EQ(WidgetOf(3), "side bets 13:1 offer-min offer-max");
    EXPECT_EQ(WidgetOf(1), "");  // the dealer
    // Auto-accept off: the offer waits on the offering seat.
    Push("betOther", Json::array({"12:1", "10:1", 1000}));
    EXPECT_EQ(WidgetOf(2), "side bets 12:1 accept-min");
    Push("betOther", Json::array({"13:1", "10:1", 10000}));
    EXPECT_EQ(WidgetOf(3), "side bets 13:1 accept-max");
    ASSERT_EQ(table->BetOtherLogs.size(), 2u);
    EXPECT_TRUE(Wire().empty());
    // Switched on: both waiting offers are accepted in arrival order and stay until answered.
    Bar()->TgConfirmBetOther->SetIsOn(true);
    EXPECT_TRUE(Bar()->IsConfirmBetOther);
    EXPECT_EQ(Wire(), (Strings{R"(AcceptBet("12:1",true))", R"(AcceptBet("13:1",true))"}));
    EXPECT_EQ(table->BetOtherLogs.size(), 2u);
    Push("acceptedBet", Json::array({"10:1", "12:1", true, 1000}));
    ASSERT_EQ(table->BetOtherLogs.size(), 1u);
    EXPECT_EQ(table->BetOtherLogs[0].From, "13:1");
    EXPECT_EQ(SeatAt(0)->Coin, 98000);
    EXPECT_EQ(SeatAt(2)->Coin, 99000);
    EXPECT_EQ(BadgeOf(2), "badge 1K bacay_sidebet_min");
    EXPECT_EQ(WidgetOf(2), "");
    // With auto-accept on a new offer is accepted at once and changes no widget.
    Push("betOther", Json::array({"12:1", "10:1", 10000}));
    EXPECT_EQ(Wire(), Strings{R"(AcceptBet("12:1",true))"});
    EXPECT_EQ(WidgetOf(2), "");
    EXPECT_EQ(table->BetOtherLogs.size(), 1u);
    // A refused answer changes nothing; dealing ends auto-accept and drops what waits.
    Push("acceptedBet", Json::array({"10:1", "13:1", false, 10000}));
    EXPECT_EQ(SeatAt(3)->Coin, 100000);
    Push("startAnimationTime", Json::array({Session(FourPlayers(), 4), Timer()}));
    EXPECT_FALSE(Bar()->IsConfirmBetOther);
    EXPECT_FALSE(Bar()->TgConfirmBetOther->IsOn());
    EXPECT_TRUE(table->BetOtherLogs.empty());
}

TEST_F(BaCayWidgetsTest, TheOwnOffersMarkTheTargetAndSideBetsBetweenOthersOnlyPay) {
    OpenSideBets();
    Tap(SeatAt(2)->BetOtherWidget()->BtnMinBet);
    EXPECT_EQ(Wire(), Strings{R"(BetOthers("12:1",1000))"});
    Push("betOther", Json::array({"10:1", "12:1", 1000}));
    EXPECT_EQ(WidgetOf(2), "side bets 12:1 offer-min offered-min");
    Push("betOther", Json::array({"10:1", "13:1", 10000}));
    EXPECT_EQ(WidgetOf(3), "side bets 13:1 offer-max offered-max");
    Push("betOther", Json::array({"10:1", "13:1", 4321}));  // neither stake: no change
    EXPECT_EQ(WidgetOf(3), "side bets 13:1 offer-max offered-max");
    Push("acceptedBet", Json::array({"13:1", "10:1", true, 10000}));
    EXPECT_EQ(BadgeOf(3), "badge 10K bacay_sidebet_max");
    EXPECT_EQ(SeatAt(0)->TotalBetted(), 11000);
    // Between two other players: both pay, no badge.
    Push("betOther", Json::array({"12:1", "13:1", 1000}));
    EXPECT_EQ(WidgetOf(2), "side bets 12:1 offer-min offered-min");
    Push("acceptedBet", Json::array({"12:1", "13:1", true, 1000}));
    EXPECT_EQ(SeatAt(2)->Coin, 99000);
    EXPECT_EQ(SeatAt(3)->Coin, 89000);
    EXPECT_EQ(BadgeOf(2), "");
}

// An offer from the seat the own player offered to replaces the own offer's mark, in either
// order: with the answer to the own offer lost, the accept button is not drawn under the mark.
TEST_F(BaCayWidgetsTest, AnOfferBackReplacesTheOwnOffersMark) {
    OpenSideBets();
    Tap(SeatAt(2)->BetOtherWidget()->BtnMinBet);
    Push("betOther", Json::array({"10:1", "12:1", 1000}));
    EXPECT_EQ(WidgetOf(2), "side bets 12:1 offer-min offered-min");
    Push("betOther", Json::array({"12:1", "10:1", 1000}));
    EXPECT_EQ(WidgetOf(2), "side bets 12:1 accept-min");
    // The own offer's echo after the other's offer: the accept button stays uncovered.
    Push("betOther", Json::array({"10:1", "12:1", 1000}));
    EXPECT_EQ(WidgetOf(2), "side bets 12:1 accept-min");
}

// Each side bet's payment is taken off the seats' balances as it is announced: the same
// "acceptedBet" again changes nothing, whoever the two parties are; the next hand pays again.
TEST_F(BaCayWidgetsTest, ARepeatedAcceptedBetPaysOnce) {
    struct Case {
        const char* to;
        const char* from;
        int amount;
        size_t toSeat, fromSeat;
    };
    const Case cases[] = {{"10:1", "12:1", 1000, 0, 2}, {"13:1", "10:1", 10000, 3, 0}, {"12:1", "13:1", 1000, 2, 3}};
    OpenSideBets();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        Push("betOther", Json::array({c.from, c.to, c.amount}));
        const int64_t to = SeatAt(c.toSeat)->Coin, from = SeatAt(c.fromSeat)->Coin;
        for (int push = 0; push < 2; ++push) {
            Push("acceptedBet", Json::array({c.to, c.from, true, c.amount}));
            EXPECT_EQ(SeatAt(c.toSeat)->Coin, to - c.amount) << push;
            EXPECT_EQ(SeatAt(c.fromSeat)->Coin, from - c.amount) << push;
        }
    }
    // The same two in the next hand pay again.
    auto next = Session(FourPlayers(), 4);
    next["CurrentGameLoopId"] = "502";
    Push("startBettingTime", Json::array({next, Timer()}));
    const int64_t before = SeatAt(0)->Coin;
    Push("acceptedBet", Json::array({"10:1", "12:1", true, 1000}));
    EXPECT_EQ(SeatAt(0)->Coin, before - 1000);
}

TEST_F(BaCayWidgetsTest, TheBetWithEverybodyTargetsPlayingNonDealersInSessionOrder) {
    OpenTable();
    auto players = FourPlayers();
    players.push_back(Player("14:1", 4, 2));  // waiting
    Join(Session(players, 4));
    Push("updateBetting", Json::array({Player("10:1", 0)["Account"], 1000}));
    Wire();
    Tap(Bar()->BtnBetOtherMax);
    EXPECT_EQ(Wire(), (Strings{R"(BetOthers("12:1",10000))", R"(BetOthers("13:1",10000))"}));
    EXPECT_EQ(BarState(), "chicken toggle");
    Tap(Bar()->BtnFedChicken);
    EXPECT_EQ(Wire(), Strings{"FeedChicken()"});
    EXPECT_EQ(BarState(), "toggle");
}

TEST_F(BaCayWidgetsTest, AWidgetIsSetUpOncePerShowCycle) {
    OpenSideBets();
    auto* widget = SeatAt(2)->BetOtherWidget();
    ASSERT_TRUE(widget->IsInit());
    SeatAt(2)->HideEffect();  // deactivates only
    EXPECT_FALSE(Shown(widget));
    EXPECT_TRUE(widget->IsInit());
    SeatAt(2)->HideBetOther();
    EXPECT_FALSE(widget->IsInit());
}

TEST_F(BaCayWidgetsTest, AResultPaysBackWhatTheSeatPaidAndAmountsFloatHalfASecondApart) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    auto* seat = SeatAt(2);
    struct Case {
        int change;
        int64_t coin;
        Strings floats;
    };
    for (const Case& c : {Case{-1600, 98400, {}}, Case{1600, 101600, {"+3.200"}}}) {
        seat->HideEffect();
        seat->UpdateCoin(100000);
        for (int paid : {1000, 100, 500}) seat->UpdateBetted(paid);  // bet, chicken, side bet
        EXPECT_EQ(seat->TotalBetted(), 1600);
        RunFor(2.5);
        BaCay::ResultPrize result;
        result.AccountID = "12:1";
        result.Change = c.change;
        seat->ShowResult(result);
        EXPECT_EQ(seat->Coin, c.coin) << c.change;
        Step();
        EXPECT_EQ(seat->FloatingTexts(), c.floats) << c.change;
        RunFor(1.1);
    }
    // Three amounts queued in one frame float at 0, 0.5 and 1.0 s.
    for (int64_t a : {100, -200, 300}) seat->FlyPrize(a);
    seat->FlyPrize(0);
    const size_t pool = seat->PoolTxtPrize.size();
    Step();
    EXPECT_EQ(seat->QueuedPrizes(), 2u);
    EXPECT_EQ(seat->FloatingTexts(), Strings{"+100"});
    RunFor(0.45);
    EXPECT_EQ(seat->QueuedPrizes(), 2u);
    RunFor(0.1);
    EXPECT_EQ(seat->QueuedPrizes(), 1u);
    EXPECT_EQ(seat->FloatingTexts(), (Strings{"+100", "-200"}));
    RunFor(0.4);
    EXPECT_EQ(seat->QueuedPrizes(), 1u);
    RunFor(0.1);
    EXPECT_EQ(seat->QueuedPrizes(), 0u);
    RunFor(2);
    EXPECT_TRUE(seat->FloatingTexts().empty());
    EXPECT_LE(seat->PoolTxtPrize.size(), pool + 3);
    seat->FlyPrize(5);
    RunFor(0.1);
    EXPECT_LE(seat->PoolTxtPrize.size(), pool + 3);  // a finished text is reused
}

TEST_F(BaCayWidgetsTest, TheDealerMarkNeedsAPlayerAndThePopupClosesWithoutCallbacks) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    SeatAt(4)->ShowDealer(true);
    EXPECT_FALSE(SeatAt(4)->ShowsDealer());
    auto* popup = table->PopupManager.Get();
    popup->Show("t", "m", nullptr, nullptr);
    EXPECT_TRUE(Shown(popup));
    Tap(popup->BtnCancel);
    EXPECT_FALSE(Shown(popup));
}

}  // namespace
}  // namespace BaCayTest
