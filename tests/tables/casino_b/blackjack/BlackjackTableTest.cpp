// The Blackjack table as its scene lays it out, driven through its hub on the in-memory peer and
// the manual clock: the phases on pushed snapshots and on entry, the turn and the action buttons,
// the rebuild of a running round, bets and clears, the dealer chat, every action record on the
// boxes, totals and chip columns, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/VerrinLocalization.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_b/common/CasinoTableFixture.h"
#include "tables/casino_b/blackjack/BlackjackManager.h"
#include "tables/casino_b/blackjack/BlackjackScene.h"

namespace {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Platform::Testing::CasinoTableJson::Envelope;

// The id that marks the local player in the snapshots, pushes and replies. The expectations on
// seat 0 hold because the table finds this id among the room's players and turns the seating round
// so that he sits there.
constexpr const char* kMe = "1001:7";
constexpr const char* kOther = "1002:7";

// `position` is the server's place number, not the seat on screen. With the local player at
// position 2 the tests expect position 3 in seat 1, 4 in seat 2 and 0 in seat 3, which fits
// (position - 2) modulo 5.
Json Player(const std::string& id, int32_t position, int64_t balance) {
    return {{"AccountId", id}, {"Nickname", "N" + id}, {"AvatarId", "1"}, {"Position", position}, {"Balance", balance},
            {"Confirmed", false}};
}
// `BestSum` is taken from the last total, so {7, 17} gives 17, and an empty list gives 0 because
// `back()` on it would be invalid. `index` has to match the hand's place in the box, since records
// and prizes name hands by it.
Json Hand(Json cards, Json sum, int status = 0, Json logs = Json::array(), int index = 0) {
    return {{"Index", index}, {"Cards", cards}, {"Sum", sum}, {"BestSum", sum.empty() ? 0 : sum.back().get<int>()},
            {"Status", status}, {"BettingLogs", logs}};
}
// One stake line of a hand. A hand may carry several and the box adds them up: lines of 1,000 and
// 200 read as 1,200. `BoxJson` takes the same shape for its insurance.
Json Log(const std::string& id, int64_t amount) { return {{"AccountId", id}, {"Amount", amount}}; }
// The "Insurance" key is left out when none is given, so such a box reads as a record without the
// field, not as one holding an explicit null.
Json BoxJson(int position, const std::string& owner, Json hands, Json insurance = nullptr) {
    Json box = {{"Position", position}, {"Owner", owner}, {"Hands", hands}};
    if (!insurance.is_null()) box["Insurance"] = insurance;
    return box;
}
// Offers `actions` to one hand. The numbers are those the buttons send back in "Request": 2 stand,
// 3 hit, 4 double, 5 split and 7 insurance.
Json Role(const std::string& id, int position, int hand, Json actions) {
    return {{"AccountId", id}, {"Position", position}, {"Hand", hand}, {"Actions", actions}};
}
// A whole room record. `session` is taken by value and its "Phrase" and "Timeout" are written
// last, so they replace the same keys in the argument. Snapshots with the same `round` belong to
// one round, so a test that moves on to new betting must pass another id.
Json RoomJson(int phrase, int timeout, Json players, Json session = Json::object(), int64_t round = 45001) {
    session["Phrase"] = phrase;
    session["Timeout"] = timeout;
    return {{"Id", 5}, {"Value", 1000}, {"Currency", 1}, {"SessionId", round}, {"Deck", 260}, {"EventEnabled", false},
            {"RevenuePercent", 0}, {"Players", players}, {"Session", session}};
}
// The next round's betting phase (each round has an id of its own).
Json NextRound(int timeout, Json players) { return RoomJson(1, timeout, std::move(players), Json::object(), 45002); }
// The local player at server position 2, the other at 4 (seat 2).
Json Both(int64_t myBalance = 50000) { return Json::array({Player(kMe, 2, myBalance), Player(kOther, 4, 9000)}); }
// A "playerAction" record, which also serves as the reply to "Request". `hand` is the hand as it
// stands after the action, and "Splittedhand" is the key the table reads for the second hand of a
// split, present only when one is given.
Json Action(const std::string& id, int action, int position, Json hand, Json split = nullptr) {
    Json a = {{"AccountId", id}, {"Action", action}, {"Position", position}, {"Hand", hand}};
    if (!split.is_null()) a["Splittedhand"] = split;
    return a;
}

// Opens the Blackjack scene for each test and adds helpers over the hub's pushes. A test usually
// enters a room with `Enter`, moves it with `Snapshot` or `PushResult`, lets the manual clock run,
// and then reads boxes, card views and seats. Nothing moves between two clock calls, so the times
// in the tests add up exactly.
class BlackjackTableTest : public Platform::Testing::CasinoTableFixture<BlackjackManager, BlackjackHub> {
protected:
    void SetUp() override {
        auto config = PublicConfig();
        // The dealer chat test expects "Min 10 ZUL" and "Max 1.000 ZUL", the two ends of this
        // list, so a change here has to be carried over there.
        config->CasinoVipConfig = RoomChips({10, 50, 100, 500, 1000});
        config->DomainConfig->BlackjackHubUrl = "http://tables.test/blackjack/hub";
        config->ListRoomVip.emplace();
        (*config->ListRoomVip)[45] = std::vector<RoomConfig>{{1000, false}};
        // The config is complete before this call, which builds the scene against it. The phrases
        // are given short test texts, and the toast expectations compare with these and not with
        // real translations.
        OpenTable(config,
                  {{"ca157", "Bet now"}, {"ca160", "Insurance?"}, {"ca158", "Your turn"}, {"ca159", "Dealer plays"},
                   {"me18", "Result"}, {"ca150", "Min"}, {"ca148", "Max"}, {"ca221", "Bust"}, {"ca81", "Room"},
                   {"ca95", "Round"}, {"tb112", "Gold room"}, {"tb113", "Coin room"}},
                  EGame::Blackjack, &GameManager::BlackjackHub, BlackjackScene::Build);
    }
    // Pushes a full room state and then runs the clock for `seconds`, which counts towards the
    // times a test measures afterwards. A `code` other than 0 makes it an error reply, as the test
    // of bad snapshots does with -1.
    void Snapshot(const Json& room, double seconds = 0.1, int64_t code = 0) {
        Push("roomData", Json::array({Envelope(room, code)}), seconds);
    }
    // For pushes whose record comes wrapped in an envelope, such as "playerAction", "playerBet" or
    // "leaveRoom". "updateHand" and "updatePrizes" carry their data bare, so tests send those
    // through `Push` directly.
    void PushResult(const std::string& target, const Json& r, double seconds = 0.1) {
        Push(target, Json::array({Envelope(r)}), seconds);
    }
    // `i` is the seat on screen, with 0 for the local player, and not the server position that the
    // JSON helpers take.
    BlackjackGateManager* Box(size_t i) const { return Seat(i)->Gate(); }
    // `hand` is the index of the hand within the box. A box has four views, 0 to 3, so a fifth
    // hand has none to ask for.
    BlackjackGateCardElement* View(size_t seat, int hand) const { return Box(seat)->View(hand); }
    static bool On(const Platform::Handle<Platform::Button>& b) { return b->Interactable(); }
    // A betting round entered with the local box holding `stake` (one line).
    void EnterWithMyStake(int64_t stake, int phrase = 4) {
        // The single hand carries the whole stake in one line, so the box's amount after entering
        // equals `stake`. No roles are sent, so no seat is given the turn.
        Json boxes = Json::array({BoxJson(2, kMe, Json::array({Hand({8, 21}, {18}, 0, Json::array({Log(kMe, stake)}))}))});
        Enter(RoomJson(phrase, 10, Both(), {{"Boxes", boxes}}));
    }

