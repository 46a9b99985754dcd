// The Poker table's timed routines on the manual clock: the deal's order and spacing, the flying
// cards, the board's flop, turn and river, the hole cards' reveal and marks, the chip flights and
// shower, the invite cue, the showdown's waits with two winners and a refund to a non-winner, and
// the pools over two hands.
#include <algorithm>
#include <cmath>

#include "PokerFixture.h"
#include "platform/engine/core/Transform.h"

namespace PokerTest {
namespace {

using Platform::Vector3;
using Cards = std::vector<Poker::Card>;

constexpr double Dt = 1.0 / 240;

Cards Board(std::initializer_list<int> ordinals) {
    Cards out;
    for (int o : ordinals) out.push_back(Poker::Card{o});
    return out;
}

class PokerShowdownTest : public PokerFixture {
protected:
    double Now() const { return engine.Time(); }
    // Frames of Dt until the engine's time reaches `t`.
    void RunTo(double t) {
        while (Now() < t - 1e-9) Step(Dt);
    }
    // Pushes a phase and returns the time of the frame that handled it.
    double PushPhase(const Json& session) {
        const auto phase = session["GameLoop"]["Phrase"].get<int>();
        peer->LastSocket().Push("notifyChangePhrase", Json::array({session, 20}));
        EXPECT_TRUE(RunUntil([&] { return table->Session && static_cast<int>(table->Session->GameLoop->Phrase) == phase; },
                             1, Dt));
        return Now();
    }
    static std::string Cards2(int a, int b) {
        return ", \"Cards\": [{\"OrdinalValue\": " + std::to_string(a) + "}, {\"OrdinalValue\": " + std::to_string(b) +
               "}]";
    }
    static std::string Loop(int phase, const std::string& board = "[]", const std::string& extra = "") {
        return "{\"Phrase\": " + std::to_string(phase) + ", \"TempPot\": 12000, \"CommunityCards\": " + board + extra +
               "}";
    }
    // `session` as a session of hand `id`.
    static Json Hand(Json session, const std::string& id) {
        session["CurrentGameLoopId"] = id;
        return session;
    }
    static bool Near(Vector3 a, Vector3 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
    }
    std::vector<Platform::GameObject*> Visible(const std::vector<Platform::Handle<Platform::GameObject>>& pool) const {
        std::vector<Platform::GameObject*> out;
        for (auto& o : pool)
            if (o.Get() && o->ActiveSelf()) out.push_back(o.Get());
        return out;
    }
    PokerCommunityCard* BoardView() const { return table->CommunityCardManager.Get(); }
    std::string Banner() const {
        for (auto* fx : {table->FullHouseEff.Get(), table->FourOfAKindEff.Get(), table->StraightFlushEff.Get(),
                         table->FlushEff.Get(), table->StraightEff.Get()})
            if (fx->ActiveSelf()) return fx->Name();
        return table->RankEffect->ActiveSelf() ? table->TxtRank->GetText() : "none";
    }
    std::string Refunds() const {
        std::string out;
        for (auto& stack : table->ChipRefunds)
            out += (out.empty() ? "" : " ") +
                   (stack->GetGameObject()->ActiveSelf() ? stack->AccountId.value_or("?") + "=" + stack->TxtChip->GetText()
                                                         : std::string("-"));
        return out;
    }
    // Own position 0: server positions 5, 4, 3, 2 sit at seats 1, 2, 3, 4. The dealer sits at
    // seat 2, seat 3 only watches.
    static std::string DealPlayers() {
        return Player("10:1", 0, 1, 50000, ", \"BetInRound\": 500" + Cards2(12, 25)) + "," +
               Player("11:1", 5, 1, 40000, ", \"BetInRound\": 1000") + "," +
               Player("12:1", 4, 1, 30000, ", \"IsDealer\": true") + "," + Player("13:1", 3, 0, 20000) + "," +
               Player("14:1", 2, 1, 10000);
    }
    // Own position 0. Two winners in their order (the other's best hand uses no board card, the
    // own one does), a loser with a refund, a folded loser; `paid`: the chips after the pay-out,
    // else those of the river.
    static std::string ShowdownPlayers(bool paid = true) {
        return Player("10:1", 0, 1, paid ? 66000 : 50000,
                      Cards2(12, 25) + R"(, "Result": {"Refund": 16000, "Revenue": 8000},
                          "BestHandInfo": {"CardValues": [[12, 25], [3, 30]], "Name": 3})") + "," +
               Player("11:1", 5, 1, paid ? 44000 : 40000,
                      Cards2(40, 41) + R"(, "Result": {"Refund": 4000, "Revenue": 1000},
                          "BestHandInfo": {"CardValues": [[40, 41], []], "Name": 2})") + "," +
               Player("12:1", 4, 1, paid ? 21000 : 29000,
                      Cards2(5, 6) + R"(, "Result": {"Refund": 1000, "Revenue": -8000},
                          "BestHandInfo": {"CardValues": [[5], [3]], "Name": 1})") + "," +
               Player("13:1", 3, 1, 9000, R"(, "IsFold": true, "Result": {"Refund": 0, "Revenue": -1000})");
    }
};

TEST_F(PokerShowdownTest, TheDealGoesDownFromTheDealerTwoCardsASeatAndEndsWithTheCardsAndBlinds) {
    OpenTable();
    Join(Session(DealPlayers(), 5));
    Settle();
    const double t0 = PushPhase(Session(DealPlayers(), 5, Loop(2)));
    // Every new flying card: when it left and where it lands.
    struct Flight {
        double at;
        Platform::GameObject* card;
    };
    std::vector<Flight> flights;
    double lastAngle = 0;
    while (Now() < t0 + 2.05) {
        Step(Dt);
        for (auto* card : Visible(table->PoolCardObj))
            if (std::none_of(flights.begin(), flights.end(), [&](const Flight& f) { return f.card == card; }))
                flights.push_back({Now() - t0, card});
        if (!flights.empty() && Now() - t0 < 0.45) lastAngle = flights[0].card->GetTransform()->LocalEulerAngles().z;
    }
    // The first card turned the long way: past half a turn before it landed.
    EXPECT_LT(lastAngle, -200);
    ASSERT_EQ(flights.size(), 8u);
    struct Expected {
        double at;
        int seat;
        bool second;
    };
    const std::vector<Expected> expected = {{0.2, 2, false}, {0.6, 1, false}, {0.7, 2, true}, {1.0, 0, false},
                                            {1.1, 1, true},  {1.4, 4, false}, {1.5, 0, true}, {1.9, 4, true}};
    RunTo(t0 + 2.5);  // the last flight lands, hidden
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE("flight " + std::to_string(i));
        EXPECT_NEAR(flights[i].at, e.at, 0.02);
        auto* t = flights[i].card->GetTransform();
        Vector3 to = PokerManager::ConvertPos(e.seat);
        if (e.second) to = e.seat == 0 ? Vector3{to.x + 49, to.y - 7, 0} : Vector3{to.x + 12, to.y - 0.5f, 0};
        EXPECT_TRUE(Near(t->LocalPosition(), to)) << t->LocalPosition().x << "," << t->LocalPosition().y;
        EXPECT_NEAR(t->LocalEulerAngles().z, e.second ? -370 : -350, 0.01);
        const float scale = e.seat == 0 ? 1.3f : 0.49f;
        EXPECT_NEAR(t->LocalScale().x, scale, 1e-4);
        EXPECT_EQ(flights[i].card->Parent(), table->PanelPlayers.Get());
    }
    // 0.3 s after the last seat: the flying cards go, the own cards turn up, the others show
    // backs, the blinds stay; the watcher gets nothing.
    EXPECT_TRUE(Visible(table->PoolCardObj).empty());
    EXPECT_EQ(background->AnimatorController->CurrentStateName(), CardGameBackgroundManager::ModelIdle);
    RunTo(t0 + 2.8);
    EXPECT_EQ(Seat(0)->PlayerCard->PokerCard0->Describe(), "card 12");
    EXPECT_TRUE(Near(Seat(0)->PlayerCard->PokerCard1->GetTransform()->LocalEulerAngles(), {0, 0, -10}));
    for (int s : {1, 2, 4}) EXPECT_EQ(Seat(s)->PlayerCard->Describe(), "face down") << s;
    // The backs are drawn as the card back, not as blank boxes.
    for (const auto& back : {Seat(1)->PlayerCard->CardHide0, Seat(1)->PlayerCard->CardHide1}) {
        const auto sprite = back->GetComponent<Platform::Image>()->GetSprite();
        EXPECT_EQ(sprite ? sprite->name : "(none)", "card_back");
    }
    EXPECT_FALSE(Seat(3)->PlayerCard->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Seat(0)->PlayerChip->TxtChip->GetText(), "500");
    EXPECT_EQ(Seat(1)->PlayerChip->TxtChip->GetText(), "1.000");
}

TEST_F(PokerShowdownTest, TheBoardDealsTheFlopOnceAndLaterCardsSideBySide) {
    OpenTable();
    JoinTwo();
    auto* board = BoardView();
    const auto places = board->Positions();
    board->FlipCommunityCards(Board({3, 4}));
    RunFor(3, Dt);
    EXPECT_TRUE(board->Shown().empty());
    EXPECT_TRUE(table->PoolCardObj.empty());

    // The flop: 1 s, one card flies to the first place, the third turns over there, then all spread.
    const double t0 = Now();
    board->FlipCommunityCards(Board({3, 4, 5}));
    board->FlipCommunityCards(Board({3, 4, 5}));  // already being dealt: shown at once, not dealt again
    EXPECT_EQ(board->Shown(), (std::vector<int32_t>{3, 4, 5}));
    RunTo(t0 + 1.1);
    EXPECT_TRUE(board->Shown().empty());
    ASSERT_EQ(Visible(table->PoolCardObj).size(), 1u);
    EXPECT_EQ(Visible(table->PoolCardObj)[0]->Parent(), board->GetGameObject());
    RunTo(t0 + 1.65);
    auto* third = board->ComCards[2].Get();
    EXPECT_EQ(third->Describe(), "back");
    EXPECT_LT(third->GetTransform()->EulerAngles().y, -90);
    EXPECT_TRUE(Near(third->GetTransform()->LocalPosition(), places[0]));
    RunTo(t0 + 2.2);
    EXPECT_EQ(board->Shown(), (std::vector<int32_t>{5}));
    EXPECT_TRUE(Near(third->GetTransform()->EulerAngles(), {0, 0, 0}));
    RunTo(t0 + 3.05);
    EXPECT_EQ(board->Shown(), (std::vector<int32_t>{3, 4, 5}));
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Near(board->ComCards[i]->GetTransform()->LocalPosition(), places[i])) << i;
    EXPECT_EQ(table->PoolCardObj.size(), 1u);

