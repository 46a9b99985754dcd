// The Dragon Tiger table as its scene lays it out, driven through its hub on the in-memory peer
// and the manual clock: entering into a running session, the phase machine on pushed snapshots,
// the dealer chat, seats, bets, re-bets, clears, the result show, the event and bad input.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/VerrinLocalization.h"
#include "tables/casino_b/common/CasinoTableFixture.h"
#include "tables/casino_b/dragon_tiger/DragonTigerManager.h"
#include "tables/casino_b/dragon_tiger/DragonTigerScene.h"

namespace {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using DragonTiger::EGate;
using DragonTiger::EPhrase;
using Platform::Testing::CasinoTableJson::Envelope;
using Platform::Testing::CasinoTableJson::Line;
using Platform::Testing::CasinoTableJson::Player;

// Account ids as snapshots and pushes carry them. EchoBet compares against kMe to pick its route,
// so an own bet has to carry exactly this id.
constexpr const char* kMe = "1001:7";
constexpr const char* kOther = "1002:7";

// A hand of one card; Sum stays 0 whatever the card is. In the results used below the card values
// repeat every 13 codes starting from 2: code 5 goes with 7, 18 also with 7, 30 with 6, and 12 is
// an ace with 14.
Json Hand(int code) { return {{"Sum", 0}, {"Cards", Json::array({code})}}; }
// The session comes in by value, so the caller's Json can be reused for a later snapshot. Phrase 1
// opens betting, 2 is dealing and 3 is the result. SessionId is fixed, so a test that needs
// another round overwrites it on the returned room.
Json RoomJson(int phrase, int timeout, Json players, Json session = Json::object(), double percent = 0) {
    session["Phrase"] = phrase;
    session["Timeout"] = timeout;
    // Only a missing list is filled in; bet lines passed by the test stay as they are.
    if (!session.contains("BetLogs")) session["BetLogs"] = Json::array();
    return {{"Id", 7},          {"Value", 1000},   {"Currency", 1}, {"SessionId", 53001}, {"Deck", 300},
            {"EventEnabled", true}, {"RevenuePercent", percent}, {"Players", players}, {"Session", session}};
}
// The positions matter to the seat checks: a seat index is the player's position less the local
// player's, so position 2 becomes seat 0 and position 4 becomes seat 2.
Json Both() { return Json::array({Player(kMe, 2, 50000, true), Player(kOther, 4, 9000)}); }

class DragonTigerTableTest : public Platform::Testing::CasinoTableFixture<DragonTigerManager, DragonTigerHub> {
protected:
    void SetUp() override {
        auto config = PublicConfig();
        // These values decide the chip counts checked below, since an amount is split from the
        // largest chip down. What is left under the smallest chip, 10, gets no chip.
        config->CasinoVipConfig = RoomChips({10, 50, 100, 500, 1000});
        config->DomainConfig->DragonTigerHubUrl = "http://tables.test/dragontiger/hub";
        // The list has to be created before it can be indexed on the next line. The 1000 put there
        // is the Value that RoomJson sends.
        config->ListRoomVip.emplace();
        (*config->ListRoomVip)[53] = std::vector<RoomConfig>{{1000, false}};
        OpenTable(config,
                  {{"ca157", "Bet now"}, {"ca161", "Dealer one"}, {"ca162", "Dealer two"}, {"me8", "Leaving after the round"},
                   {"me9", "Staying"}, {"ca95", "Round"}, {"ca81", "Room"}, {"tb112", "Gold room"}, {"tb113", "Coin room"}},
                  EGame::DragonTiger, &GameManager::DragonTigerHub, DragonTigerScene::Build);
    }
    void Snapshot(const Json& room, int64_t code = 0) { Push("roomData", Json::array({Envelope(room, code)})); }
    void PushResult(const std::string& target, const Json& r) { Push(target, Json::array({Envelope(r)})); }
    // A bet as the table learns it: the local player's own by its "Bet" reply, another's by "playerBet".
    void EchoBet(const Json& bet) {
        // Another player's bet goes through the hub as a push. The own one goes straight into
        // table->Bet after a round trip through JSON text, so the record is still built by the
        // reader, and value() throws if the text doesn't parse.
        if (bet["Id"] != kMe) return PushResult("playerBet", bet);
        table->Bet(Platform::Json::Read<DragonTigerBet>(bet.dump()).value());
        RunFor(0.1);
    }
    DragonTigerGateElement* Gate(EGate g) const { return table->GateOf(static_cast<int32_t>(g)); }
    // The totals of gates 1 to 7 in id order with single spaces between them. One string
    // comparison therefore also catches a stake that landed on the wrong gate.
    std::string Totals() const {
        std::string s;
        for (int g = 1; g <= 7; ++g) s += (g > 1 ? " " : "") + std::to_string(table->GateOf(g)->TotalBet);
        return s;
    }
};

TEST_F(DragonTigerTableTest, EnteringABettingSessionRebuildsTheGatesAndAPushedBettingSnapshotResetsThem) {
    // Gate 9 lies outside 1 to 7, so its 50 must not turn up in any total. The two own lines on
    // gate 1 make 500 + 200 = 700.
    const Json lines = Json::array({Line(kMe, 500, 1), Line(kMe, 200, 1), Line(kOther, 1234, 2), Line(kOther, 50, 9)});
    Enter(RoomJson(1, 15, Both(), {{"BetLogs", lines}}));
    EXPECT_TRUE(Shown(table->PanelGame));
    EXPECT_EQ(Totals(), "700 1234 0 0 0 0 0");
    EXPECT_EQ(Gate(EGate::Dragon)->PlayerBet, 700);
    EXPECT_EQ(Gate(EGate::Dragon)->TxtPlayerBet()->GetText(), "700");
    // The remaining 4 is below the smallest chip and shows nothing, which leaves 1 + 2 + 3 = 6
    // chips.
    EXPECT_EQ(Gate(EGate::Tiger)->VisibleChips(), 6u) << "1,234 as 1,000 + 2 x 100 + 3 x 10";
    EXPECT_EQ((table->MyBetLogs), (std::map<int32_t, int64_t>{{1, 700}})) << "two own lines on one gate add up";
    EXPECT_TRUE(table->BtnClearBet->Interactable());
    EXPECT_TRUE(table->BtnReBet->Interactable());
    EXPECT_TRUE(Gate(EGate::Tie)->BtnBet()->Interactable());
    // Seats: the local player at the bottom, the other two places on (4 - 2).
    EXPECT_EQ(Seat(0)->AccountId, kMe);
    EXPECT_EQ(Seat(2)->AccountId, kOther);
    EXPECT_EQ(table->TxtRoomValue->GetText(), "Room 1K ZUL");
    // The 7 is the room's Id, while the 1K in the line above is its Value of 1000.
    EXPECT_EQ(table->TxtRoomId->GetText(), "Gold room: 7");
    EXPECT_TRUE(Shown(table->PanelGuide)) << "the first visit shows the guide";

    // A pushed betting snapshot is a new session: the board is wiped.
    Snapshot(RoomJson(1, 10, Both()));
    EXPECT_EQ(Totals(), "0 0 0 0 0 0 0");
    EXPECT_EQ(Gate(EGate::Tiger)->VisibleChips(), 0u);
    // A gate without stakes shows an empty label, not "0".
    EXPECT_EQ(Gate(EGate::Dragon)->TxtTotalBet()->GetText(), "");

    // Entering again: no guide the second time.
    table->PanelGuide->SetActive(false);
    Enter(RoomJson(1, 10, Both()));
    EXPECT_FALSE(Shown(table->PanelGuide));
}

TEST_F(DragonTigerTableTest, DealingSavesMyStakesAndTheResultShowsInFullOrAtOnce) {
    Enter(RoomJson(1, 10, Both()));
    const Json lines = Json::array({Line(kMe, 1000, 1), Line(kOther, 2000, 2)});
    // The base of the dealing snapshot and, copied further down, of the result snapshot, so both
    // describe the same bets and hands.
    Json dealing = {{"BetLogs", lines}, {"DragonHand", Hand(12)}, {"TigerHand", Hand(60)}};
    // The bets are played before the dealing snapshot so that chips already lie on gates 1 and 2
    // when the result moves them. The balances are those after the stake: 50000 - 1000 = 49000 and
    // 9000 - 2000 = 7000.
    for (const Json& bet : {Json{{"Id", kMe}, {"Balance", 49000}, {"Amount", 1000}, {"Gate", 1}},
                            Json{{"Id", kOther}, {"Balance", 7000}, {"Amount", 2000}, {"Gate", 2}}})
        EchoBet(bet);
    Snapshot(RoomJson(2, 5, Both(), dealing));
    EXPECT_TRUE(Shown(table->PanelCard));
    EXPECT_EQ(table->DragonCard->Describe(), "A of clubs");
    EXPECT_EQ(table->TigerCard->Describe(), "back") << "a code outside 0..51 shows the back";
    // Only the own line is saved; the other player's 2000 on gate 2 stays out of the map.
    EXPECT_EQ((table->MyBetLogs), (std::map<int32_t, int64_t>{{1, 1000}}));
    EXPECT_FALSE(Gate(EGate::Dragon)->BtnBet()->Interactable());

    Json result = dealing;
    // Gate 1 is the Dragon and gate 5 the Dragon's odd bet, the two gates that must show a win
    // below. Gate 2 is not in the list, so its stack goes to the dealer.
    result["Result"] = {{"WinGates", {1, 5}}, {"Dragon", 14}, {"Tiger", 0}};
    // Position in a prize line is the gate, not the seat. The second line points to gate 12, which
    // the board doesn't have, so its 5 must not make the other player a winner.
    result["Prizes"] = Json::array({{{"AccountId", kMe}, {"TotalBet", 1000}, {"TotalPrize", 2000}, {"Position", 1}},
                                    {{"AccountId", kOther}, {"TotalBet", 0}, {"TotalPrize", 5}, {"Position", 12}}});
    // Balances after the payout: the local player's 49000 plus the prize of 2000 gives 51000, the
    // figure his seat must show once the payout has arrived.
    Json players = Json::array({Player(kMe, 2, 51000), Player(kOther, 4, 7000)});
    // With 8 s left the result plays in full, so the checks that follow step the clock through it.
    // The snapshot with 4 s left further down skips these steps.
    Snapshot(RoomJson(3, 8, players, result));
    EXPECT_TRUE(Gate(EGate::Dragon)->ShowsWin());
    EXPECT_TRUE(Gate(EGate::DragonOdd)->ShowsWin());
    EXPECT_FALSE(Gate(EGate::Tiger)->ShowsWin());
    RunFor(2.2);  // losing stakes go to the dealer
    EXPECT_EQ(Gate(EGate::Tiger)->VisibleChips(), 0u);
    RunFor(3);  // the payouts carried to the seats, then the seat results
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "51.000");
    EXPECT_TRUE(Seat(0)->ShowsWin()) << "payout above stake";
    EXPECT_FALSE(Seat(2)->ShowsWin()) << "a prize line for gate 12 is skipped";

