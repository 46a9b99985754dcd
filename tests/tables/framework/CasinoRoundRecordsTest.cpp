// The Baccarat, Sedie and Sicbo wire records: what the servers send reads as the tables expect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "tables/framework/BaccaratRecords.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/SedieRecords.h"
#include "tables/framework/SicboRecords.h"

namespace {

using Platform::Json::Read;
using Platform::Json::Write;

// One nested reply covers the whole path: response, room, round, then hands, bet logs and prizes.
// Numbers in the text must come out as the named enumerators, so the checks below pin both the key
// names and the enum numbering.
TEST(CasinoRoundRecordsTest, BaccaratRoomWithItsRoundReads) {
    const auto room = Read<CasinoResponse<BaccaratRoom>>(R"({"c":0,"r":{"Id":7,"Value":1000,"Deck":311,
        "Players":[{"AccountId":"1001:7","Position":2,"Confirmed":true}],
        "Session":{"Phrase":3,"Timeout":8,"Currency":1,
          "BankerHand":{"Sum":7,"Cards":[21,40],"IsPair":false},
          "PlayerHand":{"Sum":9,"Cards":[8,9,0],"IsPlayerHand":true,"IsPair":true},
          "Result":{"Winner":2,"Pair":2,"BankerSum":7,"PlayerSum":9},
          "BetLogs":[{"AccountId":"1001:7","Amount":1000,"Gate":5,"Nickname":"Tester"}],
          "Prizes":[{"AccountId":"1001:7","TotalPrize":12000,"Position":5,"IsPair":true}]}}})");
    // The response's result and the room's session are optional, and the next lines dereference
    // both, so a failed read has to stop the test here.
    ASSERT_TRUE(room && room->Result && room->Result->Session);
    const BaccaratSession& s = *room->Result->Session;
    EXPECT_EQ(room->Result->Deck, 311);
    EXPECT_EQ(room->Result->Players.at(0).Position, 2);
    EXPECT_EQ(s.Phrase, Baccarat::EPhrase::Result);
    EXPECT_EQ(s.Result.Winner, Baccarat::EResult::Player);
    // PlayerPair has two numbers: 2 as a pair result here, 5 as a bet gate below. The two
    // enumerations can't be swapped for one another.
    EXPECT_EQ(s.Result.Pair, EPairResult::PlayerPair);
    EXPECT_TRUE(s.PlayerHand.IsPlayerHand && s.PlayerHand.IsPair);
    // The trailing 0 stays as a third entry, since reading a hand neither drops zeros nor shortens
    // the list.
    EXPECT_EQ(s.PlayerHand.Cards, (std::vector<int32_t>{8, 9, 0}));
    EXPECT_EQ(s.BetLogs.at(0).Gate, Baccarat::EGate::PlayerPair);
    // A prize's Position is a plain integer that carries a gate number, while a bet log's Gate is
    // typed as the enumeration. Hence the cast on this side.
    EXPECT_EQ(s.Prizes.at(0).Position, static_cast<int32_t>(Baccarat::EGate::PlayerPair));
    // A room without a round reads with none.
    const auto bare = Read<BaccaratRoom>(R"({"Id":7})");
    ASSERT_TRUE(bare);
    // The key is absent, so the optional stays empty instead of holding a default round. Code that
    // uses the session has to test it first.
    EXPECT_FALSE(bare->Session);
}

// The bet echoes have lower-case keys, in any letter case on the way in.
TEST(CasinoRoundRecordsTest, BetEchoesUseLowerCaseKeys) {
    // This text is both the input and the expected output, so writing must give the keys in this
    // order and without spaces.
    const std::string echo = R"({"id":"1001:7","balance":9000,"amount":1000,"gate":4})";
    const auto baccarat = Read<BaccaratBet>(echo);
    const auto sedie = Read<SedieBet>(echo);
    // Capitalised keys still fill the lower-case members, and the last check shows that writing
    // turns them back to lower case.
    const auto sicbo = Read<SicboBet>(R"({"Id":"1001:7","Balance":9000,"Amount":1000,"Gate":50})");
    ASSERT_TRUE(baccarat && sedie && sicbo);
    EXPECT_EQ(Write(*baccarat), echo);
    EXPECT_EQ(Write(*sedie), echo);
    EXPECT_EQ(sedie->gate, Sedie::EGate::ThreeUp);
    EXPECT_EQ(sicbo->gate, Sicbo::EGate::Dice_6);
    EXPECT_EQ(Write(*sicbo), R"({"id":"1001:7","balance":9000,"amount":1000,"gate":50})");
}

// A value the client does not know is kept as its number.
TEST(CasinoRoundRecordsTest, UnknownEnumerationValuesAreKept) {
    // Each number lies outside the named values: 51, for example, is one past Dice_6, which is 50.
    // Reading must neither fail nor fall back to a default.
    const auto bet = Read<BaccaratBet>(R"({"gate":9})");
    const auto result = Read<SedieSession>(R"({"Result":7,"Phrase":12})");
    const auto sicbo = Read<SicboResult>(R"({"Dices":[1,1,1],"WinGates":[3,51]})");
    ASSERT_TRUE(bet && result && sicbo);
    EXPECT_EQ(static_cast<int32_t>(bet->gate), 9);
    EXPECT_EQ(static_cast<int32_t>(result->Result), 7);
    EXPECT_EQ(static_cast<int32_t>(result->Phrase), 12);
    EXPECT_EQ(static_cast<int32_t>(sicbo->WinGates.at(1)), 51);
    // The keys missing from the input are written with their defaults, and the unknown 9 goes out
    // as it came in.
    EXPECT_EQ(Write(*bet), R"({"id":"","balance":0,"amount":0,"gate":9})");
}