    // The same three again: nothing moves.
    board->FlipCommunityCards(Board({3, 4, 5}));
    EXPECT_TRUE(Visible(table->PoolCardObj).empty());

    // Five on an empty board (joining at the river): the flop at once, the last two dealt together.
    board->Init();
    const double t1 = Now();
    board->FlipCommunityCards(Board({7, 8, 9, 10, 11}));
    EXPECT_EQ(board->Shown(), (std::vector<int32_t>{7, 8, 9}));
    Step(Dt);
    EXPECT_EQ(Visible(table->PoolCardObj).size(), 2u);
    RunTo(t1 + 1.15);
    EXPECT_EQ(board->Shown(), (std::vector<int32_t>{7, 8, 9, 10, 11}));
    EXPECT_EQ(board->ComCards[4]->Describe(), "card 11");
    EXPECT_TRUE(Visible(table->PoolCardObj).empty());
}

TEST_F(PokerShowdownTest, HoleCardsTurnInTheirFanAndTheMarksFollowTheValues) {
    OpenTable();
    JoinTwo();
    auto* cards = Seat(0)->PlayerCard.Get();
    cards->ShowCard(Board({-1, 7}));
    EXPECT_EQ(cards->PokerCard0->Describe(), "back");
    EXPECT_EQ(cards->PokerCard1->Describe(), "back");

    Seat(0)->FlipCard(Board({12, 25}));
    RunFor(0.15, Dt);
    auto angles = [&](int i) { return (i ? cards->PokerCard1 : cards->PokerCard0)->GetTransform()->LocalEulerAngles(); };
    EXPECT_LT(angles(0).y, -90);
    EXPECT_FLOAT_EQ(angles(0).z, 10);
    EXPECT_FLOAT_EQ(angles(1).z, -10);
    EXPECT_EQ(cards->PokerCard0->Describe(), "back");
    RunFor(0.2, Dt);
    EXPECT_EQ(cards->PokerCard0->Describe(), "card 12");
    RunFor(0.3, Dt);
    EXPECT_TRUE(Near(angles(0), {0, 0, 10}));
    EXPECT_TRUE(Near(angles(1), {0, 0, -10}));

    cards->ShowCardResult({});
    EXPECT_EQ(cards->PokerCard0->Describe(), "card 12 dimmed");
    EXPECT_EQ(cards->PokerCard1->Describe(), "card 25 dimmed");
    cards->ShowCardResult({25});
    EXPECT_EQ(cards->PokerCard1->Describe(), "card 25 marked");

    // The board's marks: an ordinal the board does not show changes nothing; a shown one lifts.
    auto* board = BoardView();
    board->ShowComCards(Board({3, 4, 5}));
    const auto places = board->Positions();
    board->ShowRank({40, 4});
    RunFor(0.25, Dt);
    EXPECT_EQ(board->ComCards[0]->Describe(), "card 3 dimmed");
    EXPECT_TRUE(Near(board->ComCards[0]->GetTransform()->LocalPosition(), places[0]));
    EXPECT_EQ(board->ComCards[1]->Describe(), "card 4 marked");
    EXPECT_FLOAT_EQ(board->ComCards[1]->GetTransform()->LocalPosition().y, places[1].y + 10);
    board->ShowRank({});
    EXPECT_EQ(board->ComCards[1]->Describe(), "card 4 dimmed");
    EXPECT_TRUE(Near(board->ComCards[1]->GetTransform()->LocalPosition(), places[1]));
}

