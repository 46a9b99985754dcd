// The three card tables' wire records read from recorded sessions: letter case of keys, unknown
// keys, absent lists, 64-bit amounts, unknown enumeration values, and the result order.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/json/Json.h"
#include "tables/cards_showdown/ba_cay/GameSession.h"
#include "tables/cards_showdown/mau_binh/GameSession.h"
#include "tables/cards_showdown/poker/GameSession.h"

namespace {

// Reads a whole recorded file into a record. The path starts at the source directory, so the tests
// do not depend on where they are run. If reading fails, the file name and the reader's error are
// reported and a default record is returned, so the caller still has an object to work with.
template <class T>
T ReadFixture(const std::string& name) {
    std::ifstream in(std::string(PORTAL_SOURCE_DIR) + "/tests/tables/cards_showdown/data/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto value = Platform::Json::Read<T>(text.str(), &error);
    EXPECT_TRUE(value) << name << ": " << error;
    return value ? *value : T{};
}

// Beyond the signed 32-bit maximum of 2,147,483,647, so a field or a reading step that is too
// narrow cannot give this value back.
constexpr int64_t Above32 = 3'000'000'000;

TEST(CardRecordsTest, PokerSessionReadsEveryLevel) {
    const auto s = ReadFixture<Poker::GameSession>("poker-session.json");
    EXPECT_EQ(s.CurrentGameLoopId, "9000000001");  // a number kept as its text
    EXPECT_EQ(s.Name, "Poker 1000");
    EXPECT_EQ(s.MoneyType, Poker::MoneyType::ZUL);
    EXPECT_EQ(s.ClientTotalTime, 0);  // missing: the default
    EXPECT_FALSE(s.PotAllInSplit);    // missing list: absent, not empty
    // An assertion and not an expectation, because the lines below dereference the list and the
    // test has to stop here if it is absent.
    ASSERT_TRUE(s.Players);
    ASSERT_EQ(s.Players->size(), 2u);
    const auto& p = *s.Players->Find("10:1");
    EXPECT_EQ(p.AccountId, "10:1");
    EXPECT_EQ(p.Account.GoldBalance, 12'000'000'000);
    EXPECT_EQ(p.BetInRound, Above32);
    EXPECT_EQ(p.Chips, 4'000'000'000);
    EXPECT_EQ(p.LastAction, Poker::PokerActions::Raise);
    ASSERT_TRUE(p.Cards);
    EXPECT_EQ(p.Cards->at(0).OrdinalValue, 12);
    EXPECT_EQ(p.Cards->at(1).OrdinalValue, -1);  // face down
    ASSERT_TRUE(p.BestHandInfo && p.BestHandInfo->CardValues);
    EXPECT_EQ(p.BestHandInfo->CardValues->at(1), (std::vector<int32_t>{3, 4, 5, 6}));
    EXPECT_EQ(p.BestHandInfo->Name, Poker::FamilyName::Straight);
    // Exactly 2 to the power of 32: cut down to 32 bits it would read as 0.
    EXPECT_EQ(p.Result->Revenue, 4'294'967'296);
    ASSERT_TRUE(p.AutoList);
    EXPECT_EQ(p.AutoList->at(0).Value, 2'500'000'000);
    EXPECT_EQ(p.Auto, Poker::PokerAuto::Call);
    const auto& other = *s.Players->Find("11:1");
    EXPECT_EQ(static_cast<int32_t>(other.Status), 77);  // unknown value kept as its number
    EXPECT_FALSE(other.Cards);
    EXPECT_FALSE(other.AutoList);
    ASSERT_TRUE(s.GameLoop);
    EXPECT_EQ(s.GameLoop->TempPot, 6'000'000'000);
    EXPECT_EQ(s.GameLoop->Phrase, Poker::PokerPhrases::Flop);
    EXPECT_EQ(s.GameLoop->CommunityCards->size(), 3u);
    EXPECT_EQ(s.GameLoop->CurrentState->Account, "11:1");
    EXPECT_EQ(s.GameLoop->CurrentState->Actions->at(0).Max, Above32);
}

TEST(CardRecordsTest, MauBinhSessionReadsEveryLevel) {
    const auto s = ReadFixture<MauBinh::GameSession>("maubinh-session.json");
    EXPECT_EQ(s.CurrentGameLoopId, 9'000'000'002);  // 64-bit here
    EXPECT_EQ(s.CountActivePlayer, 2);
    EXPECT_EQ(s.GameSessionStep, 2);
    ASSERT_TRUE(s.Players);
    const auto& p = *s.Players->Find("20:1");
    ASSERT_TRUE(p.BaiRac);
    EXPECT_TRUE(p.BaiRac->at(0).HighLight);
    EXPECT_FALSE(p.BaiRac->at(1).HighLight);
    // A loss: the negative amount lies below the signed 32-bit minimum as well, so the sign and
    // the width are checked together.
    EXPECT_EQ(p.Money, -Above32);
    EXPECT_EQ(p.SapBaChiMoney, 5'000'000'000);
    EXPECT_EQ(p.MauBinhToiTrang, MauBinh::ResultType::DongHoa);
    EXPECT_TRUE(p.LamSapBaChi && p.BinhLung);
    const auto& other = *s.Players->Find("21:1");
    EXPECT_FALSE(other.BaiRac);
    EXPECT_EQ(static_cast<int32_t>(other.MauBinhToiTrang), 42);
    // Each level may be absent, so they are tested from the outside in; && stops at the first
    // missing one before anything behind it is dereferenced.
    ASSERT_TRUE(s.GameLoop && s.GameLoop->SessionResult && s.GameLoop->SessionResult->MauBinhResultList);
    const auto& results = *s.GameLoop->SessionResult->MauBinhResultList;
    EXPECT_EQ(results.at(0).Money, 2'200'000'000);
    EXPECT_TRUE(s.GameLoop->SapBaChi);
}

TEST(CardRecordsTest, MauBinhResultsSortByFamilyWireValueAndKeepArrivalAmongEquals) {
    // Copies the list out of the temporary session, which is gone at the end of this statement.
    // The copy is also what gets sorted, since SortResults works in place.
    auto results = *ReadFixture<MauBinh::GameSession>("maubinh-session.json").GameLoop->SessionResult->MauBinhResultList;
    MauBinh::SortResults(results);
    std::vector<std::string> names;
    for (const auto& r : results) names.push_back(r.ResultName);
    // The two "Mau thau" entries share a family, so only their order of arrival puts A before B; a
    // sort that does not keep equals in place could swap them.
    EXPECT_EQ(names, (std::vector<std::string>{"Binh lung", "Mau thau A", "Mau thau B"}));
}

TEST(CardRecordsTest, BaCaySessionReadsEveryLevel) {
    const auto s = ReadFixture<BaCay::GameSession>("bacay-session.json");
    EXPECT_EQ(s.CurrentGameLoopId, "9000000003");
    EXPECT_EQ(s.OwnerId, "30:1");
    EXPECT_EQ(s.Rule, BaCay::GameRule::ROWNLINE);
    EXPECT_EQ(s.MinBet, 2000);
    EXPECT_FALSE(s.Positions);
    ASSERT_TRUE(s.Players);
    const auto& p = *s.Players->Find("30:1");
    EXPECT_TRUE(p.FedChicken);
    EXPECT_EQ(p.Account.CoinBalance, 7'000'000'000);
    ASSERT_TRUE(p.Hand && p.Hand->HandCards);
    // The first card reads -1 while the hand still carries its rank, so the two are read
    // independently of each other.
    EXPECT_EQ(p.Hand->HandCards->at(0).OrdinalValue, -1);
    EXPECT_EQ(p.Hand->Rank, BaCay::BaCayRank::SAP);
    const auto& other = *s.Players->Find("31:1");
    // The hand itself is present here and only its card list is missing, unlike a player with no
    // hand at all.
    EXPECT_FALSE(other.Hand->HandCards);
    // A rank number without a name must come through unchanged and not fall back to a default.
    EXPECT_EQ(static_cast<int32_t>(other.Hand->Rank), 9);
    ASSERT_TRUE(s.GameLoop && s.GameLoop->FedChickenLogs);
    EXPECT_EQ(s.GameLoop->FedChickenLogs->size(), 2u);
    EXPECT_EQ(s.GameLoop->BetOtherLogs->at(0).From, "31:1");
    EXPECT_EQ(s.GameLoop->BetLogs->at("30:1"), 2000);
}

// The tables walk their players in the order the server lists them (the showdown's refund
// stacks, the side bet with everybody): the map keeps that order, not the keys' sorted one.
TEST(CardRecordsTest, PlayersKeepTheServersOrder) {
    // The listed order 9, 10, 2 matches no sorting: by text the keys would run 10:1, 2:1, 9:1, by
    // number 2, 9, 10, and by Position 10:1, 2:1, 9:1. Only a map that keeps arrival order passes.
    const std::string players = R"({"Players": {"9:1": {"AccountId": "9:1", "Position": 2},
                                                "10:1": {"AccountId": "10:1", "Position": 0},
                                                "2:1": {"AccountId": "2:1", "Position": 1}}})";
    // Generic, because the three games have unrelated session types. It joins each key with its
    // player's position, as in "9:1@2", so a player filed under the wrong key fails as well as a
    // wrong order.
    auto keys = [](const auto& session) {
        std::vector<std::string> out;
        for (const auto& [key, player] : *session->Players) out.push_back(key + "@" + std::to_string(player.Position));
        return out;
    };
    const std::vector<std::string> expected{"9:1@2", "10:1@0", "2:1@1"};
    EXPECT_EQ(keys(Platform::Json::Read<Poker::GameSession>(players)), expected);
    EXPECT_EQ(keys(Platform::Json::Read<MauBinh::GameSession>(players)), expected);
    EXPECT_EQ(keys(Platform::Json::Read<BaCay::GameSession>(players)), expected);
}

}  // namespace
