// The Catte wire records as the server writes them: defaults of missing keys, the server's own
// spellings, keys in any letter case and negative card codes.
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "tables/cards_shedding/catte/ActionModel.h"
#include "tables/cards_shedding/catte/LeaveModel.h"
#include "tables/cards_shedding/catte/RoomModel.h"
#include "tables/framework/CasinoPlayerLeave.h"
#include "tables/framework/CasinoResponse.h"

namespace {

using namespace Catte;
using Platform::Json::Read;

// A key that is absent, a list sent as null and an empty SpecialHand must all give the same empty
// record, so code that draws a hand can loop over its lists without checking first. Cards inside
// SpecialHand is optional: it has a value only when the key was sent.
TEST(CatteRecordsTest, AHandWithoutItsListsOrSpecialHandReadsEmpty) {
    struct Case {
        const char* json;
        size_t handCards, shownCards;
        bool specialCards;
        ToiTrangType type;
    };
    // Counts are of entries, not of visible cards: [3, -1, 0] gives 3, because the hidden -1 and
    // the card 0 both keep their place.
    const Case cases[] = {
        {R"({})", 0, 0, false, ToiTrangType::None},
        {R"({"Status": 1})", 0, 0, false, ToiTrangType::None},
        {R"({"HandCards": null, "ShownCards": null, "SpecialHand": {}})", 0, 0, false, ToiTrangType::None},
        {R"({"handcards": [3, -1, 0], "SHOWNCARDS": [{"OrdinalValue": 5, "Status": 3}]})", 3, 1, false, ToiTrangType::None},
        {R"({"SpecialHand": {"Cards": [0, 13, 26, 39], "Type": 3}})", 0, 0, true, ToiTrangType::FourOfAKind},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        auto hand = Read<HandModel>(c.json, &error);
        // The reader's error text is printed on failure. The assertion has to stop the test here,
        // since the lines below dereference hand.
        ASSERT_TRUE(hand) << error;
        EXPECT_EQ(hand->HandCards.size(), c.handCards);
        EXPECT_EQ(hand->ShownCards.size(), c.shownCards);
        EXPECT_EQ(hand->SpecialHand.Cards.has_value(), c.specialCards);
        EXPECT_EQ(hand->SpecialHand.Type, c.type);
    }
}

TEST(CatteRecordsTest, ARoomPushReadsWithTheServersSpellingsAndNegativeCodes) {
    // The balance 9000000000 is above 2147483647, so it survives only in a field wider than 32
    // bits. The key "registedleavingroom" has to match the field's own spelling, letter case
    // aside.
    const char* json = R"({"c": 2, "m": "ok", "r": {
        "session": {"actions": [0, 1], "timeout": 15, "phrase": 3, "role": "5512:1",
                    "prizes": [{"id": "5512:1", "prize": -1000}]},
        "players": [{"accountid": "5512:1", "registedleavingroom": true, "position": 4, "balance": 9000000000,
                     "hand": {"HandCards": [-1, -1, 0], "ShownCards": [{"OrdinalValue": -1, "Status": 3}],
                              "Status": 1}}],
        "MAXPLAYER": 5, "currency": 1, "sessionid": 808}})";
    std::string error;
    auto envelope = Read<CasinoResponse<RoomModel>>(json, &error);
    ASSERT_TRUE(envelope) << error;
    EXPECT_EQ(envelope->ErrorCode, 2);
    EXPECT_EQ(envelope->Messenge, "ok");
    const RoomModel& room = *envelope->Result;
    ASSERT_TRUE(room.Session);
    // Enums travel as plain numbers, so the enumerators' values are part of the protocol: phrase 3
    // is SHOWCARD, card status 3 is DOWN, hand status 1 is GUCTUNG and currency 1 is ZUL.
    EXPECT_EQ(room.Session->Phrase, CattePhrase::SHOWCARD);
    EXPECT_EQ(room.Session->Actions, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(room.Session->Prizes.at(0).prize, -1000);
    ASSERT_EQ(room.Players.size(), 1u);
    const PlayerModel& p = room.Players[0];
    EXPECT_TRUE(p.RegistedLeavingRoom);
    EXPECT_EQ(p.Balance, 9000000000);
    ASSERT_TRUE(p.Hand);
    EXPECT_EQ(p.Hand->HandCards, (std::vector<int32_t>{-1, -1, 0}));
    EXPECT_TRUE(IsFaceHidden(p.Hand->HandCards[0]));
    EXPECT_FALSE(IsFaceHidden(p.Hand->HandCards[2]));  // 0 is a real card
    EXPECT_EQ(p.Hand->ShownCards[0].Status, CardStatus::DOWN);
    EXPECT_EQ(p.Hand->Status, HandStatus::GUCTUNG);
    EXPECT_EQ(room.Currency, MoneyType::ZUL);
    EXPECT_EQ(room.SessionId, 808);
}

// A null Session and a missing Hand both stay unset instead of becoming default records, so users
// must test them before dereferencing.
TEST(CatteRecordsTest, ARoomWithoutASessionOrHandsHasNone) {
    auto room = Read<RoomModel>(R"({"Players": [{"AccountId": "1:1"}], "Session": null})");
    ASSERT_TRUE(room);
    EXPECT_FALSE(room->Session);
    EXPECT_FALSE(room->Players.at(0).Hand);
}

// Leaves arrive as a bare array, and an entry without a reason reads as 0. A face-down play may
// carry -1 as its card.
TEST(CatteRecordsTest, PlaysLeavesAndTheLeaveAnswerRead) {
    auto action = Read<ActionModel>(R"({"ID": "5512:1", "Card": -1, "FaceDown": true})");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->card, -1);
    EXPECT_TRUE(action->faceDown);
    auto leaves = Read<std::vector<LeaveModel>>(R"([{"id": "1:1", "reason": -20021}, {"id": "2:1"}])");
    ASSERT_TRUE(leaves);
    EXPECT_EQ((*leaves)[0].reason, -20021);
    EXPECT_EQ((*leaves)[1].reason, 0);
    auto leave = Read<CasinoResponse<CasinoPlayerLeave>>(R"({"c": 0, "r": {"Id": "5512:1", "status": true}})");
    ASSERT_TRUE(leave && leave->Result);
    EXPECT_TRUE(leave->Result->status);
}

TEST(CatteRecordsTest, BadInputIsRefusedWithoutChangingTheRecord) {
    // In order: text for a number deep in a list, a number too large for the field, a number for a
    // list, an integer beyond 32 bits, and a missing closing brace.
    for (const char* json : {R"({"Players": [{"Position": "x"}]})", R"({"Session": {"Timeout": 1e99}})",
                             R"({"Players": 3})", R"({"MaxPlayer": 99999999999})", R"({"Id": 1)"}) {
        SCOPED_TRACE(json);
        RoomModel room;
        room.Id = 7;
        EXPECT_FALSE(Platform::Json::ReadInto(json, room));
        // The last input is the telling one: it gives Id 1 before it breaks off, yet the record
        // still holds 7.
        EXPECT_EQ(room.Id, 7);
    }
}

}  // namespace