TEST_F(PokerShowdownTest, ChipFlightsEaseAStackAndShowerTwelveChipsInThreeColumns) {
    OpenTable();
    JoinTwo();
    auto* parent = table->PanelPlayers.Get();
    // One stack, in-out quadratic: an eighth of the way at a quarter of the time, half at half.
    table->StartCoroutine(table->IeMoveChipOne(parent, 0, {}, {100, 0, 0}, 1, 1));
    EXPECT_TRUE(table->PoolChipPlayer.empty());
    table->StartCoroutine(table->IeMoveChipOne(parent, 500, {}, {100, 0, 0}, 1.25f, 1));
    ASSERT_EQ(table->PoolChipPlayer.size(), 1u);
    auto* stack = table->PoolChipPlayer[0].Get();
    EXPECT_EQ(stack->GetComponent<CardGameChip>()->TxtChip->GetGameObject()->Parent(), stack) << "its own label";
    EXPECT_EQ(stack->GetComponent<CardGameChip>()->TxtChip->GetText(), "500");
    EXPECT_FLOAT_EQ(stack->GetTransform()->LocalScale().x, 1.25f);
    RunFor(0.25, Dt);
    EXPECT_NEAR(stack->GetTransform()->LocalPosition().x, 12.5f, 0.5f);
    RunFor(0.25, Dt);
    EXPECT_NEAR(stack->GetTransform()->LocalPosition().x, 50, 0.5f);
    RunFor(0.52, Dt);
    EXPECT_FALSE(stack->ActiveSelf());

    // The shower: 12 chips over 0.5 s onto (100, 100 - 60).
    const double t0 = Now();
    table->StartCoroutine(table->IeMoveChip(parent, {0, 0, 0}, {100, 100, 0}, 0.5f, 12));
    RunTo(t0 + 11 * 0.5 / 12 + 0.5 + 0.02);  // the last chip has landed
    ASSERT_EQ(table->PoolChipObj.size(), 12u);
    std::vector<Vector3> expected;
    for (int k = 1; k <= 5; ++k) expected.push_back({100, 40.f + 5 * k, 0});
    for (int k = 6; k <= 9; ++k) expected.push_back({70, 40.f + 5 * (k - 4), 0});
    for (int k = 10; k <= 12; ++k) expected.push_back({130, 40.f + 5 * (k - 8), 0});
    for (size_t i = 0; i < expected.size(); ++i) {
        auto p = table->PoolChipObj[i]->GetTransform()->LocalPosition();
        EXPECT_TRUE(Near(p, expected[i])) << "chip " << i + 1 << " at " << p.x << "," << p.y;
    }
    // Released 0.5/12 s and 0.75 s after the last launch.
    const double lastLaunch = t0 + 11 * 0.5 / 12;
    RunTo(lastLaunch + 0.78);
    EXPECT_EQ(Visible(table->PoolChipObj).size(), 12u);
    RunTo(lastLaunch + 0.80);
    EXPECT_TRUE(Visible(table->PoolChipObj).empty());
}