    // Shown pooled chips standing on `spot` (a stream's chips wait on their target until it ends).
    int ChipsAt(Platform::GameObject* spot) const {
        // Hidden chips of the pool are skipped, and `rfind` with position 0 tests that the name
        // begins with "ChipObj". A chip counts when it lies less than 1 unit from the spot, so one
        // in mid-flight is left out unless it is just passing there.
        int count = 0;
        const Platform::Vector3 at = spot->GetTransform()->Position();
        for (auto* chip : table->PanelGame->GetComponentsInChildren<Platform::Image>(false))
            if (chip->GetGameObject()->Name().rfind("ChipObj", 0) == 0 && (chip->GetTransform()->Position() - at).Magnitude() < 1)
                ++count;
        return count;
    }
    // Counts shown flying chips wherever they are. The reset test relies on this, because chips
    // stopped halfway stand on no spot that `ChipsAt` could be asked about.
    int ChipsShown() const {
        int count = 0;
        for (auto* chip : table->PanelGame->GetComponentsInChildren<Platform::Image>(false))
            if (chip->GetGameObject()->Name().rfind("ChipObj", 0) == 0) ++count;
        return count;
    }
    // The local box (seat 0) and the other player's (seat 2) holding `myStake` and `otherStake`,
    // in the dealer's turn, balances 50,000 and 9,000.
    void EnterDealerTurn(int64_t myStake, int64_t otherStake) {
        Json boxes = Json::array({BoxJson(2, kMe, Json::array({Hand({8, 21}, {18}, 0, Json::array({Log(kMe, myStake)}))}))});
        // An `otherStake` of 0 leaves the other player's box out of the snapshot altogether,
        // though he still sits in seat 2.
        if (otherStake)
            boxes.push_back(BoxJson(4, kOther, Json::array({Hand({1, 2}, {7}, 0, Json::array({Log(kOther, otherStake)}))})));
        // Passes the fixture's `round` so that the result sent later by `PushResultPhase` belongs
        // to the round entered here.
        Enter(RoomJson(5, 10, Both(), {{"Boxes", boxes}, {"DealerHand", Hand({12, 5}, {8, 18})}}, round));
        // Lets the cards of the entered hands reach their places, so that card views read
        // afterwards are settled. Hiding the toast next keeps the phase's own message out of later
        // toast checks.
        RunFor(0.7);
        table->FlashMessage->Hide();
        // Kept for `PushResultPhase`, which has to list the same boxes again. Calling that helper
        // without this one first would push a result over no boxes.
        boxes_ = boxes;
    }
    // A pushed result with `prizes` over the entered boxes; the room then lists the local balance
    // 51,000.
    void PushResultPhase(Json prizes, Json eventPrizes = Json::array(), double seconds = 0.02) {
        // The default 0.02 s hardly moves the clock, so the waits a test adds afterwards can be
        // read as time since the result. The balance of 51,000 differs from the 50,000 entered,
        // which shows whether the snapshot's figure or a computed one ends up on the seat.
        Snapshot(RoomJson(6, 8, Both(51000), {{"Boxes", boxes_}, {"Prizes", prizes}, {"EventPrizes", eventPrizes}}, round), seconds);
    }
    Json boxes_ = Json::array();
    // The round EnterDealerTurn and PushResultPhase play (each round has an id of its own).
    int64_t round = 45001;
    // A plain pointer into the scene, valid only while the table exists.
    Platform::GameObject* DealerSpot() const { return table->Dealer.Get(); }
};

// `hand` is the index of the paid hand. The tests send type 0 for ordinary results, type 3 beside
// it for the insured case, and types 1 and 2 for early payouts.
Json Prize(const std::string& id, int64_t total, int type = 0, int hand = 0) {
    return {{"AccountId", id}, {"TotalPrize", total}, {"Type", type}, {"Hand", hand}};
}

// ---- phases ----

TEST_F(BlackjackTableTest, EachPhaseShowsItsCountdownToastBetsAndButtonsOnAPushAndOnEntry) {
    // What one phase must look like. An empty `toast` means that the phase shows no message at
    // all, as in phase 2.
    struct Case {
        int phrase;
        bool countdown;
        const char* toast;
        bool boxTakesBets, betPanel;
    };
    const Case cases[] = {{1, true, "Bet now", true, true},      {2, false, "", false, false},
                          {3, true, "Insurance?", false, false}, {4, false, "Your turn", false, false},
                          {5, true, "Dealer plays", false, false}, {6, false, "Result", false, false}};
    // The same roles go into all six phases. Hit and stand are therefore on offer even in betting
    // or at the result, and the action panel showing in phase 4 alone proves that the phase
    // decides.
    const Json roles = Json::array({Role(kMe, 2, 0, {3, 2})});
    for (bool pushed : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.phrase) + (pushed ? " pushed" : " on entry"));
            const Json room = RoomJson(c.phrase, 10, Both(), {{"Roles", roles}, {"DealerHand", Hand({12, 5}, {8, 18})}});
            // The toast object may not exist yet on the first pass, hence the check. Without
            // hiding it, a phase that shows no toast would still read the message of the case
            // before.
            if (table->FlashMessage) table->FlashMessage->Hide();
            if (pushed) {
                // Phase 0 is none of the cases, so each pushed phase is a real change from the one
                // before it.
                Enter(RoomJson(0, 0, Both()));
                Snapshot(room);
            } else {
                Enter(room);
            }
            EXPECT_EQ(table->Timer->GetGameObject()->ActiveSelf(), c.countdown);
            EXPECT_EQ(TableToast(), c.toast);
            EXPECT_EQ(Box(0)->BtnBet()->Interactable(), c.boxTakesBets);
            EXPECT_EQ(Shown(table->PanelButtonBet), c.betPanel);
            EXPECT_EQ(Shown(table->PanelButtonAction), c.phrase == 4) << "the local player's turn";
        }
    // The last case entered was phase 6 with its "Result" toast, so 3.1 s later that message must
    // be gone.
    RunFor(3.1);
    EXPECT_EQ(TableToast(), "") << "phase toasts last 3 s";
}

TEST_F(BlackjackTableTest, TheTurnShowsTimerAndArrowOnTheActingSeatAndTheOfferedButtonsOnlyToTheLocalPlayer) {
    const Json boxes = Json::array({BoxJson(2, kMe, Json::array({Hand({8, 21}, {18})})), BoxJson(4, kOther, Json::array({Hand({1, 2}, {7})}))});
    // Entering in phase 3 makes the first push a change into the turn phase. The second push below
    // stays in phase 4 and changes nothing but the role, so both ways of getting a turn are
    // covered.
    Enter(RoomJson(3, 10, Both(), {{"Boxes", boxes}}));
    Snapshot(RoomJson(4, 15, Both(), {{"Boxes", boxes}, {"Roles", Json::array({Role(kOther, 4, 0, {3, 2})})}}));
    EXPECT_TRUE(Seat(2)->TurnTimer()->IsRunning());
    EXPECT_FALSE(Seat(0)->TurnTimer()->IsRunning());
    EXPECT_TRUE(View(2, 0)->ShowsArrow());
    EXPECT_FALSE(Shown(table->PanelButtonAction)) << "another player's turn";
    // The timer and the arrow show with the snapshot, the border later. With the snapshot's own
    // 0.1 s this reads at 0.7 s, past the border's delay.
    RunFor(0.6);
    EXPECT_TRUE(View(2, 0)->ShowsBorder()) << "the border after 0.5 s";

    Snapshot(RoomJson(4, 15, Both(), {{"Boxes", boxes}, {"Roles", Json::array({Role(kMe, 2, 0, {3, 2, 5})})}}));
    EXPECT_FALSE(Seat(2)->TurnTimer()->IsRunning()) << "every snapshot hides the turn timers first";
    EXPECT_TRUE(Seat(0)->TurnTimer()->IsRunning());
    EXPECT_FALSE(View(2, 0)->ShowsArrow());
    EXPECT_TRUE(View(0, 0)->ShowsArrow());
    EXPECT_TRUE(Shown(table->PanelButtonAction));
    // The buttons follow the offered actions {3, 2, 5}. Double is missing from the text because 4
    // was not among them.
    EXPECT_EQ(table->Describe(), "Blackjack room 5 player actions buttons [hit,stand,split]");
    table->BtnHit->OnClick().Invoke();
    // The panel closes on the tap itself, before any reply has come, so a second tap cannot send
    // another request for the same turn.
    EXPECT_FALSE(Shown(table->PanelButtonAction));
    EXPECT_EQ(Wire(), (Strings{"Request(3,false)"}));
}

TEST_F(BlackjackTableTest, TheInsurancePhaseOpensTheOfferedPopupAndLaterTakesTheStakesToTheDealer) {
    const Json boxes = Json::array({BoxJson(2, kMe, Json::array({Hand({8, 21}, {18}, 0, Json::array({Log(kMe, 1000)}))}))});
    Enter(RoomJson(2, 3, Both(), {{"Boxes", boxes}}));
    // Action 7 alone opens the insurance popup. The even money popup has to stay closed, since the
    // two share this phase.
    Snapshot(RoomJson(3, 5, Both(), {{"Boxes", boxes}, {"Roles", Json::array({Role(kMe, 2, 0, {7})})}}));
    EXPECT_TRUE(Box(0)->ShowsInsurancePopup());
    EXPECT_FALSE(Box(0)->ShowsEvenMoneyPopup());
    Box(0)->CallInsurrance();
    EXPECT_FALSE(Box(0)->ShowsInsurancePopup());
    RunFor(0.1);
    // Insurance is sent with `true` as its second argument, while hit, split and double go out
    // with `false`.
    EXPECT_EQ(peer->Calls(), (Strings{"Request(7,true)"}));
    // The record comes back as the reply and as the push: it is applied once.
    const Json record = Action(kMe, 7, 2, Hand({8, 21}, {18}));
    Answer("Request", Envelope(record));
    PushResult("playerAction", record, 1.2);
    // Half of the 1,000 staked is 500, which takes the balance from 50,000 to 49,500. Were the
    // reply and the push both applied, the box would hold 1,000 and the seat would show 49.000.
    EXPECT_EQ(Box(0)->AmountInsurance, 500) << "half the stake, once";
    EXPECT_EQ(Seat(0)->FloatingTexts(), (Strings{"-500"}));
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "49.500");
    EXPECT_EQ(Box(0)->ChipInsurance()->Describe(), "5x100");
    RunFor(4);  // the phase's 5 s are over
    EXPECT_EQ(Box(0)->AmountInsurance, 0);
    EXPECT_FALSE(Box(0)->ChipInsurance()->GetGameObject()->ActiveSelf());
}

// ---- entering a running round ----

