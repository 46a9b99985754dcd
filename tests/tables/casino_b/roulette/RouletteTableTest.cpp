// The Roulette table as its scene lays it out, driven through its hub on the in-memory peer and
// the manual clock: entering, the phase machine, bets and their notes, re-bet, double, clear, the
// result routine with and without the wheel, the jackpot and its winner list, the strips of past
// numbers and bad input.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "tables/casino_b/common/CasinoTableFixture.h"
#include "tables/casino_b/roulette/RouletteCasinoManager.h"
#include "tables/casino_b/roulette/RouletteScene.h"

namespace {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Platform::Testing::CasinoTableJson::Envelope;
using Platform::Testing::CasinoTableJson::Line;
using Platform::Testing::CasinoTableJson::Player;

// The own id decides what counts as the player's stake, clear, prize and jackpot; the table seats
// it at place 0.
constexpr const char* kMe = "1001:7";
constexpr const char* kOther = "1002:7";
constexpr int kSeventeen = 30;  // the gate of number 17
constexpr int kRed = 3;

// Position carries the gate. TotalBet is always 0 here, so a seat can only compare its prize with
// its stake through the bet lines of the session.
Json Prize(const std::string& id, int64_t prize, int gate) {
    return {{"AccountId", id}, {"TotalPrize", prize}, {"Position", gate}, {"TotalBet", 0}};
}
// Phrase 1 is betting and 2 the result. Id and Value differ on purpose in the checks: the history
// is asked for by the Id, 9, and the jackpot by currency and Value, 1 and 1000. Currency 0 makes
// it a coin room.
Json RoomJson(int phrase, int timeout, Json players, Json session = Json::object(), int currency = 1) {
    session["Phrase"] = phrase;
    session["Timeout"] = timeout;
    if (!session.contains("BetLogs")) session["BetLogs"] = Json::array();
    return {{"Id", 9}, {"Value", 1000}, {"Currency", currency}, {"SessionId", 49001}, {"Players", players}, {"Session", session}};
}
// A snapshot of the next round (each round has an id of its own).
Json NextRound(Json room) {
    // The room is a copy, so only the returned Json belongs to the later round.
    room["SessionId"] = 49002;
    return room;
}
Json Both() { return Json::array({Player(kMe, 2, 50000, true), Player(kOther, 4, 9000)}); }
// Every winner has the same time stamp, and the account key is spelled AccountID here, unlike the
// AccountId of a prize line.
Json Winner(const std::string& id, const std::string& name, int64_t prize) {
    return {{"AccountID", id}, {"Nickname", name}, {"ParValue", 1000}, {"PrizeValue", prize}, {"CreatedTime", "2024-03-07T09:05:33"}};
}

class RouletteTableTest : public Platform::Testing::CasinoTableFixture<RouletteCasinoManager, RouletteHub> {
protected:
    void SetUp() override {
        auto config = PublicConfig();
        // The lowest chip, 100, is the one chosen at the start, so pressing a gate without
        // choosing a chip sends 100. Both kinds of room get the same chips.
        config->CasinoVipConfig = RoomChips({100, 500, 1000, 5000, 10000});
        config->CasinoNormalConfig = config->CasinoVipConfig;
        config->DomainConfig->RouletteHubUrl = "http://tables.test/roulette/hub";
        OpenTable(config,
                  {{"ca157", "Bet now"}, {"ca165", "Dealer one"}, {"ca166", "Dealer two"}, {"ca167", "You won the jackpot"},
                   {"ca232", "Bet"}, {"ca225", "pays"}, {"ca164", "stakes"}, {"ca234", "Number"}, {"me11", "Not sent"},
                   {"ca95", "Round"}, {"ca81", "Room"}, {"tb112", "Gold room"}, {"tb113", "Coin room"}},
                  EGame::NewRoulette, &GameManager::RouletteHub, RouletteScene::Build);
        // Drops what opening the table has sent, so that Sent() counts only the calls of the test
        // itself.
        peer->messages.clear();
    }
    void Snapshot(const Json& room) { Push("roomData", Json::array({Envelope(room)})); }
    void PushResult(const std::string& target, const Json& r) { Push(target, Json::array({Envelope(r)})); }
    RouletteGateElement* Gate(int id) const { return table->GateOf(id); }
    std::string TotalBet() const { return table->TxtTotalBet->GetText(); }
    // The calls of `target` sent so far, as "Target(args)".
    Strings Sent(const std::string& target) const {
        // Reads the recorded calls without removing them, so the counts add up over a test until
        // it clears the messages itself.
        Strings calls;
        for (const auto& m : peer->messages)
            if (m.target == target) calls.push_back(m.Text());
        return calls;
    }
    // The ids of the winning gates in the order of BetGates, with single spaces between them. An
    // empty string means that the board has not been settled or has been reset.
    std::string Marked() const {
        std::string s;
        for (const auto& g : table->BetGates)
            if (g->IsWin) s += (s.empty() ? "" : " ") + std::to_string(g->GateId);
        return s;
    }
};

TEST_F(RouletteTableTest, EnteringARunningSessionRebuildsStakesInPlainDigitsAndBettingGroupsThem) {
    // Gates 200 and 0 lie outside 1 to 157, so their lines must add nothing. The two own lines on
    // number 17 make 1500 + 1000 = 2500.
    const Json lines = Json::array({Line(kMe, 1500, kSeventeen), Line(kMe, 1000, kSeventeen), Line(kOther, 5000, kRed),
                                    Line(kMe, 100, 200), Line(kOther, 100, 0)});
    Enter(RoomJson(2, 5, Both(), {{"BetLogs", lines}, {"Result", {{"Value", 2}, {"WinGates", Json::array()}}}}));
    EXPECT_TRUE(Shown(table->PanelGame));
    EXPECT_EQ(table->CurRoom, 1000) << "the room value, not the id";
    EXPECT_EQ(Gate(kSeventeen)->BetAmount, 2500);
    EXPECT_EQ(Gate(kSeventeen)->MyBetAmount, 2500);
    EXPECT_EQ(Gate(kRed)->BetAmount, 5000);
    // Only own stakes count in this total; the other player's 5000 on Red is left out.
    EXPECT_EQ(TotalBet(), "2500") << "gates out of range skipped, the total in plain digits";
    EXPECT_EQ((table->MyBetLogs), (std::map<int32_t, int64_t>{{kSeventeen, 2500}})) << "two own lines on one gate add up";
    EXPECT_EQ(Seat(0)->AccountId, kMe);
    EXPECT_EQ(Seat(2)->AccountId, kOther);
    EXPECT_EQ(table->TxtRoomValue->GetText(), "Room 1K ZUL");
    EXPECT_TRUE(Shown(table->PanelGuide)) << "the first visit shows the guide";
    EXPECT_EQ(Sent("GetJackpot"), (Strings{"GetJackpot(1,1000)"}));
    EXPECT_EQ(Sent("GetGameHistory"), (Strings{"GetGameHistory(9)", "GetGameHistory(9)"}))
        << "on entry and by the result settled at once";

    // A betting push of a later session wipes the board; a session without own lines keeps the stakes to re-bet.
    Snapshot(NextRound(RoomJson(1, 10, Both(), {{"BetLogs", Json::array({Line(kOther, 1234567, kRed)})}})));
    EXPECT_EQ(Gate(kSeventeen)->BetAmount, 0);
    EXPECT_FALSE(Gate(kSeventeen)->ShowsChip());
    EXPECT_EQ((table->MyBetLogs), (std::map<int32_t, int64_t>{{kSeventeen, 2500}}));
    EXPECT_TRUE(table->BtnReBet->Interactable());
    EXPECT_TRUE(Gate(kRed)->BtnBet()->Interactable());
    EXPECT_EQ(TotalBet(), "0");
    EXPECT_FALSE(table->DealerChatRunning()) << "11 s or less: no dealer chat";
    // One call on entry and one for this push, because Sent() still holds the first.
    EXPECT_EQ(Sent("GetJackpot").size(), 2u) << "every betting push of a premium room asks";
}

TEST_F(RouletteTableTest, BetsJoinTheirGateWhenTheChipsLandAndTheNoteReadsTheGate) {
    // 20 s is above the dealer chat's threshold of 11 s, so entering is enough to start it.
    Enter(RoomJson(1, 20, Both()));
    EXPECT_TRUE(table->DealerChatRunning());
    Gate(kSeventeen)->BtnBet()->Press();
    RunFor(0.1);
    EXPECT_EQ(Sent("Bet"), (Strings{"Bet(100,30)"})) << "the first chip is chosen";
    // The stake comes from the reply and not from the chip that was sent: 100 went out, 6000 is
    // booked, and the balance is 50000 - 6000 = 44000.
    Answer("Bet", Envelope({{"Id", kMe}, {"Balance", 44000}, {"Amount", 6000}, {"Gate", kSeventeen}}));
    EXPECT_EQ(Gate(kSeventeen)->BetAmount, 0) << "not before the chips land";
    // The total changes as soon as the reply is in, with grouped digits, while the gate waits for
    // its chips. A total rebuilt on entry has no grouping.
    EXPECT_EQ(TotalBet(), "6.000");
    RunFor(1);
    EXPECT_EQ(Gate(kSeventeen)->BetAmount, 6000);
    EXPECT_EQ(Gate(kSeventeen)->MyBetAmount, 6000);
    EXPECT_TRUE(Gate(kSeventeen)->ShowsChip());
    EXPECT_TRUE(Shown(table->ObjNote));
    EXPECT_FALSE(Shown(table->ObjTotalBet));
    // The minimum is the room's value, 1K, and the maximum 20 times that, 20K. The last pair is
    // the own stake over the gate's total, equal here because nobody else has bet on 17 yet.
    EXPECT_EQ(table->TxtNote->GetText(),
              "Bet Number 17 - Min/Max: <color=#FFF800FF>1K/20K</color> - pays <color=#FFF800FF>1:35</color> - stakes "
              "<color=#FFF800FF>6K/6K</color>");
    EXPECT_EQ(Seat(0)->Balance, 44000);

    // Another player's bet; an echo of a gate outside the board or of an unseated player is skipped.
    PushResult("playerBet", {{"Id", kOther}, {"Balance", 4000}, {"Amount", 5000}, {"Gate", kSeventeen}});
    // Gate 158 is one past the last gate. If it or the unseated player's bet below were counted, a
    // total would differ from the 6000 + 5000 = 11000 expected on 17.
    PushResult("playerBet", {{"Id", kOther}, {"Balance", 4000}, {"Amount", 5000}, {"Gate", 158}});
    PushResult("playerBet", {{"Id", "9:9"}, {"Balance", 4000}, {"Amount", 5000}, {"Gate", kRed}});
    RunFor(1);
    EXPECT_EQ(Gate(kSeventeen)->BetAmount, 11000);
    EXPECT_EQ(Gate(kSeventeen)->MyBetAmount, 6000);
    EXPECT_EQ(Gate(kRed)->BetAmount, 0);
    EXPECT_EQ(Seat(2)->Balance, 4000);

    // A twin place of the full board reads its twin's totals.
    auto* twin = Gate(kSeventeen)->GateMap->GetComponent<RouletteGateElement>();
    EXPECT_NE(twin->ConvertNote().find("6K/11K"), std::string::npos);

    // Clearing another player's stake leaves mine; my own clear resets the total to "0".
    PushResult("clearBetting", {{"Id", kOther}, {"Balance", 9000}});
    EXPECT_EQ(Gate(kSeventeen)->BetAmount, 6000);
    EXPECT_EQ(Gate(kSeventeen)->MyBetAmount, 6000);
    // The press sends the call and the stakes go with the server's answer. This was the last stake
    // on the gate, so the chip must vanish from both boards.
    table->BtnClearBet->Press();
    Answer("ClearBetting", Envelope({{"Id", kMe}, {"Balance", 50000}}));
    EXPECT_EQ(Gate(kSeventeen)->BetAmount, 0);
    EXPECT_FALSE(Gate(kSeventeen)->ShowsChip()) << "the last stake gone: no chip on either board";
    EXPECT_FALSE(twin->ShowsChip());
    EXPECT_EQ(TotalBet(), "0");
    EXPECT_EQ(Seat(0)->Balance, 50000);
}

TEST_F(RouletteTableTest, DoubleSendsTwiceEachStakeAndNothingForAGateWhoseDoubledSendFails) {
    Enter(RoomJson(1, 10, Both()));
    // The stakes are set by hand to reach the edge: the third is 2^62, and twice that is one more
    // than an int64_t can hold. That gate must be left out altogether.
    table->MyBetLogs = {{kSeventeen, 1000}, {kRed, 500}, {50, std::numeric_limits<int64_t>::max() / 2 + 1}};
    Strings sent;
    // Stands in for the real send and records each attempt before it reports the failure on Red,
    // so a second try with the plain amount would show up in the list.
    table->SendBet = [&](int64_t amount, int32_t gate, RouletteCasinoManager::BetCallback) {
        sent.push_back(std::to_string(amount) + " on " + std::to_string(gate));
        return gate != kRed;  // the send itself fails on Red
    };
    table->BetX2();
    // Red comes first because the map is ordered by gate. Its failure doesn't keep number 17 from
    // being sent.
    EXPECT_EQ(sent, (Strings{"1000 on 3", "2000 on 30"})) << "never the plain amount instead, nor an overflowed double";
    EXPECT_EQ(ToastText(), "Not sent");
    EXPECT_FALSE(table->BtnBetX2->Interactable());

    sent.clear();
    // With no saved stakes there is nothing to walk through, so Rebet must make no call at all.
    table->MyBetLogs.clear();
    table->Rebet();
    EXPECT_TRUE(sent.empty()) << "re-bet without previous own stakes sends nothing";
}

// The seconds left when the result arrives, and whether that is enough for the wheel to spin
// before the board settles.
struct ResultCase {
    int timeout;
    bool spins;
};
// Joins the table fixture with a test parameter, so both cases run the same bets and the same
// final checks and differ only in the wait.
class RouletteResultTest : public RouletteTableTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RouletteResultTest, SettlesTheBoardWithOrWithoutTheWheel) {
    const ResultCase c = GetParam();
    Enter(RoomJson(1, 10, Both()));
    // The own bet by its reply (the server's echo of it is not counted again).
    table->Bet(Platform::Json::Read<RouletteBet>(Json{{"Id", kMe}, {"Balance", 49000}, {"Amount", 1000}, {"Gate", kSeventeen}}.dump()).value());
    PushResult("playerBet", {{"Id", kOther}, {"Balance", 8000}, {"Amount", 1000}, {"Gate", 4}});
    RunFor(1);
    // From here on only the calls made by the result count, so exactly one history and one jackpot
    // request are expected below.
    peer->messages.clear();
    // 17 is black, odd and in the lower half, hence gates 4, 2 and 5 beside its own gate 30. Gate
    // 999 among the winners and gate 777 among the prizes don't exist and must be passed over.
    const Json session = {
        {"Result", {{"Value", 17}, {"WinGates", Json::array({kSeventeen, 4, 2, 5, 999})}}},
        {"BetLogs", Json::array({Line(kMe, 1000, kSeventeen), Line(kOther, 1000, 4)})},
        {"Prizes", Json::array({Prize(kMe, 36000, kSeventeen), Prize(kOther, 2000, 4), Prize(kOther, 5, 777)})},
        {"JackpotPrizes", {{"Details", Json::array({Winner(kMe, "Me", 70000)})}}}};
    // The balances already include the prizes: 49000 + 36000 = 85000 and 8000 + 2000 = 10000. The
    // seats are checked against them after the payout.
    Snapshot(RoomJson(2, c.timeout, Json::array({Player(kMe, 2, 85000), Player(kOther, 4, 10000)}), session));
    EXPECT_FALSE(table->BtnReBet->GetGameObject()->ActiveSelf()) << "betting closed";
    EXPECT_EQ((table->MyBetLogs), (std::map<int32_t, int64_t>{{kSeventeen, 1000}}));
    if (c.spins) {
        // At 6 s the wheel shows its number while the board is still unmarked and no history has
        // been asked for; by 10.6 s the board has settled. Without the wheel 0.1 s is enough.
        RunFor(6);
        EXPECT_TRUE(table->SpinManager->ShowsBadge());
        EXPECT_EQ(table->SpinManager->Describe(), "wheel badge 17 black");
        EXPECT_EQ(Marked(), "") << "the board waits for the wheel";
        EXPECT_TRUE(Sent("GetGameHistory").empty());
        RunFor(4.6);
    } else {
        RunFor(0.1);
        EXPECT_FALSE(table->SpinManager->ShowsBadge());
    }
    EXPECT_EQ(Marked(), "2 4 5 30") << "the server's winning gates; an unknown one skipped";
    EXPECT_EQ(Sent("GetGameHistory"), (Strings{"GetGameHistory(9)"}));
    EXPECT_EQ(Sent("GetJackpot"), (Strings{"GetJackpot(1,1000)"}));
    // The local player is in the list of jackpot prizes, which brings the message, the effect and
    // the mark on his own seat only.
    EXPECT_EQ(TableToast(), "You won the jackpot");
    EXPECT_TRUE(Shown(table->EffWinJackpot));
    EXPECT_TRUE(Seat(0)->ShowsJackpot());
    EXPECT_FALSE(Seat(2)->ShowsJackpot());
    RunFor(3);
    EXPECT_EQ(Seat(0)->Balance, 85000) << "the payout lands with the room's balance";
    EXPECT_EQ(Seat(2)->Balance, 10000);
    EXPECT_TRUE(Seat(0)->ShowsWin()) << "won 36.000 against 1.000 staked";
    EXPECT_TRUE(Seat(2)->ShowsWin());
    EXPECT_FALSE(Gate(kSeventeen)->ShowsChip());
    // The next betting push resets the table.
    Snapshot(NextRound(RoomJson(1, 20, Both())));
    EXPECT_EQ(Marked(), "");
    EXPECT_FALSE(Shown(table->EffWinJackpot));
    EXPECT_FALSE(Seat(0)->ShowsJackpot());
}

