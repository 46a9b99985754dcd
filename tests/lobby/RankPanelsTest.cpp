// The casino tables' ranking panel, the room picker's leaderboard row and the game profile record
// they are filled from.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "lobby/GameRankManager.h"
#include "lobby/LeaderBoardItem.h"
#include "platform/json/Json.h"
#include "sandbox/http/HttpSandbox.h"

namespace {

// Feeds the ranking panel in two ways: lists built here go straight to MappRankData, while Show
// and the currency tabs fetch theirs from a local HTTP server and the test waits for the column to
// change. The leaderboard row and the JSON record are checked without that server's answers. The
// names made here count from 1 and the amounts are 1234567, 0 and then 1000 times the index, so P3
// has 2000.
std::vector<AccountGameProfile> Ranking(int n) {
    std::vector<AccountGameProfile> list(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        list[static_cast<size_t>(i)].Nickname = "P" + std::to_string(i + 1);
        list[static_cast<size_t>(i)].TotalMoneyWins = i == 0 ? 1234567 : i == 1 ? 0 : 1000 * i;
    }
    return list;
}

class RankPanelsTest : public LobbyFixture {
protected:
    void SetUp() override {
        // The server starts before the configuration is built, because its base address goes into
        // GetLeaderBoardUrl.
        ASSERT_TRUE(server.Start());
        server.AddRoute("GET", "/lb", [](const Sandbox::SandboxRequest& r) {
            // The answer depends on the currency asked for, so the nickname in the column tells
            // which request filled it.
            const bool zul = r.QueryValue("roomType") == "1";
            return Sandbox::SandboxAnswer::Text(
                200, std::string(R"({"c": 0, "d": [{"Nickname": ")") + (zul ? "Gold" : "Coin") + R"(", "TotalMoneyWins": 5}]})",
                "application/json");
        });
        auto config = EveryGame();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->GetLeaderBoardUrl = server.BaseUrl() + "/lb";
        LoadLobby(config);
        // The game given here reaches the server as gameId 43, which the request check below
        // relies on.
        rank = GameRankManager::Build(Platform::GameObject::Create("Table"), EGame::Baccarat);
        rank->GetGameObject()->SetActive(true);
    }
    std::string Column(const char* name) const {
        return rank->GetGameObject()->Find(std::string("PanelContent/Content/Content/") + name)->GetComponent<Platform::Text>()->GetText();
    }
    Platform::Button* Tab(const char* name) const {
        return rank->GetGameObject()->Find(std::string("PanelTab/") + name)->GetComponent<Platform::Button>();
    }

    Sandbox::HttpSandbox server;
    // Not owned: the panel belongs to the Table object in the scene.
    GameRankManager* rank = nullptr;
};

TEST_F(RankPanelsTest, TheColumnsShowTheFirstTenEntries) {
    rank->MappRankData(Ranking(15));
    // The first three ranks are blank lines that keep the numbers level with the names. Each entry
    // ends in a newline, the last one too, and entries 11 to 15 are dropped.
    EXPECT_EQ(Column("TxtTop"), "\n\n\n4\n5\n6\n7\n8\n9\n10\n");
    EXPECT_EQ(Column("TxtNickname"), "P1\nP2\nP3\nP4\nP5\nP6\nP7\nP8\nP9\nP10\n");
    // Thousands are split by dots, and P2's zero is written as 0, not left blank.
    EXPECT_EQ(Column("TxtWin"), "1.234.567\n0\n2.000\n3.000\n4.000\n5.000\n6.000\n7.000\n8.000\n9.000\n");

    rank->MappRankData(Ranking(2));
    // A shorter list replaces the text completely; no line of the ten before remains.
    EXPECT_EQ(Column("TxtTop"), "\n\n");
    EXPECT_EQ(Column("TxtNickname"), "P1\nP2\n");
    EXPECT_EQ(Column("TxtWin"), "1.234.567\n0\n");

    // An error answer keeps the columns; an empty ranking empties them.
    rank->MappRankData(std::nullopt);
    EXPECT_EQ(Column("TxtNickname"), "P1\nP2\n");
    rank->MappRankData(std::vector<AccountGameProfile>{});
    EXPECT_EQ(Column("TxtTop"), "");
    EXPECT_EQ(Column("TxtWin"), "");
}

TEST_F(RankPanelsTest, ShowLoadsTheZulRankingAndTheTabsSwapTheCurrency) {
    rank->Show(1);
    // The answer arrives over a real connection, so the wait runs on real time and not on a fixed
    // number of steps.
    ASSERT_TRUE(RunUntilReal([&] { return Column("TxtNickname") == "Gold\n"; }));
    // The tab of the currency on show cannot be pressed, so it cannot ask for the same ranking
    // again.
    EXPECT_FALSE(Tab("Btn_Gold")->Interactable());
    EXPECT_TRUE(Tab("Btn_Xu")->Interactable());
    Tab("Btn_Xu")->Press();
    // The tabs swap at the press itself, before the second answer has arrived.
    EXPECT_TRUE(Tab("Btn_Gold")->Interactable());
    EXPECT_FALSE(Tab("Btn_Xu")->Interactable());
    ASSERT_TRUE(RunUntilReal([&] { return Column("TxtNickname") == "Coin\n"; }));
    const auto requests = server.Requests();
    // One request from Show and one from the tab; a third would mean a ranking loaded twice.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].QueryValue("gameId"), "43");
    EXPECT_EQ(requests[0].QueryValue("roomType"), "1");
    EXPECT_EQ(requests[1].QueryValue("roomType"), "0");
    rank->GetGameObject()->Find("Btn_Close")->GetComponent<Platform::Button>()->Press();
    EXPECT_FALSE(rank->GetGameObject()->ActiveSelf());
}

TEST_F(RankPanelsTest, ALeaderboardRowShowsNameShortAmountBadgeAndAValidAvatar) {
    auto* row = LeaderBoardItem::Build(Platform::GameObject::Create("Rows"), "Rank1");
    const auto& avatars = Core()->AvatarSprites;
    // Guards the index 3 used below, which would otherwise read past the end of a short list.
    ASSERT_GT(avatars.size(), 3u);
    row->SetValue("1", "Dragon", 1234567, 3, true);
    EXPECT_EQ(row->TxtName->GetText(), "Dragon");
    // Cut to two decimals with a suffix; the 999 further down is below the short form and stays as
    // it is.
    EXPECT_EQ(row->TxtValue->GetText(), "1.23M");
    EXPECT_EQ(row->ImgVerify->GetSprite(), row->SprVerify);
    EXPECT_EQ(row->ImgAvatar->GetSprite(), avatars[3]);
    for (int bad : {99, -1}) {
        row->SetValue("2", "Lotus", 999, bad, false);
        // An index outside the list, above or below, keeps the sprite from the earlier call
        // instead of clearing it, so the same row has to be used throughout.
        EXPECT_EQ(row->ImgAvatar->GetSprite(), avatars[3]) << bad;
    }
    EXPECT_EQ(row->TxtValue->GetText(), "999");
    EXPECT_EQ(row->ImgVerify->GetSprite(), row->SprNotVerify);
}

TEST(GameProfileRecord, ReadsTheServersFieldsAndKeepsAnAbsentAvatarApart) {
    auto profile = Platform::Json::Read<AccountGameProfile>(
        R"({"GameID": 43, "AccountID": 9007199254740993, "Level": 200, "Gender": true, "Achivements": "a",
            "BestHistoryWinContinous": 7, "Nickname": "Dragon", "VerifyTypeID": 4, "TotalMoneyWins": 5000000000,
            "TotalMoneyWinsInWeek": 12, "IsVerify": true, "VipMemberTypeID": 2})");
    ASSERT_TRUE(profile);
    // This is 2^53 + 1, the first whole number a double cannot hold; reading it through a double
    // would give ...992.
    EXPECT_EQ(profile->AccountID, 9007199254740993);
    EXPECT_EQ(profile->Level, 200);
    EXPECT_EQ(profile->Achivements, "a");
    EXPECT_EQ(profile->BestHistoryWinContinous, 7);
    // Larger than 32 bits can hold, so the amount needs a 64-bit field.
    EXPECT_EQ(profile->TotalMoneyWins, 5000000000);
    // An absent avatar stays without a value, while the empty string read next is a value of its
    // own.
    EXPECT_FALSE(profile->Avatar);
    auto empty = Platform::Json::Read<AccountGameProfile>(R"({"Avatar": ""})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Avatar, "");
    // 200 fits an unsigned byte and 256 does not. The whole read fails then, and the level does
    // not wrap round to 0.
    EXPECT_FALSE(Platform::Json::Read<AccountGameProfile>(R"({"Level": 256})"));
}

}  // namespace
