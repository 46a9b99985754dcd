// The readers of the four rank answers: fields, skipped records, empty lists, the older list's
// order and the top-row rule of the normal-room list.

#include <gtest/gtest.h>

#include "fish_a/screens/RankLists.h"

namespace {

using Vurev::JackpotHistoryInfo;
using Vurev::RankLists;

struct NormalCase {
    const char* body;
    std::vector<std::string> names;  // the rows read, by nickname
};

TEST(RankListsTest, NormalRoomRecordsReadFieldsOneThreeFourFiveAndSix) {
    const auto rows = RankLists::ReadNormal("\"x\",\"2\",\"y\",\"Ann\",\"1500000\",\"10:01 07/03\",\"1\";z,3,w,Bob,20,11:00,4");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].roomId, 2);
    EXPECT_EQ(rows[0].nickName, "Ann");
    EXPECT_EQ(rows[0].jackpotValue, 1500000);
    EXPECT_EQ(rows[0].createTime, "10:01 07/03");
    EXPECT_EQ(rows[0].type, 1);
    EXPECT_EQ(rows[1].roomId, 3);
    EXPECT_EQ(rows[1].type, 4);
}

TEST(RankListsTest, NormalRoomBodiesSkipOnlyTheRecordsThatDoNotRead) {
    const NormalCase cases[] = {
        {"", {}},
        {"1,2,", {}},                                   // under 5 characters: the empty list
        {"a,1,b,Al,9,t,1", {"Al"}},                      // one record, no ";"
        {"a,1,b,Al,9,t,1;", {"Al"}},                     // the empty record after a last ";"
        {"a,1,b,Al,9,t,1;a,2,b,Short;a,3,b,Cy,5,t,1", {"Al", "Cy"}},  // a short record in the middle
        {"a,one,b,Al,9,t,1;a,1,b,Bo,9.5,t,1;a,1,b,Cy,9,t,x;a,1,b,Di,9,t,2", {"Di"}},  // numbers that do not read
        {"a,1,b,Al,99999999999,t,1", {"Al"}},            // a 64-bit value
        {"a,99999999999,b,Al,9,t,1", {}},                // a room id past 32 bits
    };
    for (const NormalCase& c : cases) {
        std::vector<std::string> names;
        for (const JackpotHistoryInfo& row : RankLists::ReadNormal(c.body)) names.push_back(row.nickName);
        EXPECT_EQ(names, c.names) << c.body;
    }
}

TEST(RankListsTest, BattleRecordsReadFieldsZeroToFourAndSkipShortOnes) {
    const auto rows = RankLists::ReadBattle("7,Ann,3,10,-500;8,Bob;9,Cy,1,2,99999999999;10,Di,0,1,40");
    ASSERT_EQ(rows.size(), 2u);  // Bob is short, Cy's profit is past 32 bits
    EXPECT_EQ(rows[0].id, 7);
    EXPECT_EQ(rows[0].nickName, "Ann");
    EXPECT_EQ(rows[0].winCount, 3);
    EXPECT_EQ(rows[0].totalGameSession, 10);
    EXPECT_EQ(rows[0].profit, -500);
    EXPECT_EQ(rows[1].nickName, "Di");
    EXPECT_TRUE(RankLists::ReadBattle("1,A").empty());
}

TEST(RankListsTest, TheOlderListPutsJackpotsByPrizeBeforeTheRestByIdWithLeftoverFieldsIgnored) {
    // ids 7 and 3 took jackpots of 500 and 900; 5 and 9 took other prizes; 4 is unreadable; the
    // last four fields are not a whole record.
    const auto rows = RankLists::ReadOld(
        "\"7\",Ann,t7,1,500,1,5,Bob,t5,2,50,0,3,Cy,t3,3,900,1,4,Bad,t4,x,1,1,9,Di,t9,4,70,3,11,Ed,t11,1");
    std::vector<int32_t> ids, rewards;
    for (const JackpotHistoryInfo& row : rows) ids.push_back(row.id), rewards.push_back(row.RewardType);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 7, 9, 5}));
    EXPECT_EQ(rewards, (std::vector<int32_t>{1, 1, 2, 2}));
    EXPECT_EQ(rows[0].NickName, "Cy");
    EXPECT_EQ(rows[0].TakeJackpotTime, "t3");
    EXPECT_EQ(rows[0].NormalRoomType, 3);
    EXPECT_EQ(rows[0].JackpotPrize, 900);
    // Equal prizes keep the id order.
    const auto ties = RankLists::ReadOld("2,A,t,1,100,1,8,B,t,1,100,1");
    EXPECT_EQ(ties[0].id, 8);
    EXPECT_EQ(ties[1].id, 2);
}

TEST(RankListsTest, TopWinnersAreRenumberedFromOneAndABodyThatIsNoArrayIsEmpty) {
    const auto rows = RankLists::ReadTopWin(
        R"([{"rank":9,"AccountID":5,"NickName":"Ann","PrizeValue":7000000000},{"rank":4,"NickName":"Bob","PrizeValue":3}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rank, 1);
    EXPECT_EQ(rows[1].rank, 2);
    EXPECT_EQ(rows[0].NickName.value_or(""), "Ann");
    EXPECT_EQ(rows[0].PrizeValue, 7000000000);
    for (const char* body : {"[]", "{}", "oops", ""}) EXPECT_TRUE(RankLists::ReadTopWin(body).empty()) << body;
}

TEST(RankListsTest, OnlyTheFirstRowOfEachTierWithinTheFirstThreeIsTop) {
    struct Case {
        std::vector<int32_t> rooms;
        std::vector<bool> tops;
    } cases[] = {
        {{2, 2, 1}, {true, false, true}},
        {{1, 2, 3, 1}, {true, true, true, false}},
        {{4, 0, 1, 2}, {false, false, true, false}},
        {{3, 3, 3}, {true, false, false}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<JackpotHistoryInfo> rows;
        for (int32_t room : c.rooms) rows.emplace_back(room, "n", 1, "t", 1);
        EXPECT_EQ(RankLists::NormalTops(rows), c.tops);
    }
}

}  // namespace