TEST_F(BlackjackTableTest, EnteringARunningRoundRebuildsStakesHandsAndTheDealer) {
    // The expected box after entering in `phrase`. The lines add up to 1,000 + 200 + 500 = 1,700
    // at dealing, and to 1,200 in phases 3 and 4, where the blackjack hand no longer counts.
    // `insurance` says whether the 600 of insurance is still on the box.
    struct Case {
        int phrase;
        int64_t stake;
        bool insurance;
    };
    // Hands: 1,000 + 200 on a plain hand, 500 on a blackjack hand (left out once dealing is over).
    for (const Case& c : {Case{2, 1700, true}, Case{3, 1200, true}, Case{4, 1200, false}}) {
        SCOPED_TRACE(c.phrase);
        const Json hands = Json::array({Hand({8, 21}, {7, 17}, 0, Json::array({Log(kMe, 1000), Log(kMe, 200)})),
                                        Hand({12, 9}, {21}, 6, Json::array({Log(kMe, 500)}), 1)});
        // The box at position 0 belongs to an account that is not among the room's players. Its
        // cards must be drawn all the same, so boxes are rebuilt from the session and not from the
        // seated players.
        const Json boxes = Json::array({BoxJson(2, kMe, hands, Log(kMe, 600)), BoxJson(0, "1003:7", Json::array({Hand({3, 60}, {5})}))});
        // The record has no "Sum" key at all, and -1 stands for the face-down card. Both have to
        // be read without giving up the rest of the snapshot.
        const Json dealer = {{"Cards", {12, -1}}, {"Status", 0}};
        Enter(RoomJson(c.phrase, 10, Both(), {{"Boxes", boxes}, {"DealerHand", dealer}}));
        EXPECT_EQ(Box(0)->Amount, c.stake);
        EXPECT_EQ(Box(0)->AmountInsurance, c.insurance ? 600 : 0);
        // `MyBetLogs` is the stake that re-bet and double work from later. It is taken when the
        // room is entered in phase 2; someone who enters later in the round has 0 there and
        // nothing to repeat.
        EXPECT_EQ(table->MyBetLogs, c.phrase == 2 ? 1700 : 0) << "saved at dealing only";
        RunFor(0.7);
        EXPECT_EQ(View(0, 0)->Describe(), "hand [8,21] total 7/17");
        EXPECT_EQ(View(0, 1)->Describe(), "hand [12,9] blackjack");
        EXPECT_EQ(View(3, 0)->Describe(), "hand [3,back] total 5") << "position 0 sits in seat 3; card 60 shows the back";
        EXPECT_EQ(table->DealerCard->Describe(), "hand [12,back]") << "a dealer without totals shows none";
    }
}

TEST_F(BlackjackTableTest, EnteringWithoutTheLocalPlayerOrWithAFifthHandStillShowsTheRest) {
    const Json five = Json::array();
    Json hands = Json::array();
    // Five hands of 100 each, one more than the box has views. The amount must still come to 500,
    // so the sum over the lines may not stop at the last view.
    for (int k = 0; k < 5; ++k) hands.push_back(Hand({k, k + 13}, {10}, 0, Json::array({Log(kOther, 100)}), k));
    const Json boxes = Json::array({BoxJson(4, kOther, hands)});
    // With no local player in the room the seats are not turned, so server position 4 stays seat 4
    // here, while in the tests with `Both` it is seat 2.
    Enter(RoomJson(4, 10, Json::array({Player(kOther, 4, 9000)}), {{"Boxes", boxes}, {"DealerHand", {{"Cards", {7}}, {"Sum", Json::array()}}}}));
    EXPECT_EQ(Box(4)->Amount, 500) << "the stake counts every hand";
    RunFor(0.7);
    EXPECT_EQ(View(4, 3)->Describe(), "hand [3,16] total 10") << "four views; the fifth hand is not drawn";
    EXPECT_EQ(table->DealerCard->Describe(), "hand [7]") << "an empty total is 0";
}

TEST_F(BlackjackTableTest, APushedDealingDealsEachBoxInTheDealersOrderThenTheDealer) {
    // Seats: position 3 is seat 1, position 0 seat 3; seat 2 (position 4) and seat 0 have no box.
    const Json players = Json::array({Player(kMe, 2, 5000), Player(kOther, 4, 9000), Player("1003:7", 3, 1), Player("1004:7", 0, 1)});
    Enter(RoomJson(1, 5, players));
    // Position 0 (seat 3) is listed before position 3 (seat 1), so the order checked below must
    // come from the seats and not from the order of the list.
    const Json boxes = Json::array({BoxJson(0, "1004:7", Json::array({Hand({1, 2}, {7})})),
                                    BoxJson(3, "1003:7", Json::array({Hand({12, 25}, {11, 21}, 6), Hand({4}, {6}, 0, Json::array(), 1)}))});
    Snapshot(RoomJson(2, 5, players, {{"Boxes", boxes}, {"DealerHand", Hand({30, -1}, {10})}}), 0.05);
    EXPECT_TRUE(View(1, 0)->IsShow) << "seat 1 comes first in the dealer's order";
    EXPECT_FALSE(View(3, 0)->IsShow);
    // This brings the clock to 0.35 s after the push, just past the 0.3 s step from the first
    // dealt box to the next.
    RunFor(0.3);
    EXPECT_TRUE(View(3, 0)->IsShow) << "0.3 s later; the seats without a box cost nothing";
    EXPECT_FALSE(View(1, 1)->IsShow) << "only the first hand is dealt";
    // Now at 0.8 s, with both boxes started and the dealer still waiting. The next check is at
    // 0.95 s, which fits two box steps and one more wait of 0.3 s each, 0.9 s in all.
    RunFor(0.45);
    EXPECT_FALSE(table->DealerCard->IsShow);
    RunFor(0.15);
    EXPECT_TRUE(table->DealerCard->IsShow) << "0.3 s after the last box";
    RunFor(2.2);
    EXPECT_EQ(View(1, 0)->Describe(), "hand [12,25] total 21 blackjack");
    EXPECT_EQ(View(3, 0)->Describe(), "hand [1,2] total 7");
    // The wire did send a dealer total of 10. Showing it would give away a sum while a card is
    // still face down, so the view holds it back.
    EXPECT_EQ(table->DealerCard->Describe(), "hand [30,back]") << "no dealer total while the hole card is down";

    // The next betting phase clears the table at the next frame.
    Snapshot(NextRound(5, players), 0.05);
    EXPECT_EQ(View(1, 0)->Describe(), "hand []");
    EXPECT_EQ(table->DealerCard->Describe(), "hand []");
    EXPECT_EQ(Box(1)->Status(), "Idle");
}

TEST_F(BlackjackTableTest, ADealOfMoreCardsThanSlotsDrawsTheSlotsItHasAndUnknownCodesShowTheBack) {
    Enter(RoomJson(1, 5, Both()));
    // Eight cards for a hand with six slots: 0 to 4 and the unknown 60 fill them, and the last
    // two, 6 and 7, are dropped instead of being written past the end.
    const Json boxes = Json::array({BoxJson(2, kMe, Json::array({Hand({0, 1, 2, 3, 4, 60, 6, 7}, {30})}))});
    Snapshot(RoomJson(2, 5, Both(), {{"Boxes", boxes}, {"DealerHand", Hand({12, -1, 5, 6, 7, 8, 9, 10, 11, 13}, {10})}}), 0.05);
    // Long enough for both oversized hands to be dealt out, so a write beyond the slots would have
    // happened by the time of the checks.
    RunFor(12);
    EXPECT_EQ(View(0, 0)->Describe(), "hand [0,1,2,3,4,back] total Bust grey") << "six slots";
    EXPECT_EQ(table->DealerCard->Describe(), "hand [12,back,5,6,7,8,9,10]") << "eight slots";
}

TEST_F(BlackjackTableTest, TheDealerShowsItsHandAndBadSnapshotsChangeNothing) {
    EnterWithMyStake(1000);
    // A dealer hand of one card has no hole card to turn.
    Snapshot(RoomJson(5, 5, Both(), {{"DealerHand", {{"Cards", {7}}, {"Sum", Json::array()}}}}), 0.7);
    EXPECT_EQ(table->DealerCard->Describe(), "hand []");
    // Three cards arrive at once on a view that shows none. Just the last one is dealt, so the
    // text lists a single card, while the total is still that of the full hand.
    Snapshot(RoomJson(5, 5, Both(), {{"DealerHand", {{"Cards", {7, 9, 60}}, {"Sum", {30}}, {"Status", 1}}}}), 1.3);
    EXPECT_EQ(table->DealerCard->Describe(), "hand [back] total Bust grey") << "the newest card flies in; 60 shows the back";
    // An error snapshot and a snapshot without the local player leave his box alone.
    Snapshot(RoomJson(1, 5, Both()), 0.1, -1);
    // This room is in the result phase but does not list the local player. His seat must keep its
    // id, since a missing entry in a snapshot is not a removal; that comes as "leaveRoom".
    Snapshot(RoomJson(6, 5, Json::array({Player(kOther, 4, 9000)})), 0.1);
    EXPECT_EQ(Seat(0)->AccountId, kMe);
    EXPECT_EQ(Box(2)->Amount, 0) << "the other seat keeps its place";
}

TEST_F(BlackjackTableTest, TheDealersHandGrowsAsItArrivesAndTakesTheTurn) {
    EnterWithMyStake(1000);
    Snapshot(RoomJson(4, 10, Both(), {{"Roles", Json::array({Role(kMe, 2, 0, {2})})}}));
    // The envelope puts the cards one level too deep for "updateHand", so no cards are found. The
    // push must pass without disturbing the turn or the proper one that follows.
    PushResult("updateHand", Json::object(), 0);  // not a wrapped record: read as an empty hand
    Push("updateHand", Json::array({{{"Cards", {12, 22}}, {"Sum", {11, 21}}, {"Status", 6}}}), 0.7);
    // The local player had the turn from the snapshot above. The dealer's hand takes it over by
    // itself, without a snapshot of phase 5.
    EXPECT_FALSE(Seat(0)->TurnTimer()->IsRunning());
    EXPECT_FALSE(View(0, 0)->ShowsArrow());
    EXPECT_EQ(table->DealerCard->Describe(), "hand [22] total 21 blackjack turn") << "the hole card turned in place";
}