// Sedie's results start at -1: 0 is NoUp, an outcome; a round not yet opened is None.
TEST(CasinoRoundRecordsTest, SedieNoUpIsAResult) {
    // A default-made session must start at None. Left at zero, a round still running would read as
    // the outcome NoUp.
    EXPECT_EQ(SedieSession{}.Result, Sedie::EResult::None);
    EXPECT_EQ(static_cast<int32_t>(Sedie::EResult::None), -1);
    const auto room = Read<SedieRoom>(R"({"Id":3,"History":[0,4,-1],"Session":{"Phrase":4,"Result":0}})");
    ASSERT_TRUE(room && room->Session);
    EXPECT_EQ(room->Session->Result, Sedie::EResult::NoUp);
    EXPECT_EQ(room->Session->Phrase, Sedie::EPhrase::Result);
    // The history may hold -1 as well, and it reads as None in its place in the list instead of
    // being skipped.
    EXPECT_EQ(room->History, (std::vector<Sedie::EResult>{Sedie::EResult::NoUp, Sedie::EResult::FourUp, Sedie::EResult::None}));
}

// These numbers travel on the wire, so an enumerator added in the middle would shift those after
// it. The samples sit mostly at the ends of each run: the pairs starting with 1 take 30 to 34,
// those with 2 take 35 to 38, and Sum_n is n + 12, so Sum_4 is 16 and Sum_17 is 29.
TEST(CasinoRoundRecordsTest, SicboGatesAreNumberedAsListed) {
    using G = Sicbo::EGate;
    const std::vector<std::pair<G, int32_t>> gates = {
        {G::Big, 1},      {G::Small, 2},    {G::Triple_1, 3}, {G::Triple_6, 8}, {G::Any_Triple, 9}, {G::Double_1, 10},
        {G::Double_6, 15}, {G::Sum_4, 16},  {G::Sum_10, 22},  {G::Sum_17, 29},  {G::Pair_12, 30},   {G::Pair_16, 34},
        {G::Pair_23, 35}, {G::Pair_26, 38}, {G::Pair_34, 39}, {G::Pair_36, 41}, {G::Pair_45, 42},   {G::Pair_46, 43},
        {G::Pair_56, 44}, {G::Dice_1, 45},  {G::Dice_6, 50}};
    for (const auto& [gate, id] : gates) EXPECT_EQ(static_cast<int32_t>(gate), id);
    // The multiplier comes before the maximum and both are integers, so swapping them would still
    // compile. The different values 30 and 5 tell them apart.
    const SicboBetGateInfoModel info(G::Any_Triple, "Any triple", 30, 5);
    EXPECT_EQ(info.gate, G::Any_Triple);
    EXPECT_EQ(info.name, "Any triple");
    EXPECT_EQ(info.multi, 30);
    EXPECT_EQ(info.max, 5);
}

TEST(CasinoRoundRecordsTest, SicboRoundWithJackpotReads) {
    // This room comes without the response wrapper. JackpotPrizes is an empty object, which must
    // read without failing the whole room.
    const auto room = Read<SicboRoom>(R"({"Id":9,"Players":[{"AccountId":"1001:7"}],
        "Session":{"Phrase":2,"Result":{"Dices":[6,6,6],"WinGates":[1,8,9]},
          "BetLogs":[{"AccountId":"1001:7","Amount":500,"Gate":8}],"JackpotPrizes":{}}})");
    ASSERT_TRUE(room && room->Session);
    EXPECT_EQ(room->Session->Phrase, Sicbo::EPhrase::Result);
    EXPECT_EQ(room->Session->Result.Dices, (std::vector<int32_t>{6, 6, 6}));
    EXPECT_EQ(room->Session->BetLogs.at(0).Gate, Sicbo::EGate::Triple_6);
}

// The records the client carries but neither sends nor reads, and its own bet lines.
TEST(CasinoRoundRecordsTest, CarriedRecordsAndOwnBetLines) {
    // The account id is a bare number here, whereas the other records carry it as text such as
    // "1001:7".
    const auto player = Read<Baccarat::Player>(
        R"({"AccountId":1001,"Status":1,"LastAck":"2024-03-07T09:05:33+07:00","Connected":true})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Status, Baccarat::EPlayerStatus::InRoom);
    // The offset in the text is kept with the time: +07:00 gives 420 minutes.
    EXPECT_EQ(player->LastAck.OffsetMinutes(), 7 * 60);
    EXPECT_TRUE(Read<BaccaratPlayerLeave>(R"({"id":5,"reason":2})"));
    EXPECT_TRUE(Read<BaccaratRemoveBet>(R"({"Id":5,"Balance":2})"));
    EXPECT_TRUE(Read<BaccratPlayerGameState>(R"({"AccountId":"1001:7"})"));
    // No nickname is passed, yet the Baccarat line still writes the key with an empty string. The
    // Sedie and Sicbo lines below have no such key at all.
    const BaccaratBetLog line("1001:7", 2000, Baccarat::EGate::Tie);
    EXPECT_EQ(Write(line), R"({"AccountId":"1001:7","Amount":2000,"Gate":3,"Nickname":""})");
    EXPECT_EQ(Write(SedieBetLog("1001:7", 100, Sedie::EGate::Odd)), R"({"AccountId":"1001:7","Amount":100,"Gate":2})");
    EXPECT_EQ(Write(SicboBetLog("1001:7", 100, Sicbo::EGate::Sum_4)), R"({"AccountId":"1001:7","Amount":100,"Gate":16})");
}

}  // namespace