// The two sides of the limit: 13 s still spins the wheel, 12 s settles at once.
INSTANTIATE_TEST_SUITE_P(Timeouts, RouletteResultTest, ::testing::Values(ResultCase{13, true}, ResultCase{12, false}));

TEST_F(RouletteTableTest, AStakeReturnedExactlyFloatsWithoutTheWinEffect) {
    Enter(RoomJson(1, 10, Both()));
    // Stakes of 1000 + 35000 = 36000 against a prize of 36000: nothing is gained, so there is no
    // win effect, but the prize still floats over the seat.
    const Json session = {{"Result", {{"Value", 0}, {"WinGates", Json::array({13})}}},
                          {"BetLogs", Json::array({Line(kMe, 1000, 13), Line(kMe, 35000, kRed)})},
                          {"Prizes", Json::array({Prize(kMe, 36000, 13)})}};
    Snapshot(RoomJson(2, 3, Both(), session));
    RunFor(4);
    EXPECT_FALSE(Seat(0)->ShowsWin());
    EXPECT_NE(std::find(Seat(0)->FloatingTexts().begin(), Seat(0)->FloatingTexts().end(), "+36.000"),
              Seat(0)->FloatingTexts().end());
}

TEST_F(RouletteTableTest, JackpotTextsWinnerPagesAndButtons) {
    Enter(RoomJson(0, 0, Both()));
    // Rate is given in tenths of a percent, so 15 reads "1.5%". The two funds are shown with
    // grouped digits.
    table->UpdateJackpot(Platform::Json::Read<JackpotDTO>(Json{{"JackpotFund", 5000000}, {"JackpotValue", 1234567}, {"Rate", 15}}.dump()).value());
    EXPECT_EQ(table->TxtTotalJackpot->GetText(), "5.000.000");
    EXPECT_EQ(table->TxtJackpot->GetText(), "1.234.567");
    EXPECT_EQ(table->TxtPercentJackpot->GetText(), "1.5%");
    EXPECT_TRUE(table->BtnDetailJackpot->GetGameObject()->ActiveSelf());

    struct Case {
        size_t winners;
        int32_t pages;
    };
    RouletteJackpotManager* list = table->JackpotManager.Get();
    // Ten winners still fit on one page, 25 need three, and an empty list counts as one page and
    // not as none.
    for (const Case c : {Case{25, 3}, {10, 1}, {0, 1}}) {
        SCOPED_TRACE(c.winners);
        std::vector<JackpotPrizeDetailDTO> winners(c.winners);
        for (size_t i = 0; i < c.winners; ++i) {
            winners[i].Nickname = "W" + std::to_string(i);
            winners[i].PrizeValue = 1000;
            winners[i].CreatedTime = *Platform::Json::DateTime::Parse("2024-03-07T09:05:33");
        }
        table->ShowJackpotWinner(winners);
        EXPECT_TRUE(list->GetGameObject()->ActiveSelf());
        EXPECT_EQ(list->TotalPage(), c.pages);
        EXPECT_EQ(list->CurPage(), 1);
        EXPECT_FALSE(list->BtnFirst->Interactable());
        EXPECT_FALSE(list->BtnPrev->Interactable());
        EXPECT_TRUE(list->BtnNext->Interactable()) << "enabled on page 1 even with a single page";
        // Each nickname ends with a line break, so counting the breaks counts the rows shown: at
        // most ten, and none for an empty list.
        const size_t firstPage = std::min<size_t>(c.winners, 10);
        EXPECT_EQ(std::count(list->TxtNickname->GetText().begin(), list->TxtNickname->GetText().end(), '\n'),
                  static_cast<long>(firstPage));
        // Jumping to the end sets the buttons even where the page doesn't change: with a single
        // page End goes off and First comes on.
        list->GoEnd();
        EXPECT_EQ(list->CurPage(), c.pages);
        EXPECT_FALSE(list->BtnEnd->Interactable());
        EXPECT_TRUE(list->BtnFirst->Interactable());
    }
    // Paging through 25: 10, 10, 5 lines; next on the last page does nothing.
    std::vector<JackpotPrizeDetailDTO> many(25);
    for (size_t i = 0; i < many.size(); ++i) {
        many[i].Nickname = "W" + std::to_string(i);
        many[i].CreatedTime = *Platform::Json::DateTime::Parse("2024-03-07T09:05:33");
    }
    // The name holds rich-text tags, which have to be escaped to appear as plain characters in the
    // list.
    many[24].Nickname = "<b>W24</b>";  // shown as typed
    list->Show(many);
    list->NextPage();
    EXPECT_TRUE(list->BtnPrev->Interactable());
    // Page two starts at index 10, since pages hold ten rows and the names count from 0.
    EXPECT_EQ(list->TxtNickname->GetText().substr(0, 4), "W10\n");
    list->NextPage();
    EXPECT_EQ(list->TxtNickname->GetText(), "W20\nW21\nW22\nW23\n" + Utils::EscapeRichText("<b>W24</b>") + "\n");
    EXPECT_FALSE(list->BtnNext->Interactable());
    // The list is on its last page, so the page number must stay at 3.
    list->NextPage();
    EXPECT_EQ(list->CurPage(), 3);
    list->PrevPage();
    list->PrevPage();
    EXPECT_FALSE(list->BtnFirst->Interactable());
    // Sixteen characters and the line break: the day comes first and the 33 seconds are not shown.
    EXPECT_EQ(list->TxtTime->GetText().substr(0, 17), "07/03/2024 09:05\n");
}