TEST_F(BlackjackTableTest, EnteringAResultShowsEachSeatsOutcomeAtOnceThenTheEventPrize) {
    // Stakes 1,000 each; payouts: the local player 2,500, seat 2 (position 4) 1,000, seat 3
    // (position 0) 400; seat 1 (position 3) none.
    Json players = Json::array({Player(kMe, 2, 51500), Player(kOther, 4, 9000), Player("1003:7", 0, 700), Player("1004:7", 3, 5)});
    Json boxes = Json::array();
    for (auto [pos, id] : {std::pair{2, kMe}, {4, kOther}, {0, "1003:7"}, {3, "1004:7"}})
        boxes.push_back(BoxJson(pos, id, Json::array({Hand({1, 2}, {7}, 0, Json::array({Log(id, 1000)}))})));
    // Prizes of one account are added up before they are compared with its stake. The local 2,000
    // + 500 = 2,500 is above 1,000 and a win, 1,000 equals the stake and is a push, and 400 is
    // below it and a loss.
    auto prize = [](const std::string& id, int64_t amount) { return Json{{"AccountId", id}, {"TotalPrize", amount}, {"Hand", 0}}; };
    Json session = {{"Boxes", boxes},
                    {"Prizes", Json::array({prize(kMe, 2000), prize(kMe, 500), prize(kOther, 1000), prize("1003:7", 400)})},
                    {"EventPrizes", Json::array({{{"AccountId", kMe}, {"PrizeValue", 1500000}}})}};
    Enter(RoomJson(6, 8, players, session));
    EXPECT_EQ(Box(0)->Status(), "Thang");
    // The balance is the one listed in the room. The server has already paid the prizes into it,
    // so adding 2,500 here would count them twice.
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "51.500");
    EXPECT_TRUE(Seat(0)->ShowsWin());
    EXPECT_EQ(Box(2)->Status(), "Hoa");
    EXPECT_EQ(Box(3)->Status(), "Thua");
    EXPECT_EQ(Seat(3)->TxtBalance()->GetText(), "700");
    // This differs from a pushed result, where an unpaid box loses its stake after the last seat.
    // On entry the stake stays until the next betting phase clears it.
    EXPECT_EQ(Box(1)->Amount, 1000) << "a box without a prize keeps its stake";
    for (size_t seat : {0u, 2u, 3u}) EXPECT_EQ(Box(seat)->Amount, 0);
    EXPECT_FALSE(View(1, 0)->IsGreyed()) << "no greying on entry";
    EXPECT_TRUE(Shown(table->PopupEvent)) << "the event popup at once on entry";
    RunFor(0.9);
    EXPECT_FALSE(Shown(Platform::Handle<Platform::GameObject>(Seat(0)->EventCorner())));
    RunFor(0.2);
    EXPECT_TRUE(Shown(Platform::Handle<Platform::GameObject>(Seat(0)->EventCorner()))) << "the winners 1 s later";
    RunFor(5);
    EXPECT_EQ(Seat(0)->TxtEventPrize()->GetText(), "+1.500.000");
    // The next betting phase hides the popup and clears the boxes.
    Snapshot(NextRound(5, players));
    EXPECT_FALSE(Shown(table->PopupEvent));
    EXPECT_EQ(Box(1)->Amount, 0);
}

TEST_F(BlackjackTableTest, APushedResultWithoutPrizesLosesEveryStakedBoxAndClearingWhileChipsFlyHidesThem) {
    EnterWithMyStake(1000);
    // The result carries neither boxes nor prizes, so the loss is judged from the stake the box
    // already holds from entering.
    Snapshot(RoomJson(6, 8, Both()), 0.05);
    EXPECT_EQ(Box(0)->Amount, 0);
    EXPECT_EQ(Box(0)->Status(), "Thua");
    EXPECT_TRUE(View(0, 0)->IsGreyed());
    EXPECT_FALSE(table->PoolChipObj.Size() == 0) << "the stake flies to the dealer";
    // The new round comes 0.05 s into the flight, with the chips still on their way. Without the
    // reset they would go on to the dealer across the new round.
    Snapshot(NextRound(15, Both()), 0.05);
    size_t shown = 0;
    for (auto* chip : table->PanelGame->GetComponentsInChildren<Platform::Image>(false))
        if (chip->GetGameObject()->Name().rfind("ChipObj", 0) == 0) ++shown;
    EXPECT_EQ(shown, 0u) << "the reset hides chips still in the air";
    // Lets the old flight's time run out after the reset. Its end must not write anything to a box
    // that already belongs to the new round.
    RunFor(1);
    EXPECT_EQ(Box(0)->Amount, 0) << "the flight ends quietly";
}

// ---- results and payouts ----