    // A result snapshot with 4 s left settles at once.
    Json next = RoomJson(1, 15, Both());
    next["SessionId"] = 53002;  // the next round
    Snapshot(next);
    for (const Json& bet : {Json{{"Id", kOther}, {"Balance", 7000}, {"Amount", 300}, {"Gate", 2}}}) PushResult("playerBet", bet);
    // Gate 2 is both staked and among the winning gates here. The totals of zero and the missing
    // win mark below therefore come from settling at once, not from a lost bet.
    Json late = {{"BetLogs", Json::array({Line(kOther, 300, 2)})}, {"DragonHand", Hand(3)}, {"TigerHand", Hand(30)},
                 {"Result", {{"WinGates", {2, 6}}, {"Dragon", 5}, {"Tiger", 6}}}};
    Json lateRoom = RoomJson(3, 4, Both(), late);
    lateRoom["SessionId"] = 53002;  // the next round
    Snapshot(lateRoom);
    EXPECT_EQ(Totals(), "0 0 0 0 0 0 0");
    EXPECT_FALSE(Gate(EGate::Tiger)->ShowsWin());
}

TEST_F(DragonTigerTableTest, ATieHalvesTheSideStacksAfterTheyWentToTheDealer) {
    Enter(RoomJson(1, 10, Both()));
    // Both stakes are on the sides and none is on the tie, so what lies on gates 1 and 2 after the
    // result can only be the returned halves.
    for (const Json& bet : {Json{{"Id", kMe}, {"Balance", 40000}, {"Amount", 70}, {"Gate", 1}},
                            Json{{"Id", kOther}, {"Balance", 7000}, {"Amount", 1000}, {"Gate", 2}}})
        EchoBet(bet);
    // Codes 5 and 18 are 13 apart and so have the same value, 7 for both sides, and gate 3, the
    // tie, is the only winner.
    Json tie = {{"DragonHand", Hand(5)}, {"TigerHand", Hand(18)}, {"Result", {{"WinGates", {3}}, {"Dragon", 7}, {"Tiger", 7}}},
                {"BetLogs", Json::array({Line(kMe, 70, 1), Line(kOther, 1000, 2)})}};
    Snapshot(RoomJson(3, 10, Both(), tie));
    RunFor(3.2);  // after the losers' flight and the winners' payment
    // Half of 70 is 35; the 5 left after three chips of 10 has no chip of its own.
    EXPECT_EQ(Gate(EGate::Dragon)->VisibleChips(), 3u) << "70 / 2 = 35: three 10s";
    EXPECT_EQ(Gate(EGate::Tiger)->VisibleChips(), 1u) << "1,000 / 2 = 500";
}

