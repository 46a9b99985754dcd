// The Tien Len card code and wire records: card numbers to rank and suit, the card order, the
// seat rotation, and a mixed-case "joinGame" read with its players in the order sent.
#include <algorithm>
#include <climits>

#include "TienLenFixture.h"
#include "platform/json/Json.h"
#include "platform/signalr/JsonConvert.h"

namespace TienLenTest {
namespace {

using namespace TienLenMienNam;

// The rank is the ordinal divided by 4, plus 3, and the remainder is the suit in the order BICH,
// TEP, RO, CO. So 44 gives 11 + 3 = 14 (the ace) with remainder 0, BICH, and 51 gives 12 + 3 = 15
// (the two) with remainder 3, CO.
TEST(TienLenCardTest, CardNumbersGiveRankAndSuit) {
    struct Case {
        int32_t ordinal, rank;
        Suite suit;
    };
    for (const Case& c : {Case{0, 3, Suite::BICH}, Case{3, 3, Suite::CO}, Case{44, 14, Suite::BICH},
                          Case{47, 14, Suite::CO}, Case{48, 15, Suite::BICH}, Case{51, 15, Suite::CO},
                          Case{2, 3, Suite::RO}, Case{5, 4, Suite::TEP}}) {
        SCOPED_TRACE(c.ordinal);
        const Card card = Card::FromOrdinal(c.ordinal);
        EXPECT_EQ(card.CardNumber, c.rank);
        EXPECT_EQ(card.CardSuite, c.suit);
        EXPECT_EQ(card.OrdinalValue, c.ordinal);
        // The stored number and the one Ordinal() returns must agree, or a card would go back
        // under another number than it came with.
        EXPECT_EQ(card.Ordinal(), c.ordinal);
        EXPECT_TRUE(card.Flip);
        EXPECT_FALSE(card.IsDraggable);
    }
}

// The result is a list, not a set: 48 given twice gives two cards, in their places.
TEST(TienLenCardTest, ConvertKeepsOrderAndDuplicates) {
    EXPECT_EQ(Ordinals(TLMNManager::ConvertCardFromOrd({48, 2, 48})), "48,2,48");
    EXPECT_TRUE(TLMNManager::ConvertCardFromOrd({}).empty());
}

TEST(TienLenCardTest, SortingOrdersByRankThenSuitValue) {
    auto cards = TLMNManager::ConvertCardFromOrd({48, 47, 2});
    std::sort(cards.begin(), cards.end());
    // The two of BICH (48) sorts above the ace of CO (47): the two is the highest rank, 15 against
    // 14.
    EXPECT_EQ(Ordinals(cards), "2,47,48");
    // Same rank: BICH 0 < TEP 13 < RO 26 < CO 39, not the declaration order.
    const Card spade = Card::FromOrdinal(20), club = Card::FromOrdinal(21), diamond = Card::FromOrdinal(22),
               heart = Card::FromOrdinal(23);
    // Ordinals 20 to 23 are the four eights, so only the suit decides here. The checks expect
    // exactly 1, -1 or 0, not just the sign.
    EXPECT_EQ(club.CompareTo(spade), 1);
    EXPECT_EQ(club.CompareTo(diamond), -1);
    EXPECT_EQ(heart.CompareTo(diamond), 1);
    EXPECT_EQ(heart.CompareTo(heart), 0);
    EXPECT_EQ(Card::FromOrdinal(19).CompareTo(spade), -1);  // a lower rank beats any suit
}

// Turns a server position into a seat on the screen, counted from the player's own position: 1
// seen from 2 gives (1 - 2 + 4) % 4 = 3, and 0 seen from 3 gives 1. At the two-player table the
// opponent sits at seat 2 whatever the distance.
TEST(TienLenSeatTest, SeatsRotateFromTheOwnSeat) {
    struct Case {
        int pos, myPos;
        bool solo;
        int seat;
    };
    // The last two rows hold positions off the table, whose plain difference would overflow an
    // int. They must give -1 instead of an index into the seats.
    for (const Case& c : {Case{0, 2, false, 2}, Case{1, 2, false, 3}, Case{2, 2, false, 2}, Case{3, 2, false, 1},
                          Case{3, 0, false, 3}, Case{0, 3, false, 1}, Case{1, 0, true, 2}, Case{0, 1, true, 2},
                          Case{3, 2, true, 2}, Case{INT_MAX, -1, false, -1}, Case{INT_MIN, INT_MAX, false, -1}}) {
        SCOPED_TRACE(std::to_string(c.pos) + " from " + std::to_string(c.myPos) + (c.solo ? " solo" : ""));
        EXPECT_EQ(TLMNManager::SeatIndex(c.pos, c.myPos, c.solo), c.seat);
    }
}

// The keys come in lower, upper and mixed case and must all reach their fields. The three players
// are sent in an order that sorting would change, so a sorted map would fail here.
TEST(TienLenRecordsTest, MixedCaseJoinKeepsPlayersInWireOrder) {
    const auto s = Platform::Json::Read<GameSession>(R"({
        "currentgameloopid": 9000000007, "NAME": "Ban 1", "isPlaying": true, "moneytype": 1, "minBet": 50000,
        "countActivePlayer": 3, "countplayers": 3,
        "players": {
            "12:10": {"accountid": "12:10", "position": 3, "status": 1, "handcards": [{"ordinalvalue": 7}],
                      "account": {"accountId": "12:10", "nickname": "b", "goldbalance": 12000000000}},
            "12:1": {"AccountId": "12:1", "Position": 1, "Status": 0, "ConnectionStatus": 2},
            "10:1": {"AccountId": "10:1", "Position": 0, "Status": 2}
        },
        "gameloop": {"currturncards": [{"key": "12:10", "value": {"count": 2, "cards": [4, 5]}}],
                     "sessionresult": {"resultlist": [{"accountid": "12:10", "money": -3000000000, "resultfamily": 3,
                                                       "baithoi": [48], "wintype": -1}]}}
    })");
    // Stops the test when the text was not read, since everything below dereferences the record.
    ASSERT_TRUE(s);
    // Larger than 32 bits can hold, like the balance and the lost money below, so narrowing any of
    // these fields would show.
    EXPECT_EQ(s->CurrentGameLoopId, 9000000007);
    EXPECT_EQ(s->Name, "Ban 1");
    EXPECT_EQ(s->MoneyType, MoneyType::ZUL);
    EXPECT_EQ(s->MinBet, 50000);
    Strings keys;
    for (const auto& [key, p] : s->Players) keys.push_back(key);
    EXPECT_EQ(keys, (Strings{"12:10", "12:1", "10:1"}));
    // Whole keys: 12:1 is not 12:10.
    ASSERT_TRUE(s->Players.Find("12:1"));
    EXPECT_EQ(s->Players.Find("12:1")->Position, 1);
    EXPECT_EQ(s->Players.Find("12:1")->ConnectionStatus, ConnectionStatus::LEAVING);
    const auto& b = *s->Players.Find("12:10");
    EXPECT_EQ(b.Status, PlayerStatus::PLAYING);
    EXPECT_EQ(b.Account.GoldBalance, 12'000'000'000);
    EXPECT_EQ(Ordinals(b.HandCards), "7");
    // The size is asserted first because the next check indexes the list; an empty one has to end
    // the test there.
    ASSERT_EQ(s->GameLoop.CurrTurnCards.size(), 1u);
    EXPECT_EQ(Ints(s->GameLoop.CurrTurnCards[0].Value.Cards), "4,5");
    ASSERT_EQ(s->GameLoop.SessionResult.ResultList.size(), 1u);
    const auto& r = s->GameLoop.SessionResult.ResultList[0];
    EXPECT_EQ(r.Money, -3'000'000'000);
    EXPECT_EQ(r.ResultFamily, ResultFamily::BET);
    // The wire's -1 stands for no type.
    EXPECT_EQ(r.WinType, ToiTrangType::None);

    // The clock is read by the other route, from an already parsed value through the SignalR
    // converter, which must ignore the case of keys as well.
    const auto timer = Platform::SignalR::FromJson<TimerTlmn>(
        Json::parse(R"({"time": 15, "state": {"accountid": "12:10", "allowedactions": [1, 2]}})"));
    EXPECT_EQ(timer.Time, 15);
    EXPECT_EQ(timer.State.AccountId, "12:10");
    EXPECT_EQ(Ints(timer.State.AllowedActions), "1,2");
}

// Tells three outcomes apart: a rule with its phrase in the table, a known rule whose phrase is
// absent (an empty label), and a number that is no rule (no label at all).
TEST(TienLenRecordsTest, GameRuleLabels) {
    SetPhrases({{"ca61", "Count cards"}});
    EXPECT_EQ(TLMNManager::ConvertGameRule(GameRule::DEM_LA), "Count cards");
    EXPECT_EQ(TLMNManager::ConvertGameRule(GameRule::NHAT_AN_TAT), "");
    EXPECT_EQ(TLMNManager::ConvertGameRule(static_cast<GameRule>(7)), std::nullopt);
    // The phrase table is shared by the whole process and this test has no fixture, so it has to
    // be put back here or later tests would find "ca61" in it.
    VerrinLocalization::ResetTable();
}

}  // namespace
}  // namespace TienLenTest
