// The Tai Xiu wire records read from the servers' JSON: keys in any letter case, unknown keys
// skipped, missing fields left at zero or empty, numbers exact.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/frame/taixiu/AccountResultModel.h"
#include "minigames/frame/taixiu/BetOfAccount.h"
#include "minigames/frame/taixiu/CurrentResultModel.h"
#include "minigames/frame/taixiu/CurrentRoomsModel.h"
#include "minigames/frame/taixiu/CurrentSessionModel.h"
#include "minigames/frame/taixiu/GameResultModel.h"
#include "minigames/frame/taixiu/StatisticalLuckyDice.h"
#include "minigames/frame/taixiu/TaiXiuAccountHistory.h"
#include "minigames/frame/taixiu/TaiXiuTopAccounts.h"
#include "net/records/TopEventTaiXiuModel.h"
#include "platform/json/Json.h"

namespace {

using Platform::Json::Read;

// Reads one record and turns a failed read into a test failure that carries the reader's message
// and the JSON. The failure is not fatal: the caller goes on with a default T, so T must be
// default constructible.
template <class T>
T MustRead(const std::string& text) {
    std::string error;
    auto value = Read<T>(text, &error);
    // EXPECT, because the ASSERT macros return without a value and cannot stand in a function that
    // returns T.
    EXPECT_TRUE(value) << error << " in " << text;
    return value ? *value : T{};
}

TEST(TaiXiuRecordsTest, KeysInAnyLetterCaseFillTheSameFields) {
    // The servers' mixed case, all lower and all upper case.
    for (const char* text : {
             R"({"dice1":1,"dice2":5,"dice3":6,"locationIdWin":2,"gameSessionID":9000000000})",
             R"({"dice1":1,"dice2":5,"dice3":6,"locationidwin":2,"gamesessionid":9000000000})",
             R"({"DICE1":1,"DICE2":5,"DICE3":6,"LOCATIONIDWIN":2,"GAMESESSIONID":9000000000})",
         }) {
        auto r = MustRead<CurrentResultModel>(text);
        // The fields are widened to 64 bits so that one comparison covers all five and a mismatch
        // prints both lists. The session number needs more than 32 bits: cut to 32, 9000000000
        // would read as 410065408.
        EXPECT_EQ((std::vector<int64_t>{r.dice1, r.dice2, r.dice3, r.locationIdWin, r.gameSessionID}),
                  (std::vector<int64_t>{1, 5, 6, 2, 9000000000}))
            << text;
    }
    auto payout = MustRead<AccountResultModel>(
        R"({"ACCOUNTID":4,"GameSessionId":-2,"bettype":2,"BETVALUE":1,"RefundValue":30,"PRIZEVALUE":7000000000})");
    EXPECT_EQ(payout.accountId, 4);
    // Widened through an unsigned 32-bit number, -2 would come out as 4294967294.
    EXPECT_EQ(payout.SessionId(), -2);  // widened with its sign
    EXPECT_EQ(payout.BetType, 2);
    EXPECT_EQ(payout.refundValue, 30);
    EXPECT_EQ(payout.prizeValue, 7000000000);
}

TEST(TaiXiuRecordsTest, MissingFieldsStayEmptyAndUnknownKeysAreSkipped) {
    // The unknown key holds a nested object and stands before a known one, so RemainBetting is
    // found only when the whole nested value has been passed over.
    auto session = MustRead<CurrentSessionModel>(R"({"GameStatus":1,"Extra":{"x":[1,2]},"RemainBetting":42})");
    EXPECT_EQ(session.GameStatus, 1);
    EXPECT_EQ(session.RemainBetting, 42);
    EXPECT_EQ(session.GameSessionID, 0);
    EXPECT_TRUE(session.RacingTime.IsMinValue());

    auto rooms = MustRead<std::vector<CurrentRoomsModel>>(
        R"([{"TotalBetValue1":5000000000,"TotalAccount2":3},{"BetType":2}])");
    // Fatal, since a failed read gives an empty vector and the indexing below would run past its
    // end.
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].TotalBetValue1, 5000000000);
    EXPECT_EQ(rooms[0].TotalAccount2, 3);
    EXPECT_EQ(rooms[0].TotalBetValue2, 0);

    // The text has Type2Location1 but no Type2: a key must match in full, so the longer one leaves
    // the Type2 list empty.
    auto stats = MustRead<StatisticalLuckyDice>(
        R"({"type1":[{"gamesessionid":12,"dicesum":11,"LocationIDWin":2},{"GameSessionID":0}],"Type2Location1":4})");
    ASSERT_EQ(stats.Type1.size(), 2u);
    EXPECT_EQ(stats.Type1[0].DiceSum, 11);
    EXPECT_EQ(stats.Type1[1].GameSessionID, 0);  // the end of the filled cells
    EXPECT_TRUE(stats.Type2.empty());
    EXPECT_EQ(stats.Type2Location1, 4);

    auto details = MustRead<GameResultModel>(
        R"({"GameSessionID":77,"ResultPrize":[{"Nickname":"An","LocationID":1,"BetValue":10,"CreatedTime":"2024-03-07T09:05:33"},
            {"nickname":"Binh","locationid":0},{"Nickname":"Chi","LocationID":3}]})");
    ASSERT_EQ(details.ResultPrize.size(), 3u);
    EXPECT_TRUE(details.ResultPrize[0].IsXiu());
    // The text names no time zone, and the hour comes back as written.
    EXPECT_EQ(details.ResultPrize[0].CreatedTime.Hour(), 9);
    EXPECT_FALSE(details.ResultPrize[1].IsXiu());  // 0 and 3 are listed under Tai
    EXPECT_FALSE(details.ResultPrize[2].IsXiu());
    EXPECT_EQ(details.ResultPrize[1].Nickname, "Binh");

    auto top = MustRead<std::vector<TaiXiuTopAccounts>>(R"([{"NICKNAME":"Dung","PrizeValue":123456789012}])");
    // at() throws on an empty vector, so a failed read ends the test here instead of reading past
    // the end.
    EXPECT_EQ(top.at(0).Nickname, "Dung");
    EXPECT_EQ(top.at(0).PrizeValue, 123456789012);
    auto event = MustRead<TopEventTaiXiuModel>(R"({"nickname":"Em","continuouscount":8,"Rank":1,"GameSessionID":5})");
    EXPECT_EQ(event.ContinuousCount, 8);
}