TEST_F(DragonTigerTableTest, TheDealerChatsOnlyFromTwelveSecondsOneRoutineAtATime) {
    // Entering during dealing starts no chat, so the first one can only come from a betting
    // snapshot below.
    Enter(RoomJson(2, 5, Both()));
    // The next round (an id of its own) opens its betting.
    const auto next = [](Json room) {
        // The room is a copy, so only the returned Json gets the new id. The four snapshots below
        // share 53002 and belong to one round.
        room["SessionId"] = 53002;
        return room;
    };
    // 11 s is the last value without a chat and 12 s the first with one; the two snapshots differ
    // in nothing else.
    Snapshot(next(RoomJson(1, 11, Both())));
    EXPECT_FALSE(table->DealerChatRunning());
    Snapshot(next(RoomJson(1, 12, Both())));
    EXPECT_EQ(TableToast(), "Bet now");
    // The first dealer line comes about 3 s after the start: not yet at 2.8 s, but there at 3.1 s.
    RunFor(2.8);
    EXPECT_NE(TableToast(), "Dealer one");
    RunFor(0.3);
    EXPECT_EQ(TableToast(), "Dealer one");
    RunFor(5);
    EXPECT_EQ(TableToast(), "Dealer two");
    // Dealing stops a running chat.
    Snapshot(next(RoomJson(1, 20, Both())));
    Snapshot(next(RoomJson(2, 5, Both())));
    EXPECT_FALSE(table->DealerChatRunning());
}

