// Fish game A's configuration, error table and records read from sample JSON.
#include <gtest/gtest.h>

#include "fish_a/core/model/ClientConfigModel.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/ErrorCodeManager.h"
#include "fish_a/core/model/FishRecords.h"
#include "fish_a/core/model/JackPotModel.h"
#include "fish_a/core/model/LegacyRecords.h"

namespace {

using namespace Vurev;
using Platform::Json::Read;

// Config keeps its current object in static state, so the test resets it first and last; otherwise
// a setting made here could show up in a test that runs later in the same process.
TEST(FishConfig, EachSettingMakesAFreshObject) {
    Config::Reset();
    EXPECT_FALSE(Config::GetInstance()->configSetting);
    EXPECT_EQ(Config::GetInstance(), Config::GetInstance());
    auto first = Config::GetInstance(ConfigSetting{});
    // Changing a field of the first object is how the test tells reuse from a fresh build: if the
    // second setting reused it, TIMEOUT_INVITE would read 99 instead of the default 5.
    first->TIMEOUT_INVITE = 99;
    ConfigSetting second;
    second.battleBetArray = {1000};
    auto next = Config::GetInstance(second);
    EXPECT_NE(first, next);
    EXPECT_EQ(next->TIMEOUT_INVITE, 5);
    EXPECT_EQ(next->configSetting->battleBetArray, std::vector<int32_t>{1000});
    // A call without an argument returns the object made by the latest setting and does not build
    // another.
    EXPECT_EQ(Config::GetInstance(), next);
    Config::Reset();
}

// The built-in configuration copies ids and reads its stake and bet texts; a text that is not all
// digits (or does not fit) reads as 0 rather than as a prefix.
TEST(FishConfig, BuiltInModelCopiesIdsAndReadsStakeTexts) {
    Client_ConfigModel m;
    m.sitting_1_id = 2, m.sitting_4_id = 7, m.gun_id_7 = 7, m.bulletTime = 4;
    m.string_gun_id_1_money = "9";
    // The second text has the letter O in the middle, so a prefix read would give 1. The third is
    // all digits but above the int32 maximum of 2147483647. Both become 0 and keep their place, so
    // room numbers still match array positions.
    m.stringBaseRoom1 = "10", m.stringBaseRoom2 = "1O0", m.stringBaseRoom3 = "99999999999";
    // Bets 2 to 4 are not set, and the result has 0 in their places instead of closing the gap:
    // bet 5 stays at index 4.
    m.stringBattle_Bet1 = "100000", m.stringBattle_Bet5 = "5000000";
    const ConfigSetting s = m.GetConfigSetting();
    EXPECT_EQ(s.sitting_1_id, 2);
    EXPECT_EQ(s.sitting_4_id, 7);
    EXPECT_EQ(s.gun_id_7, 7);
    EXPECT_EQ(s.bulletTime, 4);
    EXPECT_EQ(s.gun_id_1_money, 0);  // prices are not part of the built-in model's conversion
    EXPECT_EQ(s.baseMoneyArray, (std::vector<int32_t>{10, 0, 0}));
    EXPECT_EQ(s.battleBetArray, (std::vector<int32_t>{100000, 0, 0, 0, 5000000}));
}

// The table has gaps, so a code next to a named one may have no name: -10059 is named, -10060 is
// not. Such a code comes back as its decimal text with the sign, and so do 0 and 5.
TEST(ErrorCodeManager, NamesTheTableAndDigitsOtherwise) {
    const std::pair<int64_t, const char*> rows[] = {
        {-1, "ACCOUNT_NOTEXISTED"}, {-2, "NOT_PERMISSION"},   {-103, "SECURITY_TOKEN_EXPRIZE"},
        {-10001, "NOT_LOGIN"},      {-10059, "CARD_EXPRIZED"}, {-10123, "ACCOUNT_USED_VIPCODE"},
        {-20019, "MAX_BET_VALUE"},  {-999999, "NO_DATA"},      {-20010, "-20010"},
        {-10060, "-10060"},         {-3, "-3"},                {0, "0"},
        {5, "5"},
    };
    for (const auto& [code, name] : rows) EXPECT_EQ(ErrorCodeManager::GetErrorCode(code), name) << code;
}

TEST(FishRecords, ReadFromSampleAnswers) {
    // The first key is written in lower case and the second element leaves out JackpotFund, so one
    // sample covers both the key matching and the default.
    auto funds = Read<std::vector<JackPotModel>>(
        R"([{"currencyid":1,"GameRoomID":2,"JackpotFund":5000},{"CurrencyID":1,"GameRoomID":3}])");
    ASSERT_TRUE(funds);
    ASSERT_EQ(funds->size(), 2u);
    EXPECT_EQ((*funds)[0].CurrencyID, 1);  // keys match whatever their letter case
    EXPECT_EQ((*funds)[0].GameRoomID, 2);
    EXPECT_EQ((*funds)[1].JackpotFund, 0);  // missing: the default

    // 9000000001 does not fit in 32 bits, so this id would be damaged by a narrower field. The
    // answer leaves out multiBaseMoney, which then reads as 0.
    auto room = Read<RoomProperty>(
        R"({"nameId":"r1","roomId":9000000001,"money":5000,"isCanJoin":true,"typeGame":2,"roomStatus":1})");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->roomId, 9000000001);
    EXPECT_TRUE(room->isCanJoin);
    EXPECT_EQ(room->multiBaseMoney, 0);