TEST_F(PokerShowdownTest, TheInviteCuePlaysAtHalfTheTurnUnlessTheTurnEnds) {
    OpenTable();
    JoinTwo();
    auto invited = [&] { return background->AnimatorController->CurrentStateName() == CardGameBackgroundManager::ModelInvite; };
    Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "11:1", "Actions": [{"Action": 1}]})")}), 0);
    RunUntil([&] { return Seat(1)->PlayerTimer->IsRunning(); }, 1, Dt);
    RunFor(9.95, Dt);
    EXPECT_FALSE(invited());
    RunFor(0.1, Dt);
    EXPECT_TRUE(invited());

    background->OnIdle();
    Push("notifyStartActions", Json::array({20, Json::parse(R"({"Account": "11:1", "Actions": [{"Action": 1}]})")}), 5);
    Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 1})"), 0,
                                              Json::parse(R"({"AccountId": "11:1"})")}), 6);
    EXPECT_FALSE(invited());
}

const std::string FullBoard =
    R"([{"OrdinalValue": 3}, {"OrdinalValue": 17}, {"OrdinalValue": 30}, {"OrdinalValue": 44}, {"OrdinalValue": 8}])";
const std::string Winners = R"(, "ListWinnerIDs": ["11:1", "10:1"])";

TEST_F(PokerShowdownTest, AShowdownWithTwoWinnersWaitsStepByStepAndPaysOneAfterTheOther) {
    OpenTable();
    Join(Session(ShowdownPlayers(false), 4, Loop(5, FullBoard)));
    Settle();
    for (int s : {1, 2, 3}) Seat(s)->ShowOtherPlayerCard();
    const double t0 = PushPhase(Session(ShowdownPlayers(), 4, Loop(6, FullBoard, Winners)));
    auto faceDown = [&](int s) { return Seat(s)->PlayerCard->Describe() == "face down"; };
    // 1 s: nothing yet; then the cards still in turn up and the refunds on their stacks.
    RunTo(t0 + 0.95);
    EXPECT_TRUE(faceDown(1));
    EXPECT_EQ(Refunds(), "- - - - - -");
    RunTo(t0 + 1.02);
    EXPECT_EQ(Refunds(), "10:1=16.000 11:1=4.000 12:1=1.000 - - -");
    RunTo(t0 + 1.65);
    EXPECT_EQ(Seat(1)->PlayerCard->PokerCard0->Describe(), "card 40");
    EXPECT_TRUE(faceDown(3)) << "a folded player stays face down";
    // 0.6 s later the board, 0.6 s after it the losers: the folded one keeps its look.
    EXPECT_EQ(Seat(2)->PlayerCard->PokerCard0->Describe(), "card 5");
    RunTo(t0 + 2.18);
    EXPECT_EQ(Banner(), "none");
    RunTo(t0 + 2.21);
    EXPECT_EQ(Seat(2)->PlayerCard->PokerCard0->Describe(), "card 5 dimmed");
    EXPECT_EQ(Seat(2)->TxtCoin->GetText(), "21.000");
    EXPECT_FALSE(Seat(3)->PlayerCard->PokerCard0->IsDimmed());
    // The first winner (11:1, no board card in the hand): own cards unmarked, the board all dimmed.
    EXPECT_EQ(Banner(), "One pair");
    EXPECT_EQ(Seat(1)->Effect(), "WinEff");
    EXPECT_EQ(Seat(1)->FlyText(), "+4.000");
    EXPECT_EQ(Seat(1)->PlayerCard->PokerCard0->Describe(), "card 40");
    EXPECT_EQ(BoardView()->Describe(), "board 3,17,30,44,8");
    EXPECT_TRUE(BoardView()->ComCards[0]->IsDimmed());
    EXPECT_EQ(Visible(table->PoolChipObj).size(), 1u);
    // Its shower lasts 1.25 s; then its stack goes and its chips show.
    RunTo(t0 + 3.43);
    EXPECT_EQ(Refunds(), "10:1=16.000 11:1=4.000 12:1=1.000 - - -");
    EXPECT_EQ(Seat(1)->TxtCoin->GetText(), "40.000");
    RunTo(t0 + 3.47);
    EXPECT_EQ(Refunds(), "10:1=16.000 - 12:1=1.000 - - -");
    EXPECT_EQ(Seat(1)->TxtCoin->GetText(), "44.000");
    // 4 s later the second winner: its banner replaces the first, its own and board cards marked.
    RunTo(t0 + 7.43);
    EXPECT_EQ(Banner(), "One pair");
    EXPECT_EQ(Seat(0)->Effect(), "");
    RunTo(t0 + 7.47);
    EXPECT_EQ(Banner(), "Two pairs");
    EXPECT_EQ(Seat(0)->Effect(), "WinEff");
    EXPECT_EQ(Seat(0)->PlayerCard->PokerCard0->Describe(), "card 12 marked");
    EXPECT_EQ(BoardView()->ComCards[0]->Describe(), "card 3 marked");
    EXPECT_EQ(BoardView()->ComCards[1]->Describe(), "card 17 dimmed");
    RunTo(t0 + 8.73);
    EXPECT_EQ(Refunds(), "- - 12:1=1.000 - - -");
    EXPECT_EQ(Seat(0)->TxtCoin->GetText(), "66.000");
    // 4 s later the refund of the loser showers onto its seat.
    RunTo(t0 + 12.69);
    EXPECT_TRUE(Visible(table->PoolChipObj).empty());
    RunTo(t0 + 12.74);
    EXPECT_FALSE(Visible(table->PoolChipObj).empty());
    EXPECT_EQ(table->PoolChipObj[0]->Parent(), Seat(2)->GetGameObject()->Parent());
    RunTo(t0 + 14);
    EXPECT_EQ(Refunds(), "- - - - - -");
    EXPECT_EQ(table->PoolChipObj.size(), 12u) << "the showers reuse their chips";
}

