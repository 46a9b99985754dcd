// The Dragon Tiger, Roulette and Blackjack wire records, and the Roulette bet areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "tables/framework/BlackjackRecords.h"
#include "tables/framework/DragonTigerRecords.h"
#include "tables/framework/RouletteGateInfo.h"
#include "tables/framework/RouletteRecords.h"
#include "tables/framework/CasinoResponse.h"

namespace {

using Platform::Json::Read;

// Keys match members whatever their case: "id", "VALUE" and "SESSION" fill the same fields as
// "Id", "Value" and "Session". A reader that compared case would leave these fields at their
// defaults, and the checks below would fail.
TEST(CasinoFamilyRecords, DragonTigerRoomInAnyLetterCase) {
    std::string error;
    auto reply = Read<CasinoResponse<DragonTigerRoom>>(R"({"c": 0, "r": {
        "id": 7, "VALUE": 1000, "eventEnabled": true, "RevenuePercent": 42.75, "deck": 311,
        "Players": [{"AccountId": "1001:7", "Position": 2}],
        "SESSION": {"phrase": 3, "Timeout": 4,
                    "Result": {"WinGates": [1, 5], "Dragon": 9, "Tiger": 4},
                    "DragonHand": {"Cards": [47]}, "TigerHand": {"Cards": [3]},
                    "BetLogs": [{"AccountId": "1001:7", "Amount": 500, "Gate": 5}],
                    "Prizes": [{"AccountId": "1001:7", "TotalPrize": 1000, "Position": 1}],
                    "EventPrizes": [{"AccountId": "1001:7", "PrizeValue": 70}]}}})",
                                                   &error);
    // Fatal on purpose: the next line dereferences both the reply and its record, so going on
    // after a failed read would be undefined. The reader's message is printed with the failure.
    ASSERT_TRUE(reply && reply->Result) << error;
    const DragonTigerRoom& room = *reply->Result;
    EXPECT_EQ(room.Id, 7);
    EXPECT_TRUE(room.EventEnabled);
    EXPECT_EQ(room.RevenuePercent.ToString(), "42.75");
    EXPECT_EQ(room.Deck, 311);
    ASSERT_EQ(room.Players.size(), 1u);
    EXPECT_EQ(room.Players[0].Position, 2);
    ASSERT_TRUE(room.Session);
    // Phase numbers belong to one game: 3 is Result here, 2 is Result in Roulette, and 3 is
    // InsurancePhrase in Blackjack.
    EXPECT_EQ(room.Session->Phrase, DragonTiger::EPhrase::Result);
    EXPECT_EQ(room.Session->Result.WinGates,
              (std::vector<DragonTiger::EGate>{DragonTiger::EGate::Dragon, DragonTiger::EGate::DragonOdd}));
    EXPECT_EQ(room.Session->DragonHand.Cards, std::vector<int32_t>{47});
    // at(0) throws on an empty list, so a lost entry fails this test instead of reading past the
    // end.
    EXPECT_EQ(room.Session->BetLogs.at(0).Gate, DragonTiger::EGate::DragonOdd);
    EXPECT_EQ(room.Session->Prizes.at(0).TotalPrize, 1000);
    EXPECT_EQ(room.Session->EventPrizes.at(0).PrizeValue, 70);

    // A room between rounds has no session; a gate by name is no integer.
    auto bare = Read<DragonTigerRoom>(R"({"Id": 8, "Session": null})");
    // A null session must not fail the read. The record itself is checked first, so that an empty
    // Session is not confused with a room that was refused.
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->Session);
    EXPECT_FALSE(Read<DragonTigerBetLog>(R"({"Gate": "Tie"})"));
}

TEST(CasinoFamilyRecords, DragonTigerGatePropsKeys) {
    // Both spellings are present with different values. Only "max_multi" may count: if the
    // member's own name matched too, the later "MaxMulti" could replace 50 with 1.
    auto props = Read<DragonTigerGateProps>(R"({"gate": 3, "name": "Tie", "max_multi": 50, "prize_multi": 8.5,
                                               "MaxMulti": 1})");
    ASSERT_TRUE(props);
    EXPECT_EQ(props->Gate, DragonTiger::EGate::Tie);
    EXPECT_EQ(props->Name, "Tie");
    EXPECT_EQ(props->MaxMulti, 50);
    EXPECT_FLOAT_EQ(props->PrizeMulti, 8.5f);
    // Writing uses the same lower-case keys as reading, and the unknown key is not carried over.
    // 8.5 is exact in binary, so the float prints without stray digits.
    EXPECT_EQ(Platform::Json::Write(*props), R"({"gate":3,"name":"Tie","max_multi":50,"prize_multi":8.5})");
}