    // Success is not the same as an ErrorCode of 0: 3 passes too, while -232 fails.
    for (const auto& [text, ok] : std::vector<std::pair<const char*, bool>>{
             {R"({"Balance":10,"BalanceMox":20,"ErrorCode":0})", true},
             {R"({"Balance":10,"BalanceMox":20,"ErrorCode":3})", true},
             {R"({"Balance":10,"BalanceMox":20,"ErrorCode":-232})", false}}) {
        auto balance = Read<PlayerBalanceModel>(text);
        ASSERT_TRUE(balance);
        EXPECT_EQ(balance->Succeeded(), ok) << text;
    }

    // JSON object keys are always strings, so reading fishStore has to turn "3" and "9" into the
    // integer keys of the map.
    auto today = Read<FishToday>(R"({"lastLoginTime":"2024-03-07T09:05:33","fishStore":{"3":12,"9":1}})");
    ASSERT_TRUE(today);
    EXPECT_EQ(today->fishStore, (std::map<int32_t, int32_t>{{3, 12}, {9, 1}}));
    EXPECT_EQ(today->lastLoginTime.Day(), 7);

    auto top = Read<std::vector<TopWinData>>(R"([{"rank":1,"AccountID":7,"NickName":"a","PrizeValue":900}])");
    ASSERT_TRUE(top);
    EXPECT_EQ((*top)[0].PrizeValue, 900);
    // These numbers arrive as quoted texts and stay texts in the record, hence the comparison with
    // "4". UserId is absent and stays unset, which differs from being present with a default.
    auto history = Read<HistoryModel>(R"({"Type":"3","RoomType":"4","Amount":"-50","FishMutil":"20"})");
    ASSERT_TRUE(history);
    EXPECT_EQ(history->RoomType, "4");
    EXPECT_FALSE(history->UserId);
    auto cash = Read<HistoryTransaction>(R"({"TransID":5,"CreatedTime":"2024-01-02T03:04:05","Amount":-7})");
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->CreatedTime.Hour(), 3);
    // Myrank carries just a Position. Its missing LastTime becomes the default date in year 1, so
    // code that shows it has to expect that value.
    auto ranking = Read<EWTopRankingData>(
        R"({"TopRanking":[{"Position":1,"NickName":"b","TotalWord":2,"TotalChar":9}],"Myrank":{"Position":4}})");
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->TopRanking->at(0).TotalChar, 9);
    EXPECT_EQ(ranking->Myrank->Position, 4);
    EXPECT_EQ(ranking->Myrank->LastTime.Year(), 1);  // unset
    auto prizes = Read<std::vector<GiftBonusModel>>(R"([{"PrizeID":2,"RoomID":1,"PrizeName":"box","PrizeValue":0}])");
    ASSERT_TRUE(prizes);
    EXPECT_EQ((*prizes)[0].PrizeName, "box");
    auto letters = Read<std::vector<Event5_2017CharacterCode>>(R"([{"CharId":1,"CharName":"A"}])");
    ASSERT_TRUE(letters);
    EXPECT_EQ((*letters)[0].CharName, "A");
    // A mistyped field fails the read instead of landing half-read.
    EXPECT_FALSE(Read<PlayerBalanceModel>(R"({"Balance":"ten"})"));
}

// Most of these checks ask whether the sample is accepted and do not look at the values read, so a
// field that lands in the wrong place would not fail them.
TEST(FishRecords, UnusedRecordsParse) {
    EXPECT_TRUE(Read<ResultEventGoldenFish>(
        R"({"Position":1,"TotalPoint":5,"TopEventGoldenFish":[{"Position":2,"Nickname":"n","TotalPoint":3}]})"));
    // The two dates differ in form on purpose: a date with a time and a bare date must both be
    // accepted.
    EXPECT_TRUE(Read<TimeGoldenFish>(R"({"Id":1,"BeginDate":"2024-01-01T00:00:00","EndDate":"2024-02-01"})"));
    EXPECT_TRUE(Read<Client_BulletInfo>(R"({"sittingId":1,"velocityX":0.5,"bulletId":"b","timeCreated":1.5})"));
    EXPECT_TRUE(Read<Client_ActorProperty>(R"({"actorName":"a","isBoot":true,"avatarID":3})"));
    EXPECT_TRUE(Read<MonoPolyTransHistoryModel>(R"({"CreatedTime":"2024-01-01T00:00:00","Amount":5})"));
    // None of the three arguments is "1", so TypeOrder gets its value from the record itself.
    EXPECT_EQ(Order("u", "r", "n").TypeOrder, "1");
    UserInfoRank line("id", "name", 5);
    EXPECT_EQ(line.Clone().point, 5);
}

}  // namespace