TEST_F(PokerShowdownTest, AWinnerWithoutStackOrHandKeepsItsBannerWinAndPause) {
    OpenTable();
    // The own hand: a royal flush with a single card list and no refund; the other winner has no
    // best hand at all.
    std::string players = PokerFixture::Player("10:1", 0, 1, 50000, Cards2(12, 25) + R"(, "Result": {"Refund": 0,
        "Revenue": 0}, "BestHandInfo": {"CardValues": [[12]], "Name": 10})") + "," +
                          PokerFixture::Player("11:1", 5, 1, 40000, Cards2(40, 41) + R"(, "Result": {"Refund": 3000,
        "Revenue": 1000})");
    Join(Session(players, 2, Loop(5, FullBoard)));
    Settle();
    const double t0 = PushPhase(Session(players, 2, Loop(6, FullBoard, R"(, "ListWinnerIDs": ["10:1", "11:1"])")));
    RunTo(t0 + 2.21);
    EXPECT_EQ(Banner(), "StraightFlushEff");
    EXPECT_EQ(Seat(0)->Effect(), "WinEff");
    EXPECT_TRUE(Visible(table->PoolChipObj).empty());
    RunTo(t0 + 6.18);
    EXPECT_EQ(Seat(1)->Effect(), "");
    RunTo(t0 + 6.22);
    EXPECT_EQ(Banner(), "none");
    EXPECT_EQ(Seat(1)->Effect(), "WinEff");
    EXPECT_EQ(Visible(table->PoolChipObj).size(), 1u);
}

