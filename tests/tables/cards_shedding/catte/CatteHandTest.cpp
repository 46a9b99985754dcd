// A Catte hand on the table: the deal on the manual clock, the flights of played cards, the end
// of a trick, the instant-win hands, the result and its clearing.
#include <gtest/gtest.h>

#include <algorithm>

#include "CatteFixture.h"

namespace CatteTest {
namespace {

using Platform::Vector3;

class CatteHandTest : public CatteFixture {
protected:
    // Four players; the own seat is 0, 7003:1 seat 1, 7004:1 seat 2, 7001:1 seat 3.
    static Json Players(Json mine, Json p7003, Json p7004, Json p7001) {
        return Json::array({Player("7001:1", 0, std::move(p7001)), Player(kMe, 2, std::move(mine)),
                            Player("7003:1", 3, std::move(p7003)), Player("7004:1", 4, std::move(p7004))});
    }
    static Json Dealt() {
        return Players(Hand({4, 17, 30, 43, 8, 51}), Hand({-1, -1, -1, -1, -1, -1}), Hand({-1, -1, -1, -1, -1, -1}),
                       Hand({-1, -1, -1, -1, -1, -1}));
    }
    void Sit(Json players) {
        StartTable();
        Enter(RoomJson(std::move(players)));
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01) << "x";
        EXPECT_NEAR(actual.y, expected.y, 0.01) << "y";
    }
    std::vector<Platform::GameObject*> DealtInAir() const {
        std::vector<Platform::GameObject*> out;
        for (auto& h : table->DeckCards())
            if (h.Get() && h->ActiveSelf()) out.push_back(h.Get());
        return out;
    }
};

// 0.2 s, then each other seat gets six backs 0.05 s apart and its badge shows 6 after the sixth;
// the own six backs spread from x -155 to 195 at y -205 before the hand turns face up.
TEST_F(CatteHandTest, TheDealTimesItsCardsAndBadges) {
    Sit(FourPlayers());
    RoomData(RoomJson(Dealt(), 5, {{"Phrase", 1}}));
    RunFor(0.45);
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(seats[i]->CardCount(), 0) << i;
    EXPECT_EQ(HandRow(0), "empty");
    RunFor(0.1);
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(seats[i]->CardCount(), 6) << i;
    EXPECT_EQ(seats[4]->CardCount(), 0);
    EXPECT_EQ(table->DeckCards().size(), 24u);  // three seats of six and the own six, all still out
    RunFor(0.65);                                 // 1.2 s: the others' backs have landed
    auto own = DealtInAir();
    ASSERT_EQ(own.size(), 6u);
    std::sort(own.begin(), own.end(), [](auto* a, auto* b) {
        return a->GetTransform()->LocalPosition().x < b->GetTransform()->LocalPosition().x;
    });
    for (size_t j = 0; j < own.size(); ++j) {
        ExpectNear(own[j]->GetTransform()->LocalPosition(), {70.f * static_cast<float>(j) - 155, -205, 0});
        EXPECT_NEAR(own[j]->GetTransform()->LocalScale().x, 1.3, 0.01);
    }
    RunFor(0.8);
    EXPECT_TRUE(DealtInAir().empty());
    EXPECT_EQ(HandRow(0), "4 | 17 | 30 | 43 | 8 | 51");
    // The pool serves the next deal without new copies.
    RoomData(RoomJson(Dealt(), 5, {{"Phrase", 1}}));
    RunFor(2);
    EXPECT_EQ(table->DeckCards().size(), 24u);
}

// Where a played card starts and lands: 72 a hand index right of the own hand position, 30/37
// off another seat's; 39 (own) or 34 (others) a card already shown right of the row start.
TEST_F(CatteHandTest, APlayedCardStartsAndLandsByItsIndexAndTheShownCards) {
    struct Case {
        const char* name;
        std::string who;
        int card;
        int shown;
        Vector3 start, end;
        float scale;
        const char* sprite;
    };
    const std::vector<Case> cases = {
        {"own index 0", kMe, 4, 0, {-212.8f, -279, 0}, {-211, -125, 0}, 0.74f, "card4"},
        {"own index 3", kMe, 43, 0, {-212.8f + 216, -279, 0}, {-211, -125, 0}, 0.74f, "card43"},
        {"own third card", kMe, 4, 2, {-212.8f, -279, 0}, {-211 + 78, -125, 0}, 0.74f, "card4"},
        {"other first card", "7003:1", 12, 0, {420, 27, 0}, {235, -55, 0}, 0.6f, "back"},
        {"other third card", "7003:1", 12, 2, {420, 27, 0}, {235 + 68, -55, 0}, 0.6f, "back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) Restart();
        const Json shown = c.shown ? Shown({{20, 1}, {21, 2}}) : Json::array();
        Sit(Players(Hand({4, 17, 30, 43}, c.who == kMe ? shown : Json::array()),
                    Hand({-1, -1, -1, -1}, c.who == kMe ? Json::array() : shown), Hand({-1}), Hand({-1})));
        table->showCard({c.who, c.card, false}, false);
        auto flights = Flights();
        ASSERT_EQ(flights.size(), 1u);
        Platform::Transform* t = flights[0]->GetTransform();
        ExpectNear(t->LocalPosition(), c.start);
        EXPECT_EQ(flights[0]->GetComponent<Platform::Image>()->SpriteName(), c.sprite);
        RunFor(0.6);
        EXPECT_TRUE(Flights().empty());
        ExpectNear(t->LocalPosition(), c.end);
        EXPECT_NEAR(t->LocalScale().x, c.scale, 0.001);
    }
}

// The own card leaves the hand at once; another player's face-up card lands as a back and turns
// over (0.15 s + 0.15 s); a face-down one stays a grey back; the badges count down.
TEST_F(CatteHandTest, PlayedCardsLandInTheirRows) {
    Sit(Players(Hand({4, 17, 30}), Hand({-1, -1}), Hand({-1}), Hand({-1, -1})));
    table->showCard({kMe, 17, false}, false);
    table->showCard({"7003:1", 12, false}, false);
    table->showCard({"7004:1", -1, true}, false);
    EXPECT_EQ(HandRow(0), "4 | 30");  // slot 1 hidden at once
    EXPECT_EQ(seats[2]->CardCount(), 0);
    RunFor(0.6);
    EXPECT_EQ(PlayedRow(0), "17");
    EXPECT_EQ(HandRow(0), "4 | 30");
    EXPECT_EQ(HandRow(1), "back");
    EXPECT_EQ(seats[1]->CardCount(), 1);
    EXPECT_EQ(HandRow(2), "back grey");
    RunFor(0.3);
    EXPECT_EQ(HandRow(1), "12");
    EXPECT_EQ(HandRow(2), "back grey");
    // A play of a player not at the table, or without a hand, is ignored.
    table->showCard({"9999:1", 3, false}, false);
    EXPECT_TRUE(Flights().empty());
}

// The trick's end marks every seat's last shown card with the status the server wrote.
TEST_F(CatteHandTest, TheEndOfATrickGreysTheLostCards) {
    Sit(Players(Hand({5}, Shown({{4, 0}})), Hand({-1}, Shown({{12, 0}})), Hand({-1}, Shown({{-1, 3}})),
                Hand({-1}, Shown({{20, 0}}))));
    EXPECT_EQ(HandRow(1), "12");
    RoomData(RoomJson(Players(Hand({5}, Shown({{4, 1}})), Hand({-1}, Shown({{12, 2}})), Hand({-1}, Shown({{-1, 3}})),
                              Hand({-1}, Shown({{20, 2}}))),
                      5, {{"Phrase", 3}, {"Role", kMe}, {"Actions", {0, 1}}}));
    RunFor(0.35);
    EXPECT_EQ(PlayedRow(0), "4");
    EXPECT_EQ(HandRow(1), "12 grey");
    EXPECT_EQ(HandRow(2), "back grey");
    EXPECT_EQ(HandRow(3), "20 grey");
}

// The result, case by case: the seats' lines and the rows it lays out.
TEST_F(CatteHandTest, TheResultByCase) {
    const Json four = {{"Cards", {0, 13, 26, 39}}, {"Type", 3}};
    struct Case {
        const char* name;
        Json players;
        Json prizes;
        std::string winner;
        std::vector<std::string> lines;  // seats 0 to 3
        std::vector<std::string> rows;   // own played row, hand rows of seats 1 to 3, the instant-win row
    };
    const std::vector<Case> cases = {
        {"one card laid out",
         Players(Hand({8}), Hand({9}), Hand({-1}), Hand({10, 11})),
         {{{"id", kMe}, {"prize", 285000}}, {{"id", "7003:1"}, {"prize", -95000}}, {{"id", "7004:1"}, {"prize", -95000}},
          {{"id", "7001:1"}, {"prize", -95000}}},
         kMe,
         {"5512:1 n5512 1.000, won +285.000", "7003:1 n7003 1.000, dimmed, lost -95.000",
          "7004:1 n7004 1.000, dimmed, lost -95.000", "7001:1 n7001 1.000, dimmed, lost -95.000"},
         {"8 x1.5", "9 x1.5", "back", "empty", "empty"}},
        {"four of a kind",
         Players({{"HandCards", {0, 13, 26, 39, 5, 6}}, {"SpecialHand", four}}, Hand({7, 8}), Hand({-1, -1}), Hand({10})),
         {{{"id", kMe}, {"prize", 300000}}, {{"id", "7003:1"}, {"prize", -100000}}}, kMe,
         {"5512:1 n5512 1.000, won +300.000, instant win", "7003:1 n7003 1.000, dimmed, lost -100.000",
          "7004:1 n7004 1.000, dimmed, lost", "7001:1 n7001 1.000, dimmed, lost"},
         {"empty", "7 grey | 8 grey", "back grey | back grey", "10 grey", "0 | 13 | 26 | 39 | 5 grey | 6 grey"}},
        {"three of four knocked out",
         Players(Hand({8, 9}), Hand({-1, -1}, Json::array(), 1), Hand({-1, -1}, Json::array(), 1),
                 Hand({-1, -1}, Json::array(), 1)),
         {{{"id", kMe}, {"prize", 300000}}, {{"id", "7003:1"}, {"prize", -100000}}, {{"id", "7004:1"}, {"prize", -100000}},
          {{"id", "7001:1"}, {"prize", -100000}}},
         kMe,
         {"5512:1 n5512 1.000, wins over all", "7003:1 n7003 1.000, dimmed, knocked out, lost -100.000",
          "7004:1 n7004 1.000, dimmed, knocked out, lost -100.000", "7001:1 n7001 1.000, dimmed, knocked out, lost -100.000"},
         {"empty", "empty", "empty", "empty", "empty"}},
        {"a player without a hand is skipped",
         Players(Hand({8, 9}), Hand({-1, -1}), Hand({-1, -1}), nullptr),
         {{{"id", kMe}, {"prize", 50000}}, {{"id", "7001:1"}, {"prize", -1}}}, kMe,
         {"5512:1 n5512 1.000, won +50.000", "7003:1 n7003 1.000, dimmed, lost", "7004:1 n7004 1.000, dimmed, lost",
          "7001:1 n7001 1.000"},
         {"empty", "empty", "empty", "empty", "empty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) Restart();
        Sit(FourPlayers());
        RoomData(RoomJson(c.players, 5, {{"Phrase", 4}, {"Timeout", 5}, {"Winner", c.winner}, {"Prizes", c.prizes}}));
        RunFor(1);
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(SeatLine(i), c.lines[i]) << "seat " << i;
        EXPECT_EQ(PlayedRow(0), c.rows[0]);
        for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(HandRow(i), c.rows[i]) << "seat " << i;
        EXPECT_EQ(KingRow(), c.rows[4]);
        EXPECT_TRUE(table->ResultPending());
    }
}

// The amount flies for a win and a loss; the win over all others shows its effect in its place.
TEST_F(CatteHandTest, TheWinOverAllShowsNoAmount) {
    Sit(FourPlayers());
    RoomData(RoomJson(Players(Hand({8, 9}), Hand({-1}, Json::array(), 1), Hand({-1}, Json::array(), 1), Hand({-1}, Json::array(), 1)),
                      5, {{"Phrase", 4}, {"Timeout", 5}, {"Prizes", {{{"id", kMe}, {"prize", 300000}}, {{"id", "7003:1"}, {"prize", -100000}}}}}));
    EXPECT_FALSE(seats[0]->CoinFly()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(seats[1]->CoinFly()->GetGameObject()->ActiveSelf());
    auto* coins = seats[0]->GetGameObject()->Find("WinAdvantageEffect/Coins");
    EXPECT_FALSE(coins->ActiveSelf());
    RunFor(2.1);
    EXPECT_TRUE(coins->ActiveSelf());
}

// Every instant-win hand is drawn, the own one in its row and those listed after it too.
TEST_F(CatteHandTest, InstantWinsListedAfterTheOwnOneAreDrawn) {
    Sit(Players(Hand({0, 1, 2, 3, 4, 5}), Hand({-1, -1, -1, -1, -1, -1}), Hand({-1}), Hand({-1})));
    Json mine = {{"HandCards", {0, 1, 2, 3, 4, 5}}, {"SpecialHand", {{"Cards", {0, 1, 2, 3, 4, 5}}, {"Type", 2}}}};
    Json later = {{"HandCards", {-1, -1, -1, -1, -1, -1}}, {"SpecialHand", {{"Cards", {13, 14, 15, 16}}, {"Type", 3}}}};
    RoomData(RoomJson(Players(mine, later, Hand({-1}), Hand({-1})), 5, {{"Phrase", 2}}));
    EXPECT_EQ(HandRow(0), "empty");
    EXPECT_EQ(HandRow(1), "13 | 14 | 15 | 16");
    EXPECT_EQ(seats[1]->CardCount(), 0);
    RunFor(0.5);
    EXPECT_EQ(KingRow(), "0 | 1 | 2 | 3 | 4 | 5");
}

// A deal 3 s into a result of 5 s clears the result at once and keeps the new hand past 5 s.
TEST_F(CatteHandTest, ADealBeforeTheResultTimeKeepsTheNewHand) {
    Sit(FourPlayers());
    RoomData(RoomJson(Players(Hand({8}, Shown({{4, 1}})), Hand({9}), Hand({-1}), Hand({10})), 5,
                      {{"Phrase", 4}, {"Timeout", 5}, {"Prizes", {{{"id", kMe}, {"prize", 1000}}}}}));
    RunFor(3);
    EXPECT_EQ(SeatLine(0), "5512:1 n5512 1.000, won +1.000");
    RoomData(RoomJson(Dealt(), 5, {{"Phrase", 1}}));
    EXPECT_FALSE(table->ResultPending());
    EXPECT_EQ(SeatLine(0), "5512:1 n5512 1.000");
    EXPECT_EQ(PlayedRow(0), "empty");
    RunFor(3);
    EXPECT_EQ(HandRow(0), "4 | 17 | 30 | 43 | 8 | 51");
    for (size_t i = 1; i <= 3; ++i) EXPECT_EQ(seats[i]->CardCount(), 6) << i;
    // Without a new deal the result clears after its 5 s.
    RoomData(RoomJson(Players(Hand({8}), Hand({9}), Hand({-1}), Hand({10})), 5, {{"Phrase", 4}, {"Timeout", 5}}));
    RunFor(4.9);
    EXPECT_NE(HandRow(1), "empty");
    RunFor(0.2);
    EXPECT_EQ(HandRow(1), "empty");
    EXPECT_EQ(HandRow(0), "empty");
}

}  // namespace
}  // namespace CatteTest
