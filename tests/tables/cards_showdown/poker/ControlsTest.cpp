// The Poker table's own controls and seats: the action row and pre-selections, the betting panel's
// rounding and pot buttons, and what a seat shows for actions, refunds and chat.
#include "PokerFixture.h"
#include "core/Utils.h"

namespace PokerTest {
namespace {

class PokerControlsTest : public PokerFixture {
protected:
    // Seated with the own turn running.
    void MyTurn(const std::string& actions) {
        OpenTable();
        JoinTwo();
        Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "10:1", "Actions": )" + actions + "}")}));
        Settle();
    }
};

TEST_F(PokerControlsTest, ShowActionFollowsTheListEntryByEntry) {
    struct Case {
        std::string actions;
        Strings states;  // check, bet, call, raise, fold, all-in
        bool callText;
    };
    const std::vector<Case> cases = {
        {R"([{"Action": 1}, {"Action": 2, "Min": 2000, "Max": 9000}, {"Action": 5}])",
         {"on", "on", "hidden", "hidden", "on", "off"}, false},
        {R"([{"Action": 3, "Min": 2000}, {"Action": 5}])", {"hidden", "hidden", "on", "off", "on", "off"}, true},
        {R"([{"Action": 3, "Min": 2000}, {"Action": 4, "Min": 4000, "Max": 9000}, {"Action": 6, "Min": 50000}, {"Action": 99}])",
         {"hidden", "hidden", "on", "on", "off", "on"}, true},
    };
    MyTurn("[]");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.actions);
        Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "10:1", "Actions": )" + c.actions + "}")}));
        auto* b = Buttons();
        EXPECT_EQ((Strings{State(b->BtnCheck), State(b->BtnBet), State(b->BtnCall), State(b->BtnRaise), State(b->BtnFold),
                           State(b->BtnAllin)}),
                  c.states);
        EXPECT_EQ(b->TxtCall->GetGameObject()->ActiveSelf(), c.callText);
        if (c.callText) EXPECT_EQ(b->TxtCall->GetText(), "2.000");
        EXPECT_TRUE(b->PanelButton->ActiveSelf());
        EXPECT_FALSE(b->PanelAuto->ActiveSelf());
    }
    // Each button sends its action with its Min.
    Buttons()->BtnCall->OnClick().Invoke();
    Buttons()->BtnAllin->OnClick().Invoke();
    EXPECT_EQ(Wire(), (Strings{"Bet(2000,3)", "Bet(50000,6)"}));
    // Another player's turn greys the row away.
    Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "11:1", "Actions": [{"Action": 1}]})")}));
    EXPECT_FALSE(Buttons()->PanelButton->ActiveSelf());
    EXPECT_EQ(State(Buttons()->BtnCall), "off");
}