TEST_F(PokerShowdownTest, TheNextHandResetsTheTableUnderARunningShowdown) {
    OpenTable();
    Join(Session(ShowdownPlayers(false), 4, Loop(5, FullBoard)));
    Settle();
    const double t0 = PushPhase(Session(ShowdownPlayers(), 4, Loop(6, FullBoard, Winners)));
    RunTo(t0 + 2.5);
    // 11:1 leaves and the next hand waits while the first winner's chips still fly.
    const std::string waiting = PokerFixture::Player("10:1", 0, 1, 66000) + "," + PokerFixture::Player("14:1", 4, 1, 7000);
    EXPECT_EQ(table->ChipPot->TxtChip->GetText(), "12.000");
    PushPhase(Hand(Session(waiting, 2, Loop(1)), "78"));
    EXPECT_EQ(Refunds(), "- - - - - -");
    EXPECT_FALSE(table->ChipPot->GetGameObject()->ActiveSelf()) << "the paid-out pot goes";
    EXPECT_EQ(Seat(2)->AccountId, "14:1");
    RunTo(t0 + 15);
    EXPECT_TRUE(Seat(1)->AccountId.empty());
    EXPECT_EQ(Seat(2)->TxtCoin->GetText(), "7.000");
    EXPECT_EQ(Seat(0)->TxtCoin->GetText(), "66.000");
    // The old showdown stopped with its hand: no second winner, banner or pay-out follows.
    EXPECT_EQ(Banner(), "none");
    EXPECT_EQ(Refunds(), "- - - - - -");
}