TEST_F(DragonTigerTableTest, BetsReBetsAndDoublesSendOneBetPerGate) {
    // Entering with these lines fills the saved stakes with 500 on gate 1 and 100 on gate 4, which
    // ReBet and BetX2 then work from.
    const Json lines = Json::array({Line(kMe, 500, 1), Line(kMe, 100, 4)});
    Enter(RoomJson(1, 15, Both(), {{"BetLogs", lines}}));
    Settle();
    table->ChooseChip(50);
    Gate(EGate::Tie)->BtnBet()->OnClick().Invoke();
    // Wire() gives the calls since it was last read: the next check doesn't list this bet again.
    EXPECT_EQ(Wire(), (Strings{"Bet(50,3)"}));
    // The 50 on the tie has had no reply yet, so it isn't a saved stake and isn't repeated. The
    // calls come in gate order because MyBetLogs is a map keyed by gate.
    table->ReBet();
    EXPECT_EQ(Wire(), (Strings{"Bet(500,1)", "Bet(100,4)"}));
    EXPECT_FALSE(table->BtnReBet->Interactable());
    // Doubling starts from the saved stakes, 500 and 100, and the re-bet just sent doesn't change
    // them: 1000 and 200, not more.
    table->BetX2();
    EXPECT_EQ(Wire(), (Strings{"Bet(1000,1)", "Bet(200,4)"}));
    // The own bet reply: the stake grows, the seat floats and shows the balance.
    Hub()->Bet(50, 3, [&](const DragonTigerBet& bet) { table->Bet(bet); });
    RunFor(0.2);
    Answer("Bet", Envelope({{"Id", kMe}, {"Balance", 49950}, {"Amount", 50}, {"Gate", 3}}));
    EXPECT_EQ(Gate(EGate::Tie)->PlayerBet, 50);
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "49.950");
    EXPECT_TRUE(table->BtnFinishBet->Interactable());
    // A clear pushed for the local player takes his stakes off.
    PushResult("clearBetting", {{"Id", kMe}, {"Balance", 50000}});
    EXPECT_EQ(Gate(EGate::Tie)->PlayerBet, 0);
    EXPECT_EQ(Gate(EGate::Dragon)->TotalBet, 0);
}