TEST_F(RouletteTableTest, ACoinRoomNeverAsksForTheJackpot) {
    Enter(RoomJson(1, 20, Both(), Json::object(), 0));
    // Entering and a later betting push can both ask for the jackpot, so the coin room is taken
    // through both.
    Snapshot(RoomJson(1, 20, Both(), Json::object(), 0));
    EXPECT_TRUE(Sent("GetJackpot").empty());
    EXPECT_FALSE(table->BtnDetailJackpot->GetGameObject()->ActiveSelf());
    EXPECT_EQ(table->TxtRoomId->GetText(), "Coin room: 9");
}

TEST_F(RouletteTableTest, StripsShowTheNewestNumbersOldestLeftAndBlinkTheNewest) {
    RouletteVileManager* strips = table->VileManager.Get();
    struct Case {
        std::vector<int32_t> numbers;
        std::string shortStrip, fullStrip;
        int32_t shortBlink, fullBlink;
    };
    // The forty numbers are 1 to 40 taken modulo 37, so 37 becomes 0 and 38 becomes 1. The short
    // strip must show the last eight, 33 34 35 36 0 1 2 3, and the full one the last thirty. The
    // newest is last, at index 7 and 29.
    std::vector<int32_t> forty;
    std::string last8, last30;
    for (int32_t i = 1; i <= 40; ++i) {
        forty.push_back(i % 37);
        if (i > 32) last8 += (last8.empty() ? "" : " ") + std::to_string(i % 37);
        if (i > 10) last30 += (last30.empty() ? "" : " ") + std::to_string(i % 37);
    }
    for (const Case& c : {Case{{5, 0, 36, 35, 37}, "5 0 36 35 37", "5 0 36 35 37", 4, 4}, Case{forty, last8, last30, 7, 29},
                          Case{{}, "", "", -1, -1}}) {
        // An empty list only hides the cells: it switches no blink (-1 here: not looked at).
        SCOPED_TRACE(c.numbers.size());
        // A cell moved by its blink goes back on its row.
        strips->PanelShortVile->GetChild(0)->GetTransform()->SetLocalPosition({0, 12, 0});
        strips->MapData(c.numbers);
        EXPECT_EQ(RouletteVileManager::Cells(strips->ShortViles), c.shortStrip);
        EXPECT_EQ(RouletteVileManager::Cells(strips->FullViles), c.fullStrip);
        if (c.shortBlink >= 0) EXPECT_EQ(RouletteVileManager::Blinking(strips->PanelShortVile), c.shortBlink);
        if (c.fullBlink >= 0) EXPECT_EQ(RouletteVileManager::Blinking(strips->PanelFullVile), c.fullBlink);
        if (!c.numbers.empty()) EXPECT_EQ(strips->PanelShortVile->GetChild(0)->GetTransform()->LocalPosition().y, 0);
    }
    // The badges' colours: 0 green, 36 red, 35 black, 37 red.
    strips->MapData({0, 36, 35, 37});
    const Strings expected = {"vile_green", "vile_red", "vile_black", "vile_red"};
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(strips->ShortViles[k]->GetGameObject()->GetComponent<Platform::Image>()->GetSprite()->name, expected[k]);
    // The full strip is opened first, because the redraw that follows must not close it again.
    strips->ShowFullVile();
    EXPECT_TRUE(strips->BtnShowShort->GetGameObject()->ActiveSelf());
    strips->MapData({1});
    EXPECT_TRUE(strips->PanelFullVile->ActiveSelf()) << "the open strip survives a redraw";
}