// Leaving during the showdown and coming back into a running hand: the old showdown stops with
// the table left, so it neither paints its cards, marks and banner over the new hand nor sets a
// seat's balance to its old figure.
TEST_F(PokerShowdownTest, LeavingDuringTheShowdownAndComingBackStopsTheOldShowdown) {
    OpenTable();
    Join(Session(ShowdownPlayers(false), 4, Loop(5, FullBoard)));
    Settle();
    Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 4, "Amount": 1000, "BetInRound": 1000})"), 0,
                                              Json::parse(R"({"AccountId": "11:1"})")}));
    const double t0 = PushPhase(Session(ShowdownPlayers(), 4, Loop(6, FullBoard, Winners)));
    RunTo(t0 + 0.5);  // before the cards turn
    Push("playerLeave", Json::array({"10:1", nullptr}), 1);
    const std::string running = Player("10:1", 0, 1, 30000, Cards2(1, 2)) + "," + Player("12:1", 4, 1, 12345) + "," +
                                Player("11:1", 5, 1, 23456);
    Join(Hand(Session(running, 3, Loop(3, R"([{"OrdinalValue": 7}, {"OrdinalValue": 8}, {"OrdinalValue": 9}])")), "78"));
    RunTo(t0 + 20);
    EXPECT_EQ(Seat(2)->TxtCoin->GetText(), "12.345");
    EXPECT_EQ(Seat(1)->TxtCoin->GetText(), "23.456");
    EXPECT_EQ(Seat(0)->TxtCoin->GetText(), "30.000");
    EXPECT_EQ(Banner(), "none");
    EXPECT_EQ(Refunds(), "- - - - - -");
    EXPECT_EQ(BoardView()->Describe(), "board 7,8,9");
    for (int i : {0, 1, 2}) EXPECT_FALSE(Seat(i)->EffectController->GetGameObject()->ActiveSelf()) << i;  // no old action label
}

