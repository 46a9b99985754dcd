// The card games' jackpot and room records: read with keys in any letter case, and the ordering
// of jackpot configurations, which must be a strict weak ordering for a sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/json/Json.h"
#include "tables/framework/CardGameMinBet.h"
#include "tables/framework/GameRoomData.h"
#include "tables/framework/Jackpot.h"
#include "tables/framework/JackpotHistory.h"
#include "tables/framework/JackpotInfo.h"

namespace {

// A failed read reports the parser's error but does not stop the test. A default-constructed
// record then replaces the missing value, so the caller's field checks run against defaults
// instead of an empty result.
template <class T>
T ReadRecord(std::string_view text) {
    std::string error;
    auto value = Platform::Json::Read<T>(text, &error);
    EXPECT_TRUE(value) << error;
    return value.value_or(T{});
}

// The arguments run id, status, waiting, remain: Config(5, 0, 30, 1) waits 30 with 1 remaining.
// The id is the label by which failures and the sorted result are read.
JackpotConfig Config(int32_t id, int32_t status, int32_t waiting, int32_t remain) {
    JackpotConfig c;
    c.GameTypeID = id;
    c.Status = status;
    c.WaitingTime = waiting;
    c.RemainTime = remain;
    return c;
}

TEST(JackpotRecords, ReadWithKeysInAnyCase) {
    const auto info = ReadRecord<JackpotInfo>(
        R"({"jackpotfund":9000000000,"CONFIG":[{"gametypeid":7,"GameTypeName":"TLMN","waitingTime":30,"remaintime":5,"status":1}]})");
    // Nine billion does not fit in 32 bits, so a narrowed fund would fail here.
    EXPECT_EQ(info.JackpotFund, 9'000'000'000);
    // Fatal, because the next lines index element 0.
    ASSERT_EQ(info.Config.size(), 1u);
    EXPECT_EQ(info.Config[0].GameTypeName, "TLMN");
    EXPECT_EQ(info.Config[0].WaitingTime, 30);

    const auto win = ReadRecord<JackpotHistory>(
        R"({"gameroomid":12,"accountid":5,"nickname":"Ace","parvalue":1000,"prizevalue":250000,"carddata":"1,2,3","createdtime":"2024-05-01T10:20:30"})");
    EXPECT_EQ(win.GameRoomID, 12);
    EXPECT_EQ(win.PrizeValue, 250000);
    EXPECT_EQ(win.CardData, "1,2,3");

    const auto room = ReadRecord<GameRoomData>(R"({"currencyid":1,"roomid":3,"betvalue":5000})");
    EXPECT_EQ(room.BetValue, 5000);
    const auto holder = ReadRecord<Jackpot>(R"({"accountid":8,"username":"u","jackpotvalue":77})");
    EXPECT_EQ(holder.JackpotValue, 77);
    EXPECT_EQ(CardGameMinBet(1000, 1).MoneyType, 1);
}

TEST(JackpotRecords, ConfigurationsOrderStrictlyAndSort) {
    const std::vector<JackpotConfig> configs = {
        Config(1, 0, 0, 0),  Config(2, 0, 0, 9),  Config(3, 0, 30, 0), Config(4, 0, 60, 0), Config(5, 0, 30, 1),
        Config(6, 1, 0, 10), Config(7, 1, 50, 5), Config(8, 1, 0, 5),  Config(9, 2, 0, 0),  Config(10, 2, 10, 0),
        Config(11, -1, 5, 5)};
    const JackpotConfig::Order less;
    for (const auto& a : configs) {
        EXPECT_FALSE(less(a, a)) << "irreflexive: " << a.GameTypeID;
        for (const auto& b : configs) {
            EXPECT_FALSE(less(a, b) && less(b, a)) << "asymmetric: " << a.GameTypeID << " " << b.GameTypeID;
            // Stricter than opposite signs: swapping the arguments must negate the exact result,
            // which for a against itself allows only 0.
            EXPECT_EQ(JackpotConfig::CompareTo(a, b), -JackpotConfig::CompareTo(b, a));
            for (const auto& c : configs) {
                if (less(a, b) && less(b, c)) EXPECT_TRUE(less(a, c)) << a.GameTypeID << b.GameTypeID << c.GameTypeID;
                // Equivalence is transitive too.
                const bool ab = !less(a, b) && !less(b, a), bc = !less(b, c) && !less(c, b);
                // If a and b tie and b and c tie, ordering a against c would break what
                // std::stable_sort requires.
                if (ab && bc) EXPECT_TRUE(!less(a, c) && !less(c, a));
            }
        }
    }
    std::vector<JackpotConfig> sorted = configs;
    // Stable, so tied configurations keep their input order and one fixed list can be expected.
    std::stable_sort(sorted.begin(), sorted.end(), less);
    std::vector<int32_t> ids;
    for (const auto& c : sorted) ids.push_back(c.GameTypeID);
    // Status groups ascend: -1, 0, 1, 2. Within status 0 the zero waits (1, 2) come first, then 60
    // before 30 (4, then 3 and 5). Within status 1, remaining 5 (7, 8) precedes 10 (6).
    EXPECT_EQ(ids, (std::vector<int32_t>{11, 1, 2, 4, 3, 5, 7, 8, 6, 9, 10}));
}

}  // namespace