TEST_F(BlackjackTableTest, APushedResultShowsEachCaseWithItsFlightsStatusFloatAndBalance) {
    // `fromDealer`, `toSeat` and `toDealer` say where chips stand at 0.7 s: a win first brings
    // them to the box, a push sends them to the seat, and a part return splits them between seat
    // and dealer. The insured case pays 1,500 in all, yet shows no status and no float because of
    // its type 3 prize.
    struct Case {
        const char* name;
        Json prizes;
        bool fromDealer, toSeat, toDealer;
        const char* status;
        Strings floats;
    };
    // Stake 1,000. A stream's chips wait on its target until it ends (about 0.8 s), so at 0.7 s
    // the targets of the streams started with the result hold chips and their sources none.
    const Case cases[] = {
        {"insured", Json::array({Prize(kMe, 500), Prize(kMe, 1000, 3)}), false, true, false, "Idle", {}},
        {"win above the stake", Json::array({Prize(kMe, 2000)}), true, false, false, "Thang", {"+2.000"}},
        {"push", Json::array({Prize(kMe, 1000)}), false, true, false, "Hoa", {}},
        {"part returned", Json::array({Prize(kMe, 500)}), false, true, true, "Thua", {"+500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        round += 10;  // each case's rounds are new to the table
        EnterDealerTurn(1000, 0);
        PushResultPhase(c.prizes);
        // With the helper's 0.02 s this is 0.72 s after the result, shortly before the streams
        // end, when their chips wait on the target.
        RunFor(0.7);
        EXPECT_EQ(ChipsAt(Seat(0)->GetGatePos()) > 0, c.fromDealer) << "only the winner's payout lands on the box first";
        EXPECT_EQ(ChipsAt(Seat(0)->GetGameObject()) > 0, c.toSeat);
        EXPECT_EQ(ChipsAt(DealerSpot()) > 0, c.toDealer);
        // A winner keeps his 1,000 on the box while the payout is on its way to him; the other
        // cases clear the box as soon as their chips leave it.
        EXPECT_EQ(Box(0)->Amount, c.fromDealer ? 1000 : 0) << "the winner's stake stays until its payout flies on";
        RunFor(0.2);
        if (c.fromDealer) {
            // The box shows the prize of 2,000 alone and not prize and stake together, which would
            // read 3x1.000.
            EXPECT_EQ(Box(0)->ChipInGate()->Describe(), "2x1.000") << "drawn when the stream ends";
        }
        RunFor(0.2);  // 1.1 s: the winner's payout has left the box for the seat
        EXPECT_EQ(Box(0)->Amount, 0);
        RunFor(0.3);
        EXPECT_EQ(Box(0)->Status(), c.status);
        EXPECT_EQ(Seat(0)->FloatingTexts(), c.floats);
        EXPECT_EQ(Seat(0)->ShowsWin(), c.fromDealer);
        // The snapshot itself writes the room's balances; no case writes another.
        EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "51.000");
        if (c.fromDealer) {
            RunFor(0.3);
            EXPECT_GT(ChipsAt(Seat(0)->GetGameObject()), 0) << "then to the seat";
        }
        // `round + 1` starts a new round, and the step of 10 at the top of the loop keeps the next
        // case's ids clear of it.
        Snapshot(RoomJson(1, 15, Both(), Json::object(), round + 1), 0.05);  // the next betting clears the table
    }
}

TEST_F(BlackjackTableTest, AResultMarksThePaidHandsAndLosesUnpaidBoxesOnlyAfterTheLastSeat) {
    EnterDealerTurn(1000, 1000);
    // The local player is paid on his second hand and names a hand he has no view for.
    PushResultPhase(Json::array({Prize(kMe, 1000, 0, 1), Prize(kMe, 1000, 0, 7)}));
    // The prize names hand 1, so that view stays bright while hand 0 is greyed. Hand 7 has no view
    // and is passed over, but its 1,000 must not break the marking of the others.
    EXPECT_FALSE(View(0, 1)->IsGreyed());
    EXPECT_TRUE(View(0, 0)->IsGreyed());
    EXPECT_FALSE(View(2, 0)->IsGreyed()) << "the next seat waits for the paid seat's pause";
    // Now at 0.42 s, and after the next wait at 0.57 s. The paid seat's pause ends in between, and
    // the unpaid box is taken only then.
    RunFor(0.4);
    EXPECT_EQ(Box(2)->Amount, 1000) << "still staked while the seats' outcomes show";
    EXPECT_EQ(Box(2)->Status(), "Idle");
    RunFor(0.15);
    EXPECT_EQ(Box(2)->Amount, 0);
    EXPECT_EQ(Box(2)->Status(), "Thua");
    EXPECT_TRUE(View(2, 0)->IsGreyed()) << "the unpaid box's hand";
    RunFor(0.7);
    EXPECT_GT(ChipsAt(DealerSpot()), 0);
    // A loss is told by the status and the chips alone: no float rises, and the balance stays as
    // the snapshot gave it.
    EXPECT_TRUE(Seat(2)->FloatingTexts().empty());
    EXPECT_EQ(Seat(2)->TxtBalance()->GetText(), "9.000");
}

TEST_F(BlackjackTableTest, ASeatWhosePrizesComeToNothingIsPassedWithoutAPause) {
    EnterDealerTurn(1000, 1000);
    // The local prize of 0 adds up to nothing. Had it been given a paid seat's pause, seat 2 would
    // still be waiting 0.02 s after the push.
    PushResultPhase(Json::array({Prize(kMe, 0), Prize(kOther, 1000)}));
    EXPECT_EQ(Box(0)->Status(), "Idle");
    EXPECT_EQ(Box(2)->Status(), "Hoa") << "the next seat at once";
    EXPECT_EQ(Box(2)->Amount, 0);
}

TEST_F(BlackjackTableTest, AnEventAfterAPushedResultShowsThreeSecondsLaterAndStaysUntilTheNextBetting) {
    EnterDealerTurn(1000, 0);
    PushResultPhase(Json::array({Prize(kMe, 2000)}), Json::array({{{"AccountId", kMe}, {"PrizeValue", 20000}}}));
    // At 2.92 s the popup must still be closed, and at 3.07 s open. The winners' corners follow a
    // second after the popup, in the same order as on entry.
    RunFor(2.9);
    EXPECT_FALSE(Shown(table->PopupEvent));
    RunFor(0.15);
    EXPECT_TRUE(Shown(table->PopupEvent));
    EXPECT_TRUE(Shown(table->ChipDealer));
    EXPECT_FALSE(Shown(Platform::Handle<Platform::GameObject>(Seat(0)->EventCorner())));
    RunFor(1);
    EXPECT_TRUE(Shown(Platform::Handle<Platform::GameObject>(Seat(0)->EventCorner())));
    RunFor(4);
    EXPECT_EQ(Seat(0)->TxtEventPrize()->GetText(), "+20.000");
    // More than 12 s have passed since the result, well beyond its timeout of 8 s. The popup is
    // therefore closed by the next betting phase and not by a clock.
    RunFor(4);
    EXPECT_TRUE(Shown(table->PopupEvent)) << "the popup stays";
    Snapshot(NextRound(15, Both()), 0.05);
    EXPECT_FALSE(Shown(table->PopupEvent));
    EXPECT_FALSE(Shown(table->ChipDealer));
}

// The old round's payout stops with it: the new round's box shows none of it (this test once
// expected the old payout drawn and the winner's show on the new round's box).
TEST_F(BlackjackTableTest, TheNextBettingWhileAPayoutFliesHidesItsChipsAndEndsTheOldRoundsShow) {
    EnterDealerTurn(1000, 0);
    PushResultPhase(Json::array({Prize(kMe, 2000)}));
    RunFor(0.2);
    // Makes sure that chips are really in the air; otherwise the check for hidden chips below
    // would pass without testing anything.
    ASSERT_GT(ChipsShown(), 0);
    Snapshot(NextRound(15, Both()), 0.05);
    EXPECT_EQ(ChipsShown(), 0);
    EXPECT_EQ(View(0, 0)->Describe(), "hand []");
    EXPECT_EQ(table->DealerCard->Describe(), "hand []");
    // Now about 0.87 s after the result, when the payout would have been drawn on the box. The
    // next wait reaches 1.37 s, past the moment at which the winner's status would have come.
    RunFor(0.6);
    EXPECT_EQ(Box(0)->Amount, 0) << "the old payout does not land on the new round's box";
    RunFor(0.5);
    EXPECT_EQ(Box(0)->Status(), "Idle") << "nor does the winner's show go on";
    EXPECT_FALSE(Seat(0)->ShowsWin());
}

TEST_F(BlackjackTableTest, EarlyPayoutsRunSeatBySeatOneAfterTheOtherWithoutChangingTheBalance) {
    EnterDealerTurn(1000, 1000);
    // Listed with the other player first: seats are served in their order, the local one first.
    Push("updatePrizes", Json::array({Json::array({Prize(kOther, 2500, 1), Prize(kMe, 1500, 2), Prize(kMe, 2500, 1, 1)})}), 0.03);
    RunFor(0.67);  // 0.7 s
    // The first of three payouts, two for the local seat and one for seat 2. They run strictly one
    // by one at about 1.8 s each, so the boxes are drawn near 1.7, 3.5 and 5.35 s.
    EXPECT_GT(ChipsAt(Seat(0)->GetGatePos()), 0);
    EXPECT_EQ(ChipsAt(Seat(2)->GetGatePos()), 0);
    RunFor(1.0);  // 1.7 s
    // 1,500 is shown digit by digit with the lowest first: five of 100 and one of 1,000. The stake
    // stays in `Amount` until these chips fly on to the seat.
    EXPECT_EQ(Box(0)->ChipInGate()->Describe(), "5x100 1x1.000") << "the box draws the prize";
    EXPECT_EQ(Box(0)->Amount, 1000);
    RunFor(0.15);  // 1.85 s
    EXPECT_EQ(Box(0)->Amount, 0);
    EXPECT_TRUE(Seat(0)->ShowsWin());
    // An early payout writes no balance. The new figure comes with a later snapshot, so the seat
    // still shows the 50,000 from entering.
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "50.000");
    RunFor(0.35);  // 2.2 s
    EXPECT_EQ(Seat(0)->FloatingTexts(), (Strings{"+1.500"}));
    RunFor(1.3);  // 3.5 s
    EXPECT_EQ(Box(0)->ChipInGate()->Describe(), "5x100 2x1.000") << "the second prize follows";
    EXPECT_EQ(Box(2)->ChipInGate()->Describe(), "1x1.000") << "the other seat waits its turn";
    RunFor(1.85);  // 5.35 s
    EXPECT_EQ(Box(2)->ChipInGate()->Describe(), "5x100 2x1.000");
    // The third payout has been drawn on the other box, but its stake is cleared only when the
    // chips leave, 0.15 s later. Seat 0's box went through the same two steps between 1.7 and 1.85
    // s.
    EXPECT_EQ(Box(2)->Amount, 1000);
    RunFor(0.15);  // 5.5 s
    EXPECT_EQ(Box(2)->Amount, 0);
    EXPECT_TRUE(Seat(2)->ShowsWin());
    EXPECT_EQ(Seat(2)->TxtBalance()->GetText(), "9.000");
    EXPECT_FALSE(View(0, 0)->IsGreyed()) << "early payouts mark no hands";
}

TEST_F(BlackjackTableTest, AnEarlyPayoutOnTheHubsObjectEndsQuietlyOnceTheSceneIsGone) {
    EnterDealerTurn(1000, 1000);
    // The hub's object outlives the scene; the payout runs there.
    gm->StartCoroutine(table->UpdatePrizes(Platform::Json::Read<std::vector<BlackjackPrize>>(
                                               Json::array({Prize(kMe, 2000), Prize(kOther, 2000)}).dump())
                                               .value()));
    // Stops in the middle of the first payout, so the coroutine still has steps to run that would
    // touch seats and boxes.
    RunFor(0.5);
    engine.Destroy(table->GetGameObject()->Parent());
    RunFor(4);  // both prizes' pauses pass without the table
    // The object behind this pointer went with the scene, so it is cleared to keep later code from
    // reading it.
    table = nullptr;
    EXPECT_FALSE(engine.FindObjectOfType<BlackjackManager>(true));
}

// Early payouts, the dealer's hand and action records name no round: each belongs to the round
// in play when it comes. Before the round was dealt, after its result (a payout or an action)
// and in the next round they change nothing.
TEST_F(BlackjackTableTest, PushesThatNameNoRoundChangeOnlyTheRoundInPlay) {
    // One moment at which the pushes come. `pays`, `hand` and `acts` say whether the early payout,
    // the dealer's hand and the action record may still change the table then. After the result
    // just the dealer's hand is still taken.
    const struct Row {
        const char* name;
        int phase;        // the phase shown when the pushes come
        bool nextRound;   // the next round's betting pushed after it
        bool pays, hand, acts;
    } rows[] = {
        {"the betting, before the deal", 1, false, false, false, false},
        {"the players' turns", 4, false, true, true, true},
        {"the dealer's turn", 5, false, true, true, true},
        {"the result shown", 6, false, false, true, false},
        {"the next round's betting", 4, true, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        round += 10;
        const Json boxes = Json::array({BoxJson(2, kMe, Json::array({Hand({8, 21}, {18}, 0, Json::array({Log(kMe, 1000)}))}))});
        Json session = {{"Boxes", boxes}, {"DealerHand", Hand({12, 5}, {8, 18})}};
        if (row.phase == 6) session["Prizes"] = Json::array({Prize(kMe, 2000)});
        // The result row enters in phase 5 and gets phase 6 as a push, so the table plays the
        // result. The 4 s that follow let its show finish before the late pushes arrive.
        Enter(RoomJson(row.phase == 6 ? 5 : row.phase, 10, Both(), session, round));
        RunFor(0.7);
        if (row.phase == 6) Snapshot(RoomJson(6, 8, Both(), session, round), 4);
        if (row.nextRound) Snapshot(RoomJson(1, 15, Both(), Json::object(), round + 1), 0.7);
        table->FlashMessage->Hide();
        // Taken just before the pushes. The checks compare with these texts, so they ask whether a
        // push changed something, whatever the row had put on the table.
        const std::string dealer = table->DealerCard->Describe(), box = View(0, 0)->Describe();

        PushResult("playerAction", Action(kMe, 3, 2, Hand({8, 21, 1}, {19}, 0, Json::array({Log(kMe, 1000)}))), 1.3);
        EXPECT_EQ(View(0, 0)->Describe() != box, row.acts) << "the hit's card: " << View(0, 0)->Describe();
        // Three cards with a total of 24 differ from the entered dealer hand in every row, so an
        // accepted push is sure to change the text.
        Push("updateHand", Json::array({{{"Cards", {12, 22, 3}}, {"Sum", {24}}, {"Status", 1}}}), 1.3);
        EXPECT_EQ(table->DealerCard->Describe() != dealer, row.hand) << "the dealer's card: " << table->DealerCard->Describe();
        Push("updatePrizes", Json::array({Json::array({Prize(kMe, 1500, 2)})}), 2.5);
        const Strings floats = Seat(0)->FloatingTexts();
        // Counts this exact float, since the result row may still have its own "+2.000" on the
        // seat.
        EXPECT_EQ(std::count(floats.begin(), floats.end(), "+1.500"), row.pays ? 1 : 0) << "the early payout";
        EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "50.000");
        // Takes the local player off the table, so the next row enters it afresh.
        PushResult("leaveRoom", Json::array({{{"Id", kMe}, {"Reason", 0}}}), 0.5);
    }
}