TEST(CasinoFamilyRecords, RouletteRoomWithJackpotWinners) {
    auto room = Read<RouletteRoom>(R"({"Id": 3, "Session": {"Phrase": 2,
        "Result": {"Value": 32, "WinGates": [45, 3, 1]},
        "BetLogs": [{"AccountId": "1001:7", "Amount": 100, "Gate": 146}],
        "JackpotPrizes": {"JackpotFund": 9000, "Details": [{"Nickname": "Lucky", "PrizeValue": 800}]}}})");
    ASSERT_TRUE(room && room->Session);
    EXPECT_EQ(room->Session->Phrase, Roulette::EPhrase::Result);
    EXPECT_EQ(room->Session->Result.Value, 32);
    EXPECT_EQ(room->Session->BetLogs.at(0).Gate, Roulette::EGate::Quad_32_33_35_36);
    ASSERT_TRUE(room->Session->JackpotPrizes);
    EXPECT_EQ(room->Session->JackpotPrizes->Details.at(0).PrizeValue, 800);
    // A session without the jackpot key leaves the pointer empty, which callers can tell from a
    // jackpot whose fund is 0.
    auto plain = Read<RouletteSession>(R"({"Phrase": 1})");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->JackpotPrizes);

    // Groups holds gate ids, not table numbers: Single_0 is 13, so 13 and 14 are gates 26 and 27.
    // The values all differ, so swapped constructor arguments would show.
    const RouletteGateInfo info(73, {26, 27}, "13-14", 17, 50);
    EXPECT_EQ(info.Id, 73);
    EXPECT_EQ(info.Groups, (std::vector<int32_t>{26, 27}));
    EXPECT_EQ(info.Name, "13-14");
    EXPECT_EQ(info.Multi, 17);
    EXPECT_EQ(info.MaxFactor, 50);
}

// The 157 bet areas built from the table's ordering rule match the enumeration, id for id.
TEST(CasinoFamilyRecords, RouletteGateIdsFollowTheTableOrder) {
    auto join = [](std::initializer_list<int> numbers, const char* prefix) {
        std::string name = prefix;
        for (int n : numbers) name += "_" + std::to_string(n);
        return name;
    };
    // Position decides the id: the name at index i stands for id i + 1, so the order of every push
    // below matters. These twelve take ids 1 to 12.
    std::vector<std::string> names = {"Even", "Odd", "Red", "Black", "Half_1_18", "Half_19_36", "Row_1", "Row_2",
                                      "Row_3", "Column_1", "Column_2", "Column_3"};
    // Number n gets id 13 + n, so the singles run from 13 to 49.
    for (int n = 0; n <= 36; ++n) names.push_back(join({n}, "Single"));
    for (int n : {1, 2, 3}) names.push_back(join({0, n}, "Double"));
    // For each n the pair with n + 1 comes before the pair with n + 3. Multiples of 3 end a row
    // and have no n + 1 pair; numbers above 33 have no n + 3. Before n = 13 there are 8 + 12
    // pairs, so Double_13_14 is 53 + 20 = 73.
    for (int n = 1; n <= 35; ++n) {
        if (n % 3 != 0) names.push_back(join({n, n + 1}, "Double"));
        if (n <= 33) names.push_back(join({n, n + 3}, "Double"));
    }
    names.push_back("Triple_0_1_2");
    names.push_back("Triple_0_2_3");
    for (int n = 1; n <= 34; n += 3) names.push_back(join({n, n + 1, n + 2}, "Triple"));
    names.push_back("Quad_0_1_2_3");
    // n is the lowest number of the square. Multiples of 3 are skipped because n + 1 would start
    // the next row, and 32 is last because 32 + 4 = 36. That leaves 22 squares, ids 125 to 146.
    for (int n = 1; n <= 32; ++n)
        if (n % 3 != 0) names.push_back(join({n, n + 1, n + 3, n + 4}, "Quad"));
    for (int k = 1; k <= 11; ++k) names.push_back(join({k, k + 1}, "DoubleCol"));

    // The loop indexes names by id, so a shorter list must stop the test here.
    ASSERT_EQ(names.size(), static_cast<size_t>(Roulette::kGateCount));
    for (int id = 1; id <= Roulette::kGateCount; ++id)
        EXPECT_EQ(Roulette::GateName(static_cast<Roulette::EGate>(id)), names[static_cast<size_t>(id - 1)]) << id;
    // The ids just outside the range, 0 and 158, give an empty name.
    EXPECT_EQ(Roulette::GateName(static_cast<Roulette::EGate>(0)), "");
    EXPECT_EQ(Roulette::GateName(static_cast<Roulette::EGate>(158)), "");
    using G = Roulette::EGate;
    // Literal ids pin the enumerators themselves, picked from the ends and the middle of the
    // groups, without relying on the name lookup.
    const std::pair<G, int> fixed[] = {{G::Half_19_36, 6},         {G::Single_0, 13},         {G::Single_36, 49},
                                       {G::Double_13_14, 73},      {G::Double_29_32, 101},    {G::Quad_32_33_35_36, 146},
                                       {G::DoubleCol_11_12, 157}, {G::Triple_0_1_2, 110},    {G::Double_0_1, 50}};
    for (auto [gate, id] : fixed) EXPECT_EQ(static_cast<int>(gate), id) << Roulette::GateName(gate);
}