TEST_F(PokerControlsTest, RaiseOpensTheBettingPanelAndConfirmSendsTheAmount) {
    MyTurn(R"([{"Action": 3, "Min": 1000}, {"Action": 4, "Min": 2000, "Max": 40000}, {"Action": 5}])");
    table->CurrentPot = 6000;
    Buttons()->BtnRaise->OnClick().Invoke();
    auto* panel = Betting();
    EXPECT_FALSE(Buttons()->BtnRaise->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->Describe(), "raise 2.000 to 40.000, chosen 2.000, pot 6.000");
    EXPECT_EQ(panel->TxtBetValue1->GetText(), "2.000");
    EXPECT_FALSE(panel->BtnSub->Interactable());
    EXPECT_EQ(panel->TxtQMax->GetText(), "12.000");  // 11.500 goes up from .45 of a step... 11.5 steps of 2.000 -> 12.000
    panel->SdBetting->SetValue(0.5f);
    EXPECT_EQ(panel->BetValue(), 22000);  // 21.000 raw: 10.5 steps -> 11
    EXPECT_TRUE(panel->BtnSub->Interactable());
    panel->OnSelectPot();
    EXPECT_EQ(panel->BetValue(), 6000);
    panel->BtnConfirm->OnClick().Invoke();
    EXPECT_EQ(Wire(), Strings{"Bet(6000,4)"});
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(PokerControlsTest, BetRoundSnapsToStepsAndKeepsTheRange) {
    OpenTable();
    auto* panel = Betting();
    struct Case {
        int64_t min, max;
        double raw;
        int64_t amount;
    };
    const std::vector<Case> cases = {
        {100, 1000, 144, 100},  {100, 1000, 145, 200},   {100, 1000, 149, 200},    {100, 1000, 1000, 1000},
        {100, 1000, 5000, 1000}, {100, 1000, 100, 100},  {100, 1000, 20, 100},     {100, 1000, 999.9, 1000},
        {100, 1050, 1049, 1050}, {120, 1000, 121, 120},  {100, 1050, 1040, 1000},  {100, 1000, 550, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " raw " + std::to_string(c.raw));
        panel->Init(50, c.min, c.max, 0, Poker::PokerActions::Bet);
        EXPECT_EQ(panel->BetRound(c.raw), c.amount);
    }
}

TEST_F(PokerControlsTest, PotButtonsAreOfferedOnlyInsideTheRange) {
    OpenTable();
    JoinTwo();
    auto* panel = Betting();
    struct Case {
        int64_t min, max, pot;
        bool half, threeQuarters, full;
    };
    for (const Case& c : std::vector<Case>{{100, 1000, 200, false, true, true},
                                           {100, 1000, 2000, true, false, false},
                                           {100, 1000, 1000, true, true, true},
                                           {100, 1000, 100, false, false, false}}) {
        SCOPED_TRACE(c.pot);
        panel->Init(50, c.min, c.max, c.pot, Poker::PokerActions::Bet);
        EXPECT_EQ(panel->BtnHPot->Interactable(), c.half);
        EXPECT_EQ(panel->Btn3QPot->Interactable(), c.threeQuarters);
        EXPECT_EQ(panel->BtnPot->Interactable(), c.full);
        EXPECT_EQ(panel->TxtBetValue2->GetText(), Utils::NumberGroup(c.min));
    }
    // One step up and down moves by twice the room's minimum bet.
    panel->Init(50, 100, 1000, 200, Poker::PokerActions::Bet);
    panel->AddBetValue();
    EXPECT_EQ(panel->BetValue(), 200);
    panel->AddBetValue();
    EXPECT_EQ(panel->BetValue(), 300);
    panel->SubBetValue();
    EXPECT_EQ(panel->BetValue(), 200);
    panel->OnSelect3QPot();
    EXPECT_EQ(panel->BetValue(), 200);
    panel->OnSelectMin();
    EXPECT_EQ(panel->BetValue(), 100);
}

TEST_F(PokerControlsTest, PreSelectionsRegisterInTheirOrderAsShowAutoChangesThem) {
    OpenTable();
    JoinTwo();
    auto autos = [](int current) {
        return Json::parse(R"({"AccountId": "10:1", "Auto": )" + std::to_string(current) +
                           R"(, "AutoList": [{"Action": 4, "Valid": true}, {"Action": 3, "Valid": true},
                              {"Action": 2, "Valid": true, "Value": 2000}]})");
    };
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 1})"), 0, autos(2)}));
    EXPECT_EQ(Wire(), Strings{"RegisterAuto(2)"});  // the call toggle came on
    EXPECT_TRUE(Buttons()->PanelAuto->ActiveSelf());
    EXPECT_EQ(Buttons()->TxtCallAuto->GetText(), "2.000");
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 1})"), 0, autos(0)}));
    EXPECT_EQ(Wire(), Strings{"RegisterAuto(0)"});  // the call toggle went off: none left on
    Buttons()->TgCheck->SetIsOn(true);
    Buttons()->TgFold->SetIsOn(true);
    EXPECT_EQ(Wire(), (Strings{"RegisterAuto(3)", "RegisterAuto(3)", "RegisterAuto(4)"}));
}