// An early payout still flying when the next round begins stops with its round.
TEST_F(BlackjackTableTest, AnEarlyPayoutEndsWithItsRound) {
    EnterDealerTurn(1000, 1000);
    Push("updatePrizes", Json::array({Json::array({Prize(kMe, 1500, 2), Prize(kOther, 2500, 1)})}), 0.5);
    // Comes 0.5 s into the first payout, with the second still waiting its turn. Both the one
    // under way and the queued one have to stop.
    Snapshot(NextRound(15, Both()), 0.1);
    RunFor(5);
    EXPECT_FALSE(Seat(0)->ShowsWin());
    EXPECT_FALSE(Seat(2)->ShowsWin()) << "the other seat's payout does not follow in the new round";
    EXPECT_EQ(Box(0)->Amount, 0);
    EXPECT_EQ(Box(2)->Amount, 0);
}

// ---- leaving ----

TEST_F(BlackjackTableTest, ARemovedPlayerLeavesAnEmptyBoxAndTheLocalPlayersRemovalClosesTheTable) {
    // The removal's reason -99 is looked up as the phrase "ca-99". A reason of 0, as in the first
    // push, shows no message.
    Platform::Testing::SetPhrases({{"ca-99", "Removed for idling"}});
    EnterDealerTurn(1000, 1000);
    PushResult("leaveRoom", Json::array({{{"Id", kOther}, {"Reason", 0}}}));
    EXPECT_TRUE(Seat(2)->IsEmpty());
    EXPECT_EQ(Box(2)->Amount, 0) << "the leaver's box is cleared";
    EXPECT_EQ(View(2, 0)->Describe(), "hand []");
    EXPECT_EQ(Box(0)->Amount, 1000);
    EXPECT_EQ(ToastText(), "");
    PushResult("leaveRoom", Json::array({{{"Id", kMe}, {"Reason", -99}}}));
    EXPECT_TRUE(Seat(0)->IsEmpty());
    // Just the local player's own removal closes the game panel and brings back the room picker.
    // The other player's leaving empties his seat and box and keeps the table open.
    EXPECT_FALSE(Shown(table->PanelGame));
    EXPECT_TRUE(Shown(table->PanelChooseRoom));
    EXPECT_EQ(ToastText(), "Removed for idling");
    EXPECT_EQ(Box(0)->Amount, 0) << "the table is reset";
    EXPECT_EQ(table->DealerCard->Describe(), "hand []");
}

// ---- bets and the betting buttons ----

TEST_F(BlackjackTableTest, ReBetAndDoubleNeedTheLastStakeAndTheBalanceAndSendOneBetOnMyBox) {
    struct Case {
        int64_t stake, balance;
        bool enabled;
    };
    // Hides the fixture's `round` on purpose of its own numbering: this test passes ids itself and
    // does not use `EnterDealerTurn` or `PushResultPhase`.
    int64_t round = 45000;
    // The limit is the last stake itself: with 1,500 staked, a balance of 1,400 disables both
    // buttons and exactly 1,500 enables them. At 2,999 double stays enabled too, although it asks
    // for 3,000.
    for (const Case& c : {Case{0, 50000, false}, Case{1500, 1400, false}, Case{1500, 1500, true}, Case{1500, 2999, true}}) {
        SCOPED_TRACE(std::to_string(c.stake) + " " + std::to_string(c.balance));
        round += 10;  // each case's rounds are new to the table
        Json boxes = Json::array();
        if (c.stake) boxes.push_back(BoxJson(2, kMe, Json::array({Hand({1, 2}, {7}, 0, Json::array({Log(kMe, c.stake)}))})));
        Enter(RoomJson(1, 5, Both(c.balance), Json::object(), round));
        Snapshot(RoomJson(2, 3, Both(c.balance), {{"Boxes", boxes}}, round));
        if (c.stake) EXPECT_EQ(table->MyBetLogs, 0) << "a pushed dealing saves what the box shows, not the wire";
        // Sets the box directly and then pushes dealing once more, which is when the box's stake
        // is saved as the last one. The betting phase of `round + 1` then decides the buttons from
        // it.
        Box(0)->Init(c.stake);  // the stake the bets would have grown
        Snapshot(RoomJson(2, 3, Both(c.balance), Json::object(), round));
        Snapshot(RoomJson(1, 5, Both(c.balance), Json::object(), round + 1));
        EXPECT_EQ(On(table->BtnRebet), c.enabled);
        EXPECT_EQ(On(table->BtnBetX2), c.enabled);
        Settle();
        if (!c.enabled) continue;
        table->BetX2();
        // `Wire` empties the list it returns, so the check after `ReBet` sees that call alone.
        EXPECT_EQ(Wire(), (Strings{"Bet(3000,2)"})) << "double sends twice the stake, the server judges";
        EXPECT_FALSE(On(table->BtnRebet));
        // Called directly, because the button is off after the first bet. The amount is still
        // 1,500, so doubling did not overwrite the saved stake.
        table->ReBet();
        EXPECT_EQ(Wire(), (Strings{"Bet(1500,2)"}));
    }
}

TEST_F(BlackjackTableTest, ABetLandsAfterItsChipAndClearingRefundsOnlyABoxWithAStake) {
    Enter(RoomJson(1, 15, Both()));
    table->ChooseChip(500);
    Box(3)->BtnBet()->OnClick().Invoke();
    EXPECT_EQ(Wire(), (Strings{"Bet(500,2)"})) << "any box sends the local player's own position";
    // The tap's call was already read through `Wire`, so this opens a new one with the table's own
    // handler, and `Answer` has a "Bet" to reply to.
    Hub()->Bet(500, 2, [&](const BlackjackBet& bet) { table->Bet(bet); });
    RunFor(0.1);
    Answer("Bet", Envelope({{"Id", kMe}, {"Balance", 49500}, {"Amount", 500}, {"Position", 2}}));
    EXPECT_EQ(Box(0)->Amount, 0) << "nothing before the chip lands";
    EXPECT_TRUE(On(table->BtnFinishBet));
    // The stake and the balance change together when the chip lands, and not with the reply. The
    // float and the chip column come later still, hence the further wait below.
    RunFor(0.25);
    EXPECT_EQ(Box(0)->Amount, 500);
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "49.500");
    RunFor(0.35);
    EXPECT_EQ(Seat(0)->FloatingTexts(), (Strings{"-500"}));
    EXPECT_EQ(Box(0)->ChipInGate()->Describe(), "5x100");
    // The echo of the own bet is not counted again.
    PushResult("playerBet", {{"Id", kMe}, {"Balance", 49500}, {"Amount", 500}, {"Position", 2}}, 0.4);
    EXPECT_EQ(Box(0)->Amount, 500);
    // Another player's echoed bet, on the seat of its position.
    PushResult("playerBet", {{"Id", kOther}, {"Balance", 8000}, {"Amount", 1000}, {"Position", 4}}, 0.4);
    EXPECT_EQ(Box(2)->Amount, 1000);

    // A clear for the other player's box: six chips back, the balance when they land.
    PushResult("clearBetting", {{"Id", kOther}, {"Balance", 9000}}, 0.05);
    // A clear empties the box at once, but the old balance of 8.000 stays until the refunded chips
    // have reached the seat.
    EXPECT_EQ(Box(2)->Amount, 0);
    EXPECT_EQ(Seat(2)->TxtBalance()->GetText(), "8.000");
    RunFor(0.6);
    EXPECT_EQ(Seat(2)->TxtBalance()->GetText(), "9.000");
    // A clear for an empty box changes nothing, not even the balance.
    PushResult("clearBetting", {{"Id", kOther}, {"Balance", 1}}, 0.7);
    // The second clear names a balance of 1. The box is empty by then, so the whole record is
    // dropped, and the seat keeps 9.000.
    EXPECT_EQ(Seat(2)->TxtBalance()->GetText(), "9.000");
    EXPECT_EQ(Seat(2)->FloatingTexts(), (Strings{"-1.000", "+1.000"})) << "the bet's float, then the refund's";
}