TEST(TaiXiuRecordsTest, HistoryAmountsAboveThe32BitRangeStillRead) {
    auto history = MustRead<std::vector<TaiXiuAccountHistory>>(
        R"([{"GameSessionID":9,"LocationName":"2","Result":"4-5-6","TotalBetValue":3000000000,
             "RefundValue":2147483648,"PrizeValue":-1,"StartTime":"2024-01-02T03:04:05"}])");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].TotalBetValue, 3000000000);
    // 2147483648 is one above the largest signed 32-bit value, while the -1 below rules out an
    // unsigned type for the prize.
    EXPECT_EQ(history[0].RefundValue, 2147483648);
    EXPECT_EQ(history[0].PrizeValue, -1);
    EXPECT_EQ(history[0].LocationName, "2");
}

// A bad value fails the whole read. 4294967296 is 2^32: wrapped to 32 bits it would become 0 and
// look like a missing session number.
TEST(TaiXiuRecordsTest, ValuesOfTheWrongKindFailTheRead) {
    std::string error;
    // A 32-bit session number out of range, a text for a number, an object for a list.
    EXPECT_FALSE(Read<BetOfAccount>(R"({"GameSessionID":4294967296})", &error));
    EXPECT_FALSE(Read<CurrentResultModel>(R"({"dice1":"six"})", &error));
    // A lone object is not taken as a list of one.
    EXPECT_FALSE(Read<GameResultModel>(R"({"ResultPrize":{"Nickname":"x"}})", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