// Another player's finished action carries that player's record: its pre-selections (an auto-fold
// here) are not the own ones and register nothing.
TEST_F(PokerControlsTest, AnotherPlayersFinishRecordLeavesTheOwnPreSelections) {
    OpenTable();
    JoinTwo();
    const auto record = [](const std::string& key, int current) {
        return Json::parse(R"({"AccountId": ")" + key + R"(", "Auto": )" + std::to_string(current) +
                           R"(, "AutoList": [{"Action": 4, "Valid": true}, {"Action": 3, "Valid": true},
                              {"Action": 2, "Valid": true, "Value": 2000}]})");
    };
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 1})"), 0, record("10:1", 2)}));
    EXPECT_EQ(Wire(), Strings{"RegisterAuto(2)"});
    for (int other : {4, 3, 0}) {
        SCOPED_TRACE(other);
        Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 1})"), 0, record("11:1", other)}));
        EXPECT_EQ(Wire(), Strings{});
        EXPECT_TRUE(Buttons()->TgCall->IsOn());
        EXPECT_FALSE(Buttons()->TgFold->IsOn());
        EXPECT_FALSE(Buttons()->TgCheck->IsOn());
        EXPECT_EQ(Seat(1)->Effect(), "CheckEffect");  // the seat still shows the action
    }
}

// A bet flight takes 0.5 s; when its betting round ends first (the next street, a new hand) the
// bet is gone from the seat and the landing leaves no stack there for the rest of the street.
TEST_F(PokerControlsTest, ABetFlightLandingAfterItsPhaseLeavesNoStack) {
    OpenTable();
    const std::string players = Player("10:1", 2, 1, 50000) + "," + Player("11:1", 1, 1, 40000);
    Join(Session(players, 2, R"({"Phrase": 2})"));
    Settle();
    auto* stack = Seat(1)->PlayerChip.Get();
    auto bet = [&](int action, int amount) {
        Push("notifyFinishActions",
             Json::array({"11:1", Json::parse("{\"Action\": " + std::to_string(action) + ", \"Amount\": " +
                                              std::to_string(amount) + ", \"BetInRound\": " + std::to_string(amount) + "}"),
                          0, Json::parse(R"({"AccountId": "11:1"})")}));
    };
    auto phase = [&](int next) {
        Push("notifyChangePhrase", Json::array({Session(players, 2, "{\"Phrase\": " + std::to_string(next) + "}"), 0}));
    };
    // A call in the air when the flop begins.
    bet(3, 1000);
    RunFor(0.3);
    phase(3);
    RunFor(0.3);
    EXPECT_FALSE(stack->GetGameObject()->ActiveSelf()) << Seat(1)->Describe();
    RunFor(3);
    EXPECT_FALSE(stack->GetGameObject()->ActiveSelf()) << Seat(1)->Describe();
    // A bet of the new street lands on the seat as before.
    bet(2, 2000);
    RunFor(0.6);
    ASSERT_TRUE(stack->GetGameObject()->ActiveSelf());
    EXPECT_EQ(stack->TxtChip->GetText(), "2.000");
    // A bet in the air when the hand ends and the next one waits.
    RunFor(1);
    bet(4, 4000);
    RunFor(0.2);
    phase(1);
    RunFor(2);
    EXPECT_FALSE(stack->GetGameObject()->ActiveSelf()) << Seat(1)->Describe();
}