TEST_F(DragonTigerTableTest, TheStackCollapsesAtTheTwentyFirstChip) {
    Enter(RoomJson(1, 15, Both()));
    // Twenty bets of 10 stay twenty separate chips, although 200 could be shown as two chips of
    // 100. Only one more chip makes the stack collapse.
    for (int i = 0; i < 20; ++i)
        Push("playerBet", Json::array({Envelope({{"Id", kOther}, {"Balance", 9000}, {"Amount", 10}, {"Gate", 5}})}), 0);
    RunFor(1);
    EXPECT_EQ(Gate(EGate::DragonOdd)->VisibleChips(), 20u);
    // Taken before the bet that collapses the stack, so the last check can tell reused chips from
    // new ones: the pool may grow by one at most.
    const size_t pool = table->PoolChipObj.Size();
    PushResult("playerBet", {{"Id", kOther}, {"Balance", 9000}, {"Amount", 10}, {"Gate", 5}});
    RunFor(1);
    EXPECT_EQ(Gate(EGate::DragonOdd)->TotalBet, 210);
    EXPECT_EQ(Gate(EGate::DragonOdd)->VisibleChips(), 3u) << "210 as 2 x 100 + 10";
    EXPECT_LE(table->PoolChipObj.Size(), pool + 1) << "the pool reuses hidden chips";
}

TEST_F(DragonTigerTableTest, SeatsJoinOnlyEmptyPlacesAndLeavingIsRegisteredOrWithdrawn) {
    Enter(RoomJson(1, 15, Both()));
    PushResult("joinRoom", Player("1003:7", 4, 100));  // seat 2 is taken
    EXPECT_EQ(Seat(2)->AccountId, kOther);
    // Position 5 less the local player's 2 gives seat 3, which is free. The attempt above aimed at
    // position 4, seat 2, and had to leave its player in place.
    PushResult("joinRoom", Player("1003:7", 5, 100));
    EXPECT_EQ(Seat(3)->AccountId, "1003:7");
    PushResult("playerBet", {{"Id", "9999:7"}, {"Balance", 1}, {"Amount", 100}, {"Gate", 1}});
    EXPECT_EQ(Gate(EGate::Dragon)->TotalBet, 0) << "a bettor without a seat changes nothing";

    // First the leave is registered, then withdrawn, on the same seat, so the second pass also
    // checks that the mark is taken off again. Under code -1 the player stays at the table both
    // times.
    for (bool status : {true, false}) {
        table->ExitRoom(Platform::Json::Read<CasinoResponse<CasinoPlayerLeave>>(
                            Json{{"c", -1}, {"r", {{"Id", kMe}, {"status", status}}}}.dump()).value());
        EXPECT_EQ(ToastText(), status ? "Leaving after the round" : "Staying");
        EXPECT_EQ(Seat(0)->ShowsLeave(), status);
        EXPECT_TRUE(Shown(table->PanelGame));
    }
    // An unknown emoticon shows as a bubble, never as a picture path.
    Push("recieveMessage", Json::array({kOther, "x", "__<emoticon>../../secret"}));
    EXPECT_TRUE(Seat(2)->ChatBubble()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Seat(2)->ChatEmotion()->GetGameObject()->ActiveSelf());
}

TEST_F(DragonTigerTableTest, AnErrorSnapshotKeepsTheRoomAndASnapshotWithoutMeKeepsTheSeats) {
    Enter(RoomJson(1, 15, Both()));
    // The 14 differs from the 15 used on entry, so the check after the error can tell which
    // snapshot was kept.
    Snapshot(RoomJson(1, 14, Both()));
    // An assertion that stops the test, because the pointer-like _roomData is dereferenced a few
    // lines below.
    ASSERT_TRUE(table->_roomData);
    Push("roomData", Json::array({Json{{"c", -5}, {"m", ""}, {"r", nullptr}}}));
    ASSERT_TRUE(table->_roomData) << "the previous snapshot stays";
    EXPECT_EQ(table->_roomData->Session->Timeout, 14);
    // Without the local player: the other keeps his seat, nothing breaks.
    Snapshot(RoomJson(3, 8, Json::array({Player(kOther, 4, 8000)}),
                      {{"Result", {{"WinGates", {1}}}}, {"DragonHand", Hand(1)}, {"TigerHand", Hand(0)}}));
    EXPECT_FALSE(table->MyPlayer);
    EXPECT_EQ(Seat(2)->AccountId, kOther);
    EXPECT_EQ(Seat(2)->TxtBalance()->GetText(), "8.000");
    // Lets the result routine run on with no local player; it must get through its steps without
    // one.
    RunFor(6);
}