TEST_F(BlackjackTableTest, TheDealerChatsFromTwelveSecondsAtAFifthOfThePhase) {
    Enter(RoomJson(2, 5, Both()));
    // One second short of the 12 that the dealer chat needs. The push after it repeats the betting
    // phase of the same round with 12 s, and that one starts the chat.
    Snapshot(NextRound(11, Both()));
    EXPECT_FALSE(table->DealerChatRunning());
    Snapshot(NextRound(12, Both()));
    // A fifth of 12 s is 2.4 s, so at 2.3 s the phase's own toast still stands, and at 2.45 s the
    // first line has replaced it.
    RunFor(2.2);  // 2.3 s since the push
    EXPECT_EQ(TableToast(), "Bet now");
    RunFor(0.15);
    EXPECT_EQ(TableToast(), "Min 10 ZUL") << "at 2.4 s";
    // Brings the clock to 7.3 s, and the next wait to 7.5 s. The second line falls between them,
    // which fits 5 s after the first at 2.4 s.
    RunFor(4.85);
    EXPECT_NE(TableToast(), "Max 1.000 ZUL");
    RunFor(0.2);
    EXPECT_EQ(TableToast(), "Max 1.000 ZUL");
    // Dealing leaves a running chat, the insurance phase stops it.
    Snapshot(NextRound(20, Both()));
    Snapshot(RoomJson(2, 5, Both(), Json::object(), 45002));
    EXPECT_TRUE(table->DealerChatRunning());
    Snapshot(RoomJson(3, 5, Both(), Json::object(), 45002));
    EXPECT_FALSE(table->DealerChatRunning());
}

// ---- action records ----

TEST_F(BlackjackTableTest, EachActionRecordChangesStakeCardsAndTotalsOnItsBox) {
    // `stake` and `insurance` are the amounts on the box after the record, `mainView` is the text
    // of the first hand, and `floats` are those over the local seat.
    struct Case {
        const char* name;
        Json record;
        int64_t stake, insurance;
        const char* mainView;
        Strings floats;
    };
    // An odd stake shows the rounding: half of 1,001 must come out as 500 for the insurance, while
    // a double adds the full 1,001 and makes 2,002.
    const Json logs = Json::array({Log(kMe, 1001)});
    // The records that must do nothing to this hand, "bet", "out of range" and "other box", carry
    // a third card and a total of 2, so applying one by mistake would show in the text. "double"
    // ends the hand, so its 25 is written as a number and not as "Bust".
    const Case cases[] = {
        {"stand", Action(kMe, 2, 2, Hand({8, 21}, {8, 18})), 1001, 0, "hand [8,21] total 18", {}},
        {"hit", Action(kMe, 3, 2, Hand({8, 21, 4}, {14})), 1001, 0, "hand [8,21,4] total 14", {}},
        {"double", Action(kMe, 4, 2, Hand({8, 21, 30}, {25}, 1)), 2002, 0, "hand [8,21,30] total 25 grey", {"-1.001"}},
        {"insurance", Action(kMe, 7, 2, Hand({8, 21}, {18})), 1001, 500, "hand [8,21] total 18", {"-500"}},
        {"clear", Action(kMe, 9, 2, Hand({8, 21}, {18})), 0, 0, "hand [8,21] total 18", {}},
        {"surrender", Action(kMe, 6, 2, Hand({8, 21}, {18})), 1001, 0, "hand [8,21] total 18", {}},
        {"bet", Action(kMe, 1, 2, Hand({8, 21, 3}, {2})), 1001, 0, "hand [8,21] total 18", {}},
        {"out of range", Action(kMe, 42, 2, Hand({8, 21, 3}, {2})), 1001, 0, "hand [8,21] total 18", {}},
        {"other box", Action(kOther, 3, 4, Hand({8, 21, 3}, {2})), 1001, 0, "hand [8,21] total 18", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enters the room again for every case, so stake, cards and floats of the case before are
        // not carried along.
        Enter(RoomJson(4, 10, Both(), {{"Boxes", Json::array({BoxJson(2, kMe, Json::array({Hand({8, 21}, {18}, 0, logs)}))})}}));
        RunFor(0.7);
        PushResult("playerAction", c.record, 1.8);
        EXPECT_EQ(Box(0)->Amount, c.stake);
        EXPECT_EQ(Box(0)->AmountInsurance, c.insurance);
        EXPECT_EQ(View(0, 0)->Describe(), c.mainView);
        EXPECT_EQ(Seat(0)->FloatingTexts(), c.floats);
    }
}

TEST_F(BlackjackTableTest, AHitToTwentyOneCheersOnlyTheLocalHand) {
    // The cheer is a phrase: an English player reads it in English.
    auto* phrases = Platform::GameObject::Create("Localization")->AddComponent<VerrinLocalization>();
    phrases->AddTranslation("English", BlackjackManager::LuckyKey)->Text = "You are so lucky ^^";
    phrases->AddTranslation("Vietnamese", BlackjackManager::LuckyKey)->Text = "Bạn thật may mắn ^^";
    phrases->SetLanguage("English");
    const Json boxes = Json::array({BoxJson(2, kMe, Json::array({Hand({8, 21}, {18})})), BoxJson(4, kOther, Json::array({Hand({1, 2}, {7})}))});
    Enter(RoomJson(4, 10, Both(), {{"Boxes", boxes}}));
    table->FlashMessage->Hide();
    // The other player's hit reaches 21 first. No cheer may follow, although its total {11, 21}
    // holds the same 21 as the local hand after it.
    PushResult("playerAction", Action(kOther, 3, 4, Hand({1, 2, 8}, {11, 21})));
    EXPECT_EQ(TableToast(), "");
    PushResult("playerAction", Action(kMe, 3, 2, Hand({8, 21, 1}, {21})), 1.2);
    EXPECT_EQ(TableToast(), "You are so lucky ^^");
    EXPECT_EQ(View(2, 0)->TxtScore()->GetText(), "21");
}

TEST_F(BlackjackTableTest, ASplitMovesTheSecondCardToTheFirstFreeViewAndAddsTheHandsBet) {
    // The record may or may not bring the second hand with it. In both cases the table moves the
    // card itself; the extra hand adds its next card and the total.
    for (bool both : {false, true}) {
        SCOPED_TRACE(both ? "with the split hand" : "without");
        const Json logs = Json::array({Log(kMe, 1000)});
        Enter(RoomJson(4, 10, Both(), {{"Boxes", Json::array({BoxJson(2, kMe, Json::array({Hand({6, 19}, {16}, 0, logs)}))})}}));
        RunFor(0.7);
        const Json split = both ? Hand({19, 40}, {8, 18}, 0, logs, 1) : Json(nullptr);
        // Waits just 0.1 s, to show that the stake and the moved card change at once, while the
        // float and the newly dealt cards need the longer waits below.
        PushResult("playerAction", Action(kMe, 5, 2, Hand({6, 3}, {13}, 0, logs), split), 0.1);
        EXPECT_EQ(Box(0)->Amount, 2000);
        EXPECT_TRUE(Box(0)->IsSplit());
        EXPECT_EQ(View(0, 1)->CodeAt(0), 19) << "the second card moved";
        RunFor(0.4);
        EXPECT_EQ(Seat(0)->FloatingTexts(), (Strings{"-1.000"}));
        RunFor(2.1);
        if (both) {
            EXPECT_EQ(View(0, 0)->Describe(), "hand [6,3] total 13");
            EXPECT_EQ(View(0, 1)->Describe(), "hand [19,40] total 8/18");
        } else {
            EXPECT_EQ(View(0, 0)->Describe(), "hand [6,3] total 13");
            EXPECT_EQ(View(0, 1)->Describe(), "hand [19]") << "no total before a record of the new hand";
        }
        // Two stakes of 1,000, one for each hand, are drawn as a single column on the box they
        // share.
        EXPECT_EQ(Box(0)->ChipInGate()->Describe(), "2x1.000");
    }
}

TEST_F(BlackjackTableTest, ASplitThenADoubleChangeOnlyTheHandsStakesOnceAndTheResultJudgesTheCorrectedStake) {
    // The local box holds 2,000 on one hand; each request's record comes as its reply and again
    // as the "playerAction" push.
    const Json logs = Json::array({Log(kMe, 2000)});
    const Json boxes = Json::array({BoxJson(2, kMe, Json::array({Hand({6, 19}, {16}, 0, logs)}))});
    Enter(RoomJson(4, 10, Both(), {{"Boxes", boxes}, {"Roles", Json::array({Role(kMe, 2, 0, {3, 2, 4, 5})})}}));
    RunFor(0.7);
    // Drops the calls made while entering, so that the check of the wire further down lists the
    // two button requests alone.
    peer->ClearMessages();
    table->BtnSplit->OnClick().Invoke();
    RunFor(0.1);
    const Json split = Action(kMe, 5, 2, Hand({6, 3}, {9}, 0, logs));
    Answer("Request", Envelope(split));
    PushResult("playerAction", split, 0.6);
    // 2,000 for the first hand and 2,000 for the new one. Applying the reply as well as the push
    // would make 6,000 and take the balance to 46.000 already here.
    EXPECT_EQ(Box(0)->Amount, 4000) << "the split hand's 2,000, once";
    EXPECT_EQ(Seat(0)->FloatingTexts(), (Strings{"-2.000"}));
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "48.000");

    // The second hand doubles: its own 2,000 more, not the box's 4,000.
    table->BtnDoubleDown->OnClick().Invoke();
    RunFor(0.1);
    const Json doubled = Action(kMe, 4, 2, Hand({19, 2, 40}, {21}, 4, logs, 1));
    Answer("Request", Envelope(doubled));
    PushResult("playerAction", doubled, 0.7);
    // 4,000 and the doubled hand's own 2,000 make 6,000, and the balance goes from 48,000 to
    // 46,000. Doubling the whole box would give 8,000 and 44.000.
    EXPECT_EQ(Box(0)->Amount, 6000);
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "46.000");
    EXPECT_EQ(Box(0)->ChipInGate()->Describe(), "6x1.000");
    EXPECT_EQ(Wire(), (Strings{"Request(5,false)", "Request(4,false)"}));

    // 8,000 paid on the two hands beats the 6,000 staked: a win, floated once.
    Snapshot(RoomJson(6, 8, Both(58000), {{"Boxes", boxes}, {"Prizes", Json::array({Prize(kMe, 8000, 0, 1)})}}), 0.02);
    RunFor(2);
    EXPECT_EQ(Box(0)->Status(), "Thang");
    // The balance listed by the result's room. The prize of 8,000 is floated but not added to it.
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "58.000");
    const Strings floats = Seat(0)->FloatingTexts();
    EXPECT_EQ(std::count(floats.begin(), floats.end(), "+8.000"), 1) << ::testing::PrintToString(floats);
}