TEST_F(PokerControlsTest, SeatShowsActionsRefundsAndTheFlyingAmounts) {
    OpenTable();
    JoinTwo(10000);
    auto* seat = Seat(0);
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 3, "Amount": 2000, "BetInRound": 2000})"),
                                              0, Json::parse(R"({"AccountId": "10:1"})")}));
    EXPECT_EQ(seat->FlyText(), "-2.000");
    EXPECT_EQ(seat->TxtCoin->GetText(), "8.000");
    EXPECT_EQ(seat->Effect(), "CallEffect");
    // The bet flies from the seat as a pooled stack and lands on the seat's bet stack.
    ASSERT_EQ(table->PoolChipPlayer.size(), 1u);
    EXPECT_TRUE(table->PoolChipPlayer[0]->ActiveSelf());
    RunFor(0.55);
    EXPECT_FALSE(table->PoolChipPlayer[0]->ActiveSelf());
    EXPECT_EQ(seat->PlayerChip->TxtChip->GetText(), "2.000");
    RunFor(0.55);
    EXPECT_EQ(seat->FlyText(), "");
    Push("notifyFinishActions", Json::array({"10:1", Json::parse(R"({"Action": 1, "Amount": 0, "BetInRound": 2000})"),
                                              0, Json::parse(R"({"AccountId": "10:1"})")}));
    EXPECT_EQ(seat->FlyText(), "");
    EXPECT_EQ(seat->Effect(), "CheckEffect");
    Push("refund", Json::array({"10:1", 500, 8500, 0}));
    EXPECT_EQ(seat->FlyText(), "+500");
    EXPECT_EQ(seat->PlayerChip->TxtChip->GetText(), "1.500");
    EXPECT_EQ(seat->TxtCoin->GetText(), "8.500");
    // A buy-in at the table: the chips and the amount flying off.
    RunFor(1.1);
    Push("updateAccount", Json::array({Json::parse(R"({"AccountID": "10:1"})"), 30000, 20000}));
    EXPECT_EQ(seat->TxtCoin->GetText(), "30.000");
    EXPECT_EQ(seat->FlyText(), "-20.000");
    EXPECT_EQ(table->MyPlayer().Chips, 30000);
    EXPECT_EQ(table->CurrentBalance(), 480000);
}

TEST_F(PokerControlsTest, AMarkupNicknameShowsAsItsText) {
    OpenTable();
    Join(Session(Player("10:1", 2, 2, 50000) + "," +
                 R"("11:1": {"AccountId": "11:1", "Account": {"AccountID": "11:1", "Nickname": "<size=80>BOSS</size>"},
                             "Status": 2, "Position": 1, "Chips": 100})",
                 2));
    EXPECT_EQ(Seat(1)->TxtUsername->GetText(), "<\u200Bsize=80>BOSS<\u200B/size>");
}

TEST_F(PokerControlsTest, SeatColoursFollowTheMoneyTypeAndChatRestarts) {
    OpenTable();
    JoinTwo();
    EXPECT_EQ(Seat(0)->TxtCoin->GetColor(), Platform::Color::White());
    auto premium = Session(Player("10:1", 2, 2, 50000), 1);
    premium["MoneyType"] = 1;
    Join(premium);
    EXPECT_EQ(Seat(0)->TxtCoin->GetColor(), *Utils::HexToColor("FFF200"));
    EXPECT_EQ(Seat(3)->TxtCoinFly->GetColor(), *Utils::HexToColor("FFF200"));
    // A second message within the 3 s restarts the bubble with its text.
    Seat(0)->ShowMessage("first", 3);
    RunFor(2.5);
    Seat(0)->ShowMessage("second", 3);
    RunFor(2.5);
    EXPECT_EQ(Seat(0)->ChatText(), "second");
    RunFor(0.6);
    EXPECT_EQ(Seat(0)->ChatText(), "");
}

// A seat's action word belongs to its raise or bet: the win shown later (or a call) carries none,
// so the rising amount never stands over an old "Raise".
TEST_F(PokerControlsTest, TheWinShowsNoEarlierActionWord) {
    SetPhrases({{"ca01", "Raise"}});
    OpenTable();
    JoinTwo();
    auto* seat = Seat(0);
    seat->ShowAction({.Action = Poker::PokerActions::Raise, .Amount = 2000, .BetInRound = 2000});
    EXPECT_EQ(seat->TxtRaise->GetText(), "Raise");
    seat->ShowWin(11000);
    EXPECT_EQ(seat->TxtRaise->GetText(), "");
    seat->ShowAction({.Action = Poker::PokerActions::Raise, .Amount = 2000, .BetInRound = 4000});
    seat->ShowAction({.Action = Poker::PokerActions::Call, .Amount = 1000, .BetInRound = 5000});
    EXPECT_EQ(seat->TxtRaise->GetText(), "");
}

}  // namespace
}  // namespace PokerTest