TEST_F(DragonTigerTableTest, TheEventBarFollowsSnapshotsAndTheEventPayoutWaitsByTimeLeft) {
    // The better-luck line of an event without a prize is a phrase: an English player reads it so.
    auto* phrases = Platform::GameObject::Create("Localization")->AddComponent<VerrinLocalization>();
    // The texts are stored under the manager's own key, so the seat can only show them if it looks
    // up that phrase.
    phrases->AddTranslation("English", DragonTigerPlayerManager::NoPrizeKey)->Text = "Better luck next time";
    phrases->AddTranslation("Vietnamese", DragonTigerPlayerManager::NoPrizeKey)->Text = "Chúc bạn may mắn lần sau";
    phrases->SetLanguage("English");
    // RevenuePercent is given in whole percent and the bar fills in fractions: 40 becomes 0.40,
    // and 92 further down becomes 0.92. The second that follows gives the bar time to get there.
    Enter(RoomJson(1, 15, Both(), Json::object(), 40));
    RunFor(1);
    EXPECT_NEAR(table->ProgessImage->FillAmount(), 0.40f, 0.011);
    EXPECT_TRUE(Shown(table->PanelEvent));
    Snapshot(RoomJson(1, 14, Both(), Json::object(), 92));
    RunFor(1);
    EXPECT_NEAR(table->ProgessImage->FillAmount(), 0.92f, 0.011);
    EXPECT_TRUE(table->ProgessImage->GetGameObject()->GetChild(1)->ActiveSelf());
    // A prize line with the value 0 still belongs to the local player; his seat then shows the
    // phrase in place of an amount.
    Json result = {{"Result", {{"WinGates", {1}}}}, {"DragonHand", Hand(1)}, {"TigerHand", Hand(0)},
                   {"EventPrizes", Json::array({{{"AccountId", kMe}, {"PrizeValue", 0}}})}};
    // With 8 s left the popup waits 5 s. It is still hidden after 4.5 s and shown after 5.5 s.
    Snapshot(RoomJson(3, 8, Both(), result, 92));
    RunFor(4.5);
    EXPECT_FALSE(Shown(table->PopupEvent)) << "5 s with 8 s left";
    RunFor(1);
    EXPECT_TRUE(Shown(table->PopupEvent));
    RunFor(5);
    EXPECT_EQ(Seat(0)->TxtEventPrize()->GetText(), "Better luck next time");
}

TEST_F(DragonTigerTableTest, TheGatesNamesFollowThePlayersLanguage) {
    // The names are our phrases, kept current when the player switches language.
    Enter(RoomJson(1, 15, Both()));
    // The component is added after the table has been entered, so the names have to change on
    // gates that are already built.
    auto* phrases = Platform::GameObject::Create("Localization")->AddComponent<VerrinLocalization>();
    // Only the first entry spells out std::tuple; the braces after it take their type from that
    // one.
    for (const auto& [key, english, vietnamese] : {std::tuple{"dtgate1", "Dragon", "Rồng"}, {"dtgate3", "Tie", "Hòa"},
                                                   {"dtgate7", "Tiger odd", "Hổ lẻ"}}) {
        phrases->AddTranslation("English", key)->Text = english;
        phrases->AddTranslation("Vietnamese", key)->Text = vietnamese;
    }
    // A gate without a TxtName child gives "(no name)", so a missing label fails the comparison
    // instead of dereferencing null.
    auto name = [&](EGate g) {
        auto* text = Gate(g)->GetGameObject()->Find("TxtName");
        return text ? text->GetComponent<Platform::Text>()->GetText() : std::string("(no name)");
    };
    phrases->SetLanguage("English");
    EXPECT_EQ(name(EGate::Dragon), "DRAGON");
    EXPECT_EQ(name(EGate::TigerOdd), "TIGER ODD");
    phrases->SetLanguage("Vietnamese");
    // The gate names are the phrases in capitals, accented letters included. The label over the
    // card, checked below, keeps the phrase as written.
    EXPECT_EQ(name(EGate::Dragon), "RỒNG");
    EXPECT_EQ(name(EGate::Tie), "HÒA");
    EXPECT_EQ(name(EGate::TigerOdd), "HỔ LẺ");
    EXPECT_EQ(table->TxtRong->GetText(), "Rồng");  // the label over the Dragon's card
    phrases->SetLanguage("English");
    EXPECT_EQ(name(EGate::Tie), "TIE");
    EXPECT_EQ(table->TxtRong->GetText(), "Dragon");
}

}  // namespace
