// The Baccarat table's betting half: gate bookkeeping from echoes, clears and rebuilds, the
// spread of the other players' stake, the chip columns' split and counts, re-bets, the buttons
// through a round, the prize sequence on the manual clock, and a round a user would watch.
#include <gtest/gtest.h>

#include <iostream>

#include "BaccaratFixture.h"
#include "platform/engine/core/Log.h"

namespace BaccaratTest {
namespace {

using Json = Platform::SignalR::Json;

// Adds nothing to the fixture. The name only groups these tests in a suite of their own, with
// set-up and shared objects taken from BaccaratFixture.
class BaccaratBettingTest : public BaccaratFixture {};

// Keeps request and echo apart: the tap puts Bet(500,3) on the wire at once, while the gate's
// texts stay at "/" until a reply is delivered. The reply's balance then has to reach both the
// seat's label and the account.
TEST_F(BaccaratBettingTest, ATapSendsTheBetAndOnlyTheEchoChangesTheGate) {
    table->chosen = 500;
    Gate(EGate::Tie)->BtnBet()->OnClick().Invoke();
    EXPECT_EQ(Wire(), (Strings{"Bet(500,3)"}));
    EXPECT_EQ(Texts(EGate::Tie), "/");
    const BaccaratBet echo = BetOf(kMe, 500, EGate::Tie, 49'500);
    // The recorded messages are emptied before the second tap, so that the reply below is given to
    // a fresh request rather than to the one already checked.
    peer->messages.clear();
    Gate(EGate::Tie)->BtnBet()->OnClick().Invoke();
    RunFor(0.1);
    Answer("Bet", BetReply(echo));
    EXPECT_EQ(Texts(EGate::Tie), "500/500");
    EXPECT_EQ(table->seats[0]->TxtBalance()->GetText(), "49.500");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 49'500);
    // The column takes the chip when it lands, 0.4 s later.
    EXPECT_EQ(Columns(EGate::Tie), "0 0 0");
    RunFor(0.45);
    EXPECT_EQ(Columns(EGate::Tie), "500 0 0");
    EXPECT_EQ(Gate(EGate::Tie)->colMybet->VisibleChips(), (Strings{"chip_500"}));
}

// Follows one set of bets through merging, two kinds of clear and a rebuild. The stages build on
// each other, so a changed bet in the first loop alters the totals expected further down.
TEST_F(BaccaratBettingTest, BookkeepingMergesLinesClearsOnlyThatPlayerAndRebuildsInAnyOrder) {
    // Merge: one line per player; lines sum to the total; the own line is mine.
    for (const auto& bet : {BetOf(kMe, 100, EGate::Banker), BetOf(kOther, 500, EGate::Banker),
                            BetOf(kMe, 1000, EGate::Banker), BetOf(kThird, 100, EGate::Player)})
        gates->RouteBetEcho(bet);
    // Echoed chips take 0.4 s to land, so the columns are read only after this wait. The logs and
    // texts do not need it.
    RunFor(0.5);
    auto* banker = Gate(EGate::Banker);
    // Three of the four echoes are for Banker, but two are the own player's: 100 + 1000 merge into
    // one line of 1100, kept first because that player bet first. With the other player's 500 the
    // total is 1600.
    ASSERT_EQ(banker->BetLogs().size(), 2u);
    EXPECT_EQ(banker->BetLogs()[0].Amount, 1100);
    EXPECT_EQ(banker->TotalBet(), 1600);
    EXPECT_EQ(banker->MyBet(), 1100);
    EXPECT_EQ(Texts(EGate::Banker), "1.100/1.600");
    // With no own bet on the gate, the part before the slash stays blank instead of showing a
    // zero.
    EXPECT_EQ(Texts(EGate::Player), "/100");

    // Another player's clear: only that player's lines, that seat's balance, twice is once.
    for (int i = 0; i < 2; ++i) gates->CallBackClearBet(ClearOf(kOther, 45'500));
    // Removing the other player's 500 takes the total from 1600 to 1100. The second, identical
    // clear must not subtract it again.
    EXPECT_EQ(Texts(EGate::Banker), "1.100/1.100");
    EXPECT_EQ(Columns(EGate::Banker), "1100 0 0");
    EXPECT_EQ(table->seats[1]->TxtBalance()->GetText(), "45.500");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 40'000) << "the own bets' echoes only";

    // The own clear: empty texts, hidden column, the account and header through the own seat.
    gates->CallBackClearBet(ClearOf(kMe, 50'000));
    EXPECT_EQ(Texts(EGate::Banker), "/");
    EXPECT_FALSE(banker->colMybet->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 50'000);
    // The third player's 100 on the Player gate has to survive a repeated own clear, which shows
    // that clearing goes by account and not by gate.
    gates->CallBackClearBet(ClearOf(kMe, 50'000));
    EXPECT_EQ(Texts(EGate::Player), "/100");

    // A rebuild gives the same texts and columns in either order of lines.
    for (bool meFirst : {true, false}) {
        // Each pass starts from a reset table, so the second order of lines is not measured on top
        // of what the first one left.
        gates->ResetNewGame();
        std::vector<BaccaratBetLog> lines{{kMe, 200, EGate::Banker}, {kOther, 300, EGate::Banker}};
        if (!meFirst) std::swap(lines[0], lines[1]);
        gates->InitBetLogWhenEnterRoom(lines, nullptr);
        EXPECT_EQ(Texts(EGate::Banker), "200/500") << meFirst;
        // The own 200 fills the first column. The remaining 500 - 200 = 300 belongs to others and
        // is split 100 and 200 over the other two.
        EXPECT_EQ(Columns(EGate::Banker), "200 100 200") << meFirst;
    }
}

// Only the first echo has both a seated account and a real gate. If one of the two Tie echoes
// after it got through, the text would read "/200" or more instead of "/100".
TEST_F(BaccaratBettingTest, EchoesOfUnknownGatesOrSeatsAreDropped) {
    gates->RouteBetEcho(BetOf(kOther, 100, EGate::Tie));
    gates->RouteBetEcho(BetOf("9999:7", 100, EGate::Tie));
    gates->RouteBetEcho(BetOf("", 100, EGate::Tie));
    gates->RouteBetEcho(BetOf(kOther, 100, static_cast<EGate>(9)));
    EXPECT_EQ(Texts(EGate::Tie), "/100");
    for (EGate g : {EGate::Banker, EGate::Player, EGate::BankerPair, EGate::PlayerPair}) EXPECT_EQ(Texts(g), "/");
}

TEST_F(BaccaratBettingTest, TheOtherPlayersStakeSpreadsOverTwoColumns) {
    struct Case {
        int64_t value, first, second;
    };
    // The expected pairs fit halving the stake and, when the half is no multiple of 100, moving 50
    // from the first column to the second: 300 gives 150 and then 100 and 200, 150 gives 75 and
    // then 25 and 125, while 400 splits evenly. For 301 the odd 1 is dropped. Zero has to stay
    // last, because the check after the loop expects the column it leaves hidden.
    for (const Case& c : {Case{300, 100, 200}, Case{301, 100, 200}, Case{400, 200, 200}, Case{150, 25, 125}, Case{0, 0, 0}}) {
        Gate(EGate::Player)->SetChipEnemy(c.value);
        EXPECT_EQ(Gate(EGate::Player)->colEnemyBet1->CurrentBet(), c.first) << c.value;
        EXPECT_EQ(Gate(EGate::Player)->colEnemyBet2->CurrentBet(), c.second) << c.value;
    }
    EXPECT_FALSE(Gate(EGate::Player)->colEnemyBet1->GetGameObject()->ActiveSelf());
}

TEST_F(BaccaratBettingTest, AColumnDrawsGreedilyFromTheLastChipAndCountsUpAndDown) {
    auto* column = Gate(EGate::Banker)->colMybet.Get();
    struct Case {
        int64_t amount;
        Strings chips;
    };
    // 17600 is drawn as 10000 + 5000 + 1000 + 1000 + 500 + 100. What is smaller than the smallest
    // chip is not drawn: 1550 shows 1500, and 50 shows no chip at all. The column still keeps the
    // exact amount and stays active, so visible chips must not be used to work out the bet.
    for (const Case& c : {Case{17600, {"chip_10000", "chip_5000", "chip_1000", "chip_1000", "chip_500", "chip_100"}},
                          Case{1550, {"chip_1000", "chip_500"}}, Case{50, {}}}) {
        column->SetChip(c.amount);
        EXPECT_EQ(column->VisibleChips(), c.chips) << c.amount;
        EXPECT_EQ(column->CurrentBet(), c.amount);
        EXPECT_TRUE(column->GetGameObject()->ActiveSelf());
    }
    column->ClearAllChip();
    column->Addchip(100);
    EXPECT_EQ(column->VisibleChips(), (Strings{"chip_100"}));
    // The new chip is listed before the older 100, so the column reads from the largest value down
    // and not in order of arrival.
    column->Addchip(500);
    EXPECT_EQ(column->VisibleChips(), (Strings{"chip_500", "chip_100"}));
    column->SetChip(0);
    EXPECT_FALSE(column->GetGameObject()->ActiveSelf());

    // Up: at most ten room-value chips, one every duration / 10; toward less, none.
    column->SetChip(100);
    // The gap of 2500 would be 25 chips of 100, but ten is the limit. The first comes at once and
    // the others 0.1 s apart: 1 + 1 chips at 0.05 s, 1 + 6 at 0.55 s and 1 + 10 at 1.15 s.
    column->RunToValue(1, 100 + 25 * 100);
    RunFor(0.05);
    EXPECT_EQ(column->VisibleChips().size(), 2u);
    RunFor(0.5);
    EXPECT_EQ(column->VisibleChips().size(), 7u);
    RunFor(0.6);
    EXPECT_EQ(column->VisibleChips().size(), 11u);
    EXPECT_EQ(column->CurrentBet(), 100) << "counting up does not change the amount";
    // The target of 50 lies below the column's amount of 100, so this run neither adds chips nor
    // takes away the eleven already drawn.
    column->RunToValue(1, 50);
    RunFor(0.2);
    EXPECT_EQ(column->VisibleChips().size(), 11u);

    // Down: one chip a step, then the column hides.
    column->SetChip(400);
    ASSERT_EQ(column->VisibleChips().size(), 4u);
    // Four chips over one second makes a step of 0.25 s, with the first chip gone immediately:
    // three remain at 0 s, two at 0.27 s, and by 1.03 s the column is empty and hidden.
    column->RunToZero(1);
    EXPECT_EQ(column->VisibleChips().size(), 3u);
    RunFor(0.27);
    EXPECT_EQ(column->VisibleChips().size(), 2u);
    RunFor(0.76);
    EXPECT_EQ(column->CurrentBet(), 0);
    EXPECT_FALSE(column->GetGameObject()->ActiveSelf());
}

TEST_F(BaccaratBettingTest, ARoomWithoutAChipRowDrawsNothingAndLogsOnce) {
    // These lines are below the server's log level: a release build keeps them only as a
    // development build.
    const bool development = Utils::IsDevelopmentBuild();
    Utils::SetDevelopmentBuild(true);
    // The destructor puts the development flag back on whichever way the test body is left, so the
    // setting does not leak into later tests.
    struct Restore {
        bool on;
        ~Restore() { Utils::SetDevelopmentBuild(on); }
    } restore{development};
    // The capture has to exist before the room is set, so that a line logged as early as Init is
    // counted too.
    Platform::LogCapture log;
    BaccaratRoom room = Room();
    room.Value = 777;
    flights->Init(room);
    auto* column = Gate(EGate::Tie)->colMybet.Get();
    // A missing chip row affects only the drawing. The column must still report 5000, or the
    // amounts would depend on which chips can be shown.
    column->SetChip(5000);
    EXPECT_TRUE(column->VisibleChips().empty());
    EXPECT_EQ(column->CurrentBet(), 5000);
    size_t lines = 0;
    // Adds one for each captured line that contains the text, since the comparison counts as 0 or
    // 1.
    for (const auto& l : log.Lines()) lines += l.text.find("no chip row for room 777") != std::string::npos;
    EXPECT_EQ(lines, 1u) << log.Joined();
    // A burst whose room value has no face flies nothing, logged once, on its usual time.
    table->value = 777;
    // 2331 is exactly 3 x 777, so the missing chip face is what keeps the burst from flying, not
    // an amount that fails to divide by the room value.
    gates->RouteBetEcho(BetOf(kOther, 2331, EGate::Tie));
    RunFor(0.5);
    EXPECT_EQ(flights->FlyingChips(), 0u);
    EXPECT_TRUE(log.Contains("no chip face for room value 777")) << log.Joined();
}

TEST_F(BaccaratBettingTest, ReBetSendsTheSavedOwnLinesAtOnceAndTheFirstReplyEmptiesTheList) {
    gates->ReBet(false);
    EXPECT_TRUE(Wire().empty()) << "an empty list sends nothing";

    // The other player's line must be left out of the saved list, while the two equal own lines
    // stay separate, so a re-bet repeats them as two requests instead of one of 200.
    const std::vector<BaccaratBetLog> round{{kMe, 100, EGate::Banker}, {kOther, 500, EGate::Banker},
                                            {kMe, 100, EGate::Banker}, {kMe, 1000, EGate::Tie}};
    struct Case {
        bool x2;
        Strings wire;
    };
    for (const Case& c : {Case{false, {"Bet(100,1)", "Bet(100,1)", "Bet(1000,3)"}},
                          Case{true, {"Bet(200,1)", "Bet(200,1)", "Bet(2000,3)"}}}) {
        // Saving replaces the list: the second pass finds three lines again, not six. Sending
        // alone does not empty it, which is left to the first reply.
        gates->SaveBetLog(round);
        ASSERT_EQ(gates->ReBetList().size(), 3u);
        gates->ReBet(c.x2);
        EXPECT_EQ(Wire(), c.wire) << c.x2;
    }

    // Replies: a one-chip amount flies one chip; any other amount sets the column at once.
    gates->SaveBetLog(round);
    // The reset comes after the save because the re-bet button is expected to be enabled at the
    // start of a game that has saved lines.
    gates->ResetNewGame();
    EXPECT_TRUE(gates->BtnReBet->Interactable());
    gates->ReBet(true);
    RunFor(0.1);
    Answer("Bet", BetReply(BetOf(kMe, 200, EGate::Banker, 49'800)));
    // Two of the three requests are still unanswered here, yet the list is already empty and both
    // re-bet buttons are off, so the same round cannot be re-bet twice.
    EXPECT_TRUE(gates->ReBetList().empty());
    EXPECT_FALSE(gates->BtnReBet->Interactable() || gates->BtnReBetX2->Interactable());
    EXPECT_TRUE(gates->IsBetting && gates->IsHaveBet);
    // Read without advancing the clock. A flown chip would need 0.4 s to land, so seeing 200 now
    // shows that the amount was set directly.
    EXPECT_EQ(Columns(EGate::Banker), "200 0 0");
    Answer("Bet", BetReply(BetOf(kMe, 200, EGate::Banker, 49'600)));
    Answer("Bet", BetReply(BetOf(kMe, 2000, EGate::Tie, 47'600)));
    EXPECT_EQ(Texts(EGate::Banker), "400/400");
    EXPECT_EQ(Texts(EGate::Tie), "2.000/2.000");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 47'600);
    RunFor(0.5);
    EXPECT_EQ(Columns(EGate::Tie), "2000 0 0");
    EXPECT_EQ(Columns(EGate::Banker), "400 0 0");
    // A reply for a seat or gate that is not there leaves the list and the buttons alone.
    gates->SaveBetLog(round);
    gates->ReBetSuccess(BetOf("9999:7", 100, EGate::Banker));
    EXPECT_EQ(gates->ReBetList().size(), 3u);
}

// Walks the buttons through a round in order: saved bets, a bet, the confirm, another bet, a
// refused confirm and a clear. Each expected state depends on the steps before it.
TEST_F(BaccaratBettingTest, TheButtonsFollowTheRound) {
    // Names the enabled buttons in a fixed order. "confirm " and "clear " carry a trailing space
    // and "rebet" does not, so the expected strings have to match that exactly.
    auto state = [&] {
        return std::string(gates->BtnFinishBet->Interactable() ? "confirm " : "") +
               (gates->BtnRemoveBet->Interactable() ? "clear " : "") + (gates->BtnReBet->Interactable() ? "rebet" : "");
    };
    gates->SaveBetLog({{kMe, 100, EGate::Player}});
    gates->ResetNewGame();
    EXPECT_EQ(state(), "rebet");
    gates->RouteBetEcho(BetOf(kMe, 100, EGate::Banker));
    EXPECT_EQ(state(), "confirm clear rebet");
    gates->FinishBet();
    RunFor(0.1);
    // The buttons and the ready mark are checked after a reply with code 0. The confirm also takes
    // re-bet away, and the bet that follows brings back confirm but not re-bet.
    Answer("FinishBetting", Json{{"c", 0}, {"m", ""}});
    EXPECT_EQ(state(), "clear ");
    EXPECT_TRUE(table->seats[0]->ShowsReady());
    // A bet after the confirm allows confirming again; a refused confirm changes nothing.
    gates->RouteBetEcho(BetOf(kMe, 100, EGate::Banker));
    EXPECT_FALSE(table->seats[0]->ShowsReady());
    EXPECT_EQ(state(), "confirm clear ");
    gates->CallBackSuccessFinishBet(CasinoResponse<>{-10005, ""});
    EXPECT_EQ(table->messages, (Strings{"-10005"}));
    EXPECT_EQ(state(), "confirm clear ");
    gates->RemoveBet();
    RunFor(0.1);
    // The clear's reply names the account and its new balance. With no own bet left there is
    // nothing to confirm or clear, and re-bet does not return within this round.
    Answer("ClearBetting", Json{{"c", 0}, {"m", ""}, {"r", {{"Id", kMe}, {"Balance", 50'000}}}});
    EXPECT_EQ(state(), "");
    // Joining a round with unconfirmed own bets: confirm and clear; confirmed ones: clear only.
    gates->DeteleSaveBetLog();
    for (bool confirmed : {false, true}) {
        gates->ResetNewGame();
        BaccratPlayerGameState mine;
        mine.AccountId = kMe;
        mine.Confirmed = confirmed;
        const std::vector<BaccratPlayerGameState> players{mine};
        gates->InitBetLogWhenEnterRoom({{kMe, 500, EGate::Tie}}, &players);
        EXPECT_EQ(state(), confirmed ? "clear " : "confirm clear ") << confirmed;
    }
    gates->DisableAndEnableAllButton(false);
    EXPECT_FALSE(Gate(EGate::Tie)->BtnBet()->Interactable());
    EXPECT_FALSE(gates->MainButton->ActiveSelf());
}

// A round's result: 0 s collects and pays, 1.2 s payouts and columns empty, 1.7 s the wins.
class PrizeSequenceTest : public BaccaratFixture {
protected:
    // Builds a room in its result phase with 100 from each of two players on all five gates. A
    // third account, 4444:7, is listed with a balance but has no bets, so a prize for it tests a
    // winner who is not at the table.
    BaccaratRoom ResultRoom(Baccarat::EResult winner, bool bankerPair, bool playerPair,
                            std::vector<Baccarat::Prize> prizes) {
        BaccaratRoom room = Room();
        room.Session.emplace();
        auto& s = *room.Session;
        s.Phrase = Baccarat::EPhrase::Result;
        s.Result.Winner = winner;
        s.BankerHand.IsPair = bankerPair;
        s.PlayerHand.IsPair = playerPair;
        for (EGate g : {EGate::Banker, EGate::Player, EGate::Tie, EGate::BankerPair, EGate::PlayerPair}) {
            s.BetLogs.emplace_back(kMe, 100, g);
            s.BetLogs.emplace_back(kOther, 100, g);
        }
        s.Prizes = std::move(prizes);
        for (const char* key : {kMe, kOther, "4444:7"}) {
            BaccratPlayerGameState p;
            p.AccountId = key;
            p.Balance = 60'000;
            room.Players.push_back(p);
        }
        return room;
    }
    static Baccarat::Prize PrizeOf(const std::string& id, EGate gate, int64_t total) {
        Baccarat::Prize p;
        p.AccountId = id;
        // The prize refers to its gate by number, so the enum's values have to agree with the
        // positions the server uses.
        p.Position = static_cast<int32_t>(gate);
        p.TotalPrize = total;
        return p;
    }
    // The order matters: the bets are laid on the gates first, the room is handed to the flights,
    // and the result flag is up before the event starts the sequence. The flag is read again
    // later, when the wins are shown.
    void Run(const BaccaratRoom& room) {
        gates->InitBetLogWhenEnterRoom(room.Session->BetLogs, nullptr);
        flights->StartMovePrize(room);
        table->result = true;
        table->OnMoveChipPrize.Raise();
    }
    Strings Flights() const { return {flights->LastFlights().begin(), flights->LastFlights().end()}; }
};

TEST_F(PrizeSequenceTest, ATieCollectsThePairGatesAndKeepsBankerAndPlayer) {
    Run(ResultRoom(Baccarat::EResult::Tie, false, false, {PrizeOf(kMe, EGate::Tie, 900)}));
    EXPECT_EQ(Flights(), (Strings{"collect BankerPair", "collect PlayerPair", "pay Tie"}));
    RunFor(1.1);
    // Own 100, then the other player's 100 split as 0 and 100: half is 50, and 50 moves across.
    // Banker and Player are neither collected nor paid on a tie, so these stakes stay until the
    // payouts.
    EXPECT_EQ(Columns(EGate::Banker), "100 0 100");
    EXPECT_EQ(Columns(EGate::BankerPair), "0 0 0");
    EXPECT_GT(Gate(EGate::Tie)->colMybet->VisibleChips().size(), 1u) << "the prize runs up";
    RunFor(0.15);  // 1.25 s
    EXPECT_EQ(Flights().back(), "payout 1001:7");
    RunFor(1.2);  // the columns' count-downs, a frame a chip at the latest
    for (EGate g : {EGate::Banker, EGate::Player, EGate::Tie}) EXPECT_EQ(Columns(g), "0 0 0");
}

TEST_F(PrizeSequenceTest, BankerWithAPairCollectsInOrderPaysAndShowsTheWinsAtOnePointSeven) {
    Run(ResultRoom(Baccarat::EResult::Banker, true, false,
                   {PrizeOf(kMe, EGate::BankerPair, 1100), PrizeOf(kMe, EGate::Banker, 200),
                    PrizeOf("4444:7", EGate::Banker, 200), PrizeOf(kOther, EGate::Banker, 300)}));
    // The losing gates are collected first. Paying then happens once per gate, in the order the
    // gates appear among the prizes, so three Banker prizes give a single "pay Banker".
    EXPECT_EQ(Flights(), (Strings{"collect Tie", "collect Player", "collect PlayerPair", "pay BankerPair", "pay Banker"}));
    RunFor(1.15);
    EXPECT_EQ(Flights().size(), 5u) << "nothing more before 1.2 s";
    RunFor(0.1);  // 1.25 s: the payouts fly, the player who left gets none
    // Payouts go by prize line, not by player: the own player has two winning gates and gets two,
    // the other player one.
    EXPECT_EQ(Flights(), (Strings{"collect Tie", "collect Player", "collect PlayerPair", "pay BankerPair", "pay Banker",
                                  "payout 1001:7", "payout 1001:7", "payout 1002:7"}));
    EXPECT_FALSE(table->seats[0]->ShowsWin());
    RunFor(0.5);  // 1.75 s
    EXPECT_TRUE(table->seats[0]->ShowsWin());
    EXPECT_TRUE(table->seats[1]->ShowsWin());
    EXPECT_FALSE(table->seats[2]->ShowsWin()) << "no prize line";
    EXPECT_EQ(table->seats[0]->TxtBalance()->GetText(), "60.000");
    RunFor(0.7);
    // The floating text sums the player's prizes, 1100 + 200 = 1300. The balance label shows the
    // 60.000 carried by the room and is not worked out from the prizes.
    EXPECT_EQ(table->seats[0]->FloatingTexts(), (Strings{"+1.300"}));
}

TEST_F(PrizeSequenceTest, TheNextBettingBeforeOnePointSevenShowsTheWinsWithoutTheEffect) {
    Run(ResultRoom(Baccarat::EResult::Player, false, false, {PrizeOf(kOther, EGate::Player, 200)}));
    RunFor(1.5);
    // Lowered at 1.5 s, before the wins are due at 1.7 s. The balance must still arrive, and only
    // the win effect is left out.
    table->result = false;  // Betting has begun
    RunFor(0.3);
    EXPECT_FALSE(table->seats[1]->ShowsWin());
    EXPECT_EQ(table->seats[1]->TxtBalance()->GetText(), "60.000");
    // A second raise while one runs starts another sequence beside it.
    Run(ResultRoom(Baccarat::EResult::Player, false, false, {PrizeOf(kOther, EGate::Player, 200)}));
    Run(ResultRoom(Baccarat::EResult::Player, false, false, {PrizeOf(kOther, EGate::Player, 200)}));
    RunFor(1.3);
    size_t payouts = 0;
    for (const auto& f : Flights()) payouts += f == "payout 1002:7";
    // Both overlapping sequences reach their payout at 1.2 s, which gives two. The payout of the
    // run before them is not counted, so the flight record starts afresh with a new run.
    EXPECT_EQ(payouts, 2u);
}

// The round a user would watch, gate by gate: the own chip bet, another player's re-bet, a clear
// and the result room's payouts.
TEST_F(BaccaratBettingTest, ARoundOfEchoesAsTheGatesShowIt) {
    // Prints the gates for a person to read and checks nothing. The expectations after each call
    // do the testing.
    auto show = [&](const char* moment) {
        std::cout << moment << "\n";
        for (EGate g : {EGate::Banker, EGate::Player, EGate::Tie, EGate::BankerPair, EGate::PlayerPair})
            std::cout << "  " << Gate(g)->GetGameObject()->Name() << " texts " << Texts(g) << " columns " << Columns(g)
                      << "\n";
    };
    gates->ResetNewGame();
    gates->RouteBetEcho(BetOf(kMe, 1000, EGate::Banker, 49'000));
    gates->RouteBetEcho(BetOf(kOther, 2400, EGate::Player, 47'600));  // a re-bet: 24 room values
    RunFor(0.5);
    show("bets");
    EXPECT_EQ(Texts(EGate::Banker), "1.000/1.000");
    EXPECT_EQ(Columns(EGate::Banker), "1000 0 0");
    EXPECT_EQ(Texts(EGate::Player), "/2.400");
    EXPECT_EQ(table->seats[1]->TxtBalance()->GetText(), "50.000") << "a re-bet echo leaves the balance";
    gates->CallBackClearBet(ClearOf(kOther, 50'000));
    show("the other player's clear");
    EXPECT_EQ(Texts(EGate::Player), "/");
    EXPECT_EQ(table->seats[1]->TxtBalance()->GetText(), "50.000");

    BaccaratRoom room = Room();
    room.Session.emplace();
    room.Session->Phrase = Baccarat::EPhrase::Result;
    room.Session->Result.Winner = Baccarat::EResult::Banker;
    room.Session->BetLogs = {{kMe, 1000, EGate::Banker}};
    Baccarat::Prize prize;
    prize.AccountId = kMe;
    prize.Position = 1;
    // The figures belong together: 49.000 left after the bet plus the prize of 1.950 gives the
    // 50.950 set as the player's balance below.
    prize.TotalPrize = 1950;
    room.Session->Prizes = {prize};
    BaccratPlayerGameState me;
    me.AccountId = kMe;
    me.Balance = 50'950;
    room.Players = {me};
    flights->StartMovePrize(room);
    table->result = true;
    table->OnMoveChipPrize.Raise();
    RunFor(0.6);
    show("the result: the Banker gate paid");
    EXPECT_GT(Gate(EGate::Banker)->colMybet->VisibleChips().size(), 1u);
    // Brings the clock to 2.3 s after the event, past the payouts at 1.2 s and the wins at 1.7 s,
    // with time for the column to count down to empty.
    RunFor(1.7);
    show("the payout flown");
    EXPECT_EQ(Columns(EGate::Banker), "0 0 0");
    EXPECT_EQ(table->seats[0]->TxtBalance()->GetText(), "50.950");
    EXPECT_TRUE(table->seats[0]->ShowsWin());
    // Saving the finished round leaves its single own line ready to be re-bet in the next one.
    gates->SaveBetLog(room.Session->BetLogs);
    EXPECT_EQ(gates->ReBetList().size(), 1u);
}

}  // namespace
}  // namespace BaccaratTest