TEST_F(RouletteTableTest, DealerChatsAboveElevenSecondsWithTheClickBeforeTheSecondLine) {
    // Entered with 10 s left, too few for a chat, so the one checked below was started by the push
    // with 12 s.
    Enter(RoomJson(1, 10, Both()));
    Snapshot(RoomJson(1, 12, Both()));
    ASSERT_TRUE(table->DealerChatRunning());
    RunFor(3.1);
    EXPECT_EQ(TableToast(), "Dealer one");
    RunFor(5);
    EXPECT_EQ(TableToast(), "Dealer two");
}

TEST_F(RouletteTableTest, LeavingPutOffMarksTheSeatAndLeavingForGoodShowsThePicker) {
    Platform::Testing::SetPhrases({{"me8", "Leaving after the round"}, {"me9", "Staying"}});
    Enter(RoomJson(1, 20, Both()));
    table->BtnBack->Press();
    RunFor(0.1);
    // Code -1 with status true means that the leave waits for the end of the round: the seat is
    // marked and the table stays open.
    Answer("ExitRoom", Envelope({{"Id", kMe}, {"status", true}}, -1));
    EXPECT_EQ(ToastText(), "Leaving after the round");
    EXPECT_TRUE(Seat(0)->ShowsLeave());
    EXPECT_TRUE(Shown(table->PanelGame));
    // The push carries a list of leavers. Another player's id only empties his seat, while the own
    // id below closes the table and opens the room picker.
    PushResult("leaveRoom", Json::array({{{"Id", kOther}, {"Reason", 0}}}));
    EXPECT_TRUE(Seat(2)->IsEmpty());
    PushResult("leaveRoom", Json::array({{{"Id", kMe}, {"Reason", 0}}}));
    EXPECT_FALSE(Shown(table->PanelGame));
    EXPECT_TRUE(Shown(table->PanelChooseRoom));
    EXPECT_TRUE(Seat(0)->IsEmpty());
}

TEST_F(RouletteTableTest, SnapshotsWithoutMeChatAndOtherDeviceKeepTheTableSound) {
    Enter(RoomJson(1, 20, Both()));
    // The local player is missing from the list, but his position 2 is remembered, so position 4
    // still gives seat 2.
    Snapshot(RoomJson(1, 20, Json::array({Player(kOther, 4, 9000)})));
    EXPECT_EQ(Seat(2)->AccountId, kOther) << "my last position still seats the others";
    Push("recieveMessage", Json::array({kOther, "N", "hello"}));
    EXPECT_EQ(Seat(2)->ChatText()->GetText(), "hello");
    // The sender has no seat, so there is no bubble to write to and the message must pass without
    // effect.
    Push("recieveMessage", Json::array({"5:5", "N", "hi"}));
    // A failed snapshot has no room in it; the table keeps the value of the room it already had.
    Push("roomData", Json::array({Envelope(nullptr, -5)}));
    EXPECT_EQ(table->CurRoom, 1000);
    // The push has no arguments. Only the presence of a toast is checked, not its wording.
    Push("playerOtherDevice", Json::array());
    RunFor(0.2);
    EXPECT_FALSE(ToastText().empty());
}

}  // namespace