TEST_F(BlackjackTableTest, ASplitWithoutABetOrAFreeViewSkipsThatStep) {
    Json hands = Json::array();
    // Four hands of 100 take up all four views, which leaves a split nowhere to move its second
    // card.
    for (int k = 0; k < 4; ++k) hands.push_back(Hand({k, k + 13}, {10}, 0, Json::array({Log(kMe, 100)}), k));
    Enter(RoomJson(4, 10, Both(), {{"Boxes", Json::array({BoxJson(2, kMe, hands)})}}));
    RunFor(0.7);
    PushResult("playerAction", Action(kMe, 5, 2, Hand({0, 5}, {7}, 0, Json::array())), 0.7);
    EXPECT_EQ(Box(0)->Amount, 400) << "no bet line: no stake added";
    EXPECT_TRUE(Seat(0)->FloatingTexts().empty());
    EXPECT_EQ(View(0, 3)->Describe(), "hand [3,16] total 10") << "no free view";
    EXPECT_EQ(View(0, 0)->Describe(), "hand [0,5] total 7");
    // Index 4 is one past the last view. The record has to be ignored as a whole and must not fall
    // back on the first hand, whose text is checked next.
    PushResult("playerAction", Action(kMe, 3, 2, Hand({0, 5, 7}, {16}, 0, Json::array(), 4)), 1);
    EXPECT_EQ(View(0, 0)->Describe(), "hand [0,5] total 7") << "a hand without a view changes nothing";
}

// ---- totals and chip columns ----

TEST_F(BlackjackTableTest, TotalsReadAsThePlayerAndTheDealerSeeThem) {
    // `sum` holds the possible totals, low to high. `board`, `grey` and `yellow` are the score's
    // background, the greyed cards and the text colour expected for them.
    struct Case {
        std::vector<int32_t> sum;
        bool isDealer, isStop;
        const char* text;
        bool board, grey, yellow;
    };
    // A hand still in play shows both totals, "7/17", while the dealer and a stopped hand show the
    // best one, 17. Above 21 the cards go grey in both cases, but the word "Bust" is for a hand
    // that has not been stopped. A total of 0 and an empty list hide the board alike.
    const Case cases[] = {
        {{7, 17}, false, false, "7/17", true, false, false}, {{7, 17}, true, false, "17", true, false, false},
        {{11, 21}, false, false, "21", true, false, true},   {{25}, false, false, "Bust", true, true, false},
        {{25}, false, true, "25", true, true, false},        {{7, 17}, false, true, "17", true, false, false},
        {{0}, false, false, "0", false, false, false},       {{}, false, false, "0", false, false, false},
    };
    BlackjackGateCardElement* view = View(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view->SetBestSum(c.sum, c.isDealer, c.isStop);
        EXPECT_EQ(view->TxtScore()->GetText(), c.text);
        EXPECT_EQ(view->ShowsBoard(), c.board);
        EXPECT_EQ(view->IsGreyed(), c.grey);
        // Yellow is recognised by full red with little blue, so white, which has full blue, does
        // not pass for it.
        EXPECT_EQ(view->TxtScore()->GetColor().r == 1 && view->TxtScore()->GetColor().b < 0.5f, c.yellow);
    }
}

// The turn's frame goes round the hand's card places wherever they lie (here 40 apart, as a
// layout may put them), with the dealer's one more for the card to come.
TEST_F(BlackjackTableTest, TheTurnsFrameGoesRoundTheHandsCardPlaces) {
    EnterWithMyStake(1000);
    for (bool dealer : {false, true}) {
        SCOPED_TRACE(dealer ? "the dealer" : "a box");
        BlackjackGateCardElement* view = View(2, 0);
        ASSERT_GE(view->Cards.size(), 3u);
        // Puts the first three places at x = -100, -60 and -20, so a frame computed from a fixed
        // spacing would miss them.
        for (size_t i = 0; i < 3; ++i) view->Cards[i].Get()->GetTransform()->SetLocalPosition({40.f * static_cast<float>(i) - 100, 10, 0});
        view->ShowCardAt(0, 5);
        view->ShowCardAt(1, 9);
        view->ShowTurn(true, dealer, true);
        RunFor(0.6);
        Platform::GameObject* frame = view->GetGameObject()->Find("ImgBorder");
        ASSERT_TRUE(frame && frame->ActiveSelf());
        // The rectangle is relative to the frame's own position, so the checks add `at` to get its
        // edges in the same space as the cards.
        const Platform::Rect r = frame->GetTransform()->GetRect();
        const Platform::Vector3 at = frame->GetTransform()->LocalPosition();
        const Platform::Vector2 card = view->Cards[0].Get()->GetTransform()->Size();
        // Two cards are shown, so a box's frame ends at the second place, x = -60, and the
        // dealer's at the third, x = -20. On every side the frame reaches half a card and 4 units
        // beyond the centres.
        const float lastX = 40.f * (dealer ? 2 : 1) - 100;
        EXPECT_FLOAT_EQ(at.x + r.x, -100 - card.x / 2 - 4);
        EXPECT_FLOAT_EQ(at.x + r.XMax(), lastX + card.x / 2 + 4);
        EXPECT_FLOAT_EQ(at.y + r.y, 10 - card.y / 2 - 4);
        EXPECT_FLOAT_EQ(at.y + r.YMax(), 10 + card.y / 2 + 4);
        view->ShowTurn(false, dealer, true);
        EXPECT_FALSE(frame->ActiveSelf());
    }
}

TEST_F(BlackjackTableTest, ChipColumnsShowTheLowestDigitsAsManyAsThereArePlaces) {
    // Each digit other than 0 gives a column, from the lowest up, and there are two places: 1,230
    // shows 3x10 and 2x100 and leaves out its 1x1.000. An amount of 0 hides the columns, while a
    // negative one or one with no chip for its digit shows none.
    const std::tuple<int64_t, const char*> cases[] = {{1230, "3x10 2x100"},     {500000, "5x100.000"}, {1000000, "1x1.000.000"},
                                                      {0, "hidden"},            {-5, "none"},          {7, "7x1"},
                                                      {9'000'000'000'000'000'000, "none"}};
    BlackjackChipInGate* chips = Box(0)->ChipInGate();
    for (const auto& [amount, text] : cases) {
        SCOPED_TRACE(amount);
        chips->Init(amount);
        EXPECT_EQ(chips->Describe(), text);
    }
    // The larger amount first fills two columns. The second call then has to hide the one it does
    // not need, or a stale 2x100 would stand beside the 7x1.
    chips->Init(1230);
    chips->Init(7);
    EXPECT_EQ(chips->ColumnCount(), 1) << "a smaller amount hides the earlier columns";
}

// ---- the seat ----

TEST_F(BlackjackTableTest, TheSeatsDelayedBetChangesNothingBeforeItsTime) {
    Enter(RoomJson(1, 15, Both()));
    // Starts the seat's own routine with a stake of 700, a new balance of 8,300 and a delay of 0.3
    // s, without a push. The checks at 0.25 and 0.35 s lie on either side of that delay.
    Seat(2)->StartCoroutine(Seat(2)->Bet(700, 8300, 0.3f));
    RunFor(0.25);
    EXPECT_EQ(Box(2)->Amount, 0);
    EXPECT_EQ(Seat(2)->QueuedPrizes(), 0u);
    RunFor(0.1);
    EXPECT_EQ(Box(2)->Amount, 700);
    EXPECT_EQ(Seat(2)->TxtBalance()->GetText(), "8.300");
    // The float is queued when the bet lands and rises a little later, which is why its text is
    // read only after another wait.
    EXPECT_EQ(Seat(2)->QueuedPrizes(), 1u) << "the float queued in the same frame";
    RunFor(0.35);
    EXPECT_EQ(Seat(2)->FloatingTexts(), (Strings{"-700"}));
    EXPECT_TRUE(Box(2)->ShowsStake());
}

TEST_F(BlackjackTableTest, ChatShowsOnTheSendersSeatAndAJoinTakesOnlyAnEmptySeat) {
    Enter(RoomJson(1, 15, Both()));
    // The chat push carries three plain values, the sender's id, name and text, with no envelope.
    // The seat is found by the id.
    Push("recieveMessage", Json::array({kOther, "N", "hello"}));
    EXPECT_EQ(Seat(2)->ChatText()->GetText(), "hello");
    // Position 4 is seat 2, where the other player sits, so the newcomer must not replace him.
    // Position 3 below is the free seat 1.
    PushResult("joinRoom", Player("1005:7", 4, 1));
    EXPECT_EQ(Seat(2)->AccountId, kOther) << "an occupied seat ignores the join";
    PushResult("joinRoom", Player("1005:7", 3, 1));
    EXPECT_EQ(Seat(1)->AccountId, "1005:7");
}

}  // namespace