TEST(CasinoFamilyRecords, BlackjackRoundWithAbsentParts) {
    auto room = Read<BlackjackRoom>(R"({"Id": 5, "RevenuePercent": 12.5, "Deck": 200, "Session": {"Phrase": 3,
        "DealerHand": {"Cards": [12], "Sum": [1, 11], "BestSum": 11},
        "Boxes": [{"Position": 2, "Owner": "1001:7",
                   "Hands": [{"Position": 2, "Index": 0, "Cards": [0, 9], "Sum": [12], "BestSum": 12, "Status": 0,
                              "BettingLogs": [{"AccountId": "1001:7", "Amount": 1000}]}]},
                  {"Position": 4, "Owner": "1002:7", "Insurance": {"AccountId": "1002:7", "Amount": 500}}],
        "Roles": [{"AccountId": "1001:7", "Position": 2, "Hand": 0, "Actions": [7]}],
        "Prizes": [{"AccountId": "1001:7", "TotalPrize": 1500, "Type": 3, "Hand": 1, "IsPair": false}]}})");
    ASSERT_TRUE(room && room->Session);
    EXPECT_EQ(room->RevenuePercent.ToString(), "12.5");
    const BlackjackSession& s = *room->Session;
    EXPECT_EQ(s.Phrase, BlackJack::EPhrase::InsurancePhrase);
    EXPECT_EQ(s.DealerHand.Sum, (std::vector<int32_t>{1, 11}));
    ASSERT_EQ(s.Boxes.size(), 2u);
    // An absent "Insurance" key leaves the box uninsured. The second box has no "Hands" key and
    // still reads.
    EXPECT_FALSE(s.Boxes[0].Insurance);
    ASSERT_TRUE(s.Boxes[1].Insurance);
    EXPECT_EQ(s.Boxes[1].Insurance->Amount, 500);
    EXPECT_EQ(s.Boxes[0].Hands.at(0).BettingLogs.at(0).Amount, 1000);
    // Action and prize numbers are separate scales: insurance is 7 as an action but 3 as a prize
    // type.
    EXPECT_EQ(s.Roles.at(0).Actions, std::vector<EAction>{EAction::Insurance});
    EXPECT_EQ(s.Prizes.at(0).Type, EPrize::Insurrance);
    EXPECT_EQ(s.Prizes.at(0).TotalPrize, 1500);

    auto action = Read<BlackjackPlayerAction>(R"({"Action": 3, "Hand": {"Index": 0, "Status": 1}})");
    ASSERT_TRUE(action);
    EXPECT_EQ(action->Hand.Status, EHandStatus::Bust);
    // Without a second hand in the message the pointer stays empty; a split, below, fills it,
    // again under a key of different letter case.
    EXPECT_FALSE(action->Splittedhand);
    auto split = Read<BlackjackPlayerAction>(R"({"Action": 5, "splittedHand": {"Index": 1, "Cards": [20]}})");
    ASSERT_TRUE(split && split->Splittedhand);
    EXPECT_EQ(split->Splittedhand->Index, 1);
    // One unreadable value deep inside refuses the whole room, rather than giving a room with an
    // empty session.
    EXPECT_FALSE(Read<BlackjackRoom>(R"({"Session": {"Phrase": "Betting"}})"));
}

}  // namespace