// A phase that comes late, after a later phase or the next hand, changes nothing; a phase that
// comes twice deals or pays nothing twice.
TEST_F(PokerShowdownTest, ALateOrRepeatedPhaseChangesNothing) {
    OpenTable();
    Join(Session(ShowdownPlayers(false), 4, Loop(5, FullBoard)));
    Settle();
    const Json showdown = Session(ShowdownPlayers(), 4, Loop(6, FullBoard, Winners));
    const double t0 = PushPhase(showdown);
    Push("notifyChangePhrase", Json::array({showdown, 20}), 1);  // the same showdown again
    RunTo(t0 + 1.5);
    const std::string stacks = Refunds();
    EXPECT_EQ(std::count(stacks.begin(), stacks.end(), '='), 3) << stacks;  // one refund stack a player
    RunTo(t0 + 20);
    EXPECT_EQ(Seat(0)->TxtCoin->GetText(), "66.000");
    EXPECT_EQ(Refunds(), "- - - - - -");
    const std::string players = Player("10:1", 0, 1, 66000, Cards2(1, 2)) + "," + Player("11:1", 5, 1, 44000);
    PushPhase(Hand(Session(players, 2, Loop(2)), "78"));
    RunFor(3, Dt);
    // The river of the hand before, late: the new hand's table stays.
    Push("notifyChangePhrase", Json::array({Session(ShowdownPlayers(false), 4, Loop(5, FullBoard)), 20}), 1);
    EXPECT_EQ(table->Session->CurrentGameLoopId, "78");
    EXPECT_EQ(Seat(0)->TxtCoin->GetText(), "66.000");
    PushPhase(Hand(Session(players, 2, Loop(3, R"([{"OrdinalValue": 7}, {"OrdinalValue": 8}, {"OrdinalValue": 9}])")), "78"));
    // The pre-flop of this hand after its flop: ignored.
    Push("notifyChangePhrase", Json::array({Hand(Session(players, 2, Loop(2)), "78"), 20}), 1);
    EXPECT_EQ(static_cast<int>(table->Session->GameLoop->Phrase), 3);
}

TEST_F(PokerShowdownTest, TwoHandsInARowCreateNoNewPooledObjects) {
    OpenTable();
    const std::string players = Player("10:1", 0, 1, 50000, Cards2(12, 25)) + "," + Player("11:1", 5, 1, 40000);
    Join(Session(players, 2));
    Settle();
    int number = 80;
    auto hand = [&] {
        const std::string id = std::to_string(++number);
        const auto Session = [&](const std::string& p, int count, const std::string& loop) {
            return Hand(PokerFixture::Session(p, count, loop), id);
        };
        PushPhase(Session(players, 2, Loop(2)));
        RunFor(3, Dt);
        // Bets on the seats go to the pot at the flop.
        Push("notifyFinishActions", Json::array({"11:1", Json::parse(R"({"Action": 3, "Amount": 1000, "BetInRound": 1000})"),
                                                  0, Json::parse(R"({"AccountId": "11:1"})")}), 1);
        PushPhase(Session(players, 2, Loop(3, R"([{"OrdinalValue": 3}, {"OrdinalValue": 17}, {"OrdinalValue": 30}])")));
        RunFor(4, Dt);
        PushPhase(Session(ShowdownPlayers(), 4, Loop(6, FullBoard, Winners)));
        RunFor(16, Dt);
        PushPhase(Session(players, 2, Loop(1)));
        RunFor(1, Dt);
        return std::vector<size_t>{table->PoolCardObj.size(), table->PoolChipObj.size(), table->PoolChipPlayer.size()};
    };
    const auto first = hand();
    EXPECT_GE(first[0], 4u);
    EXPECT_EQ(first[1], 12u);
    EXPECT_GE(first[2], 1u);
    EXPECT_EQ(hand(), first);
}

}  // namespace
}  // namespace PokerTest
