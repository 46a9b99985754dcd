// The `portal` program on Fish B's walk-through roads, as
// `scripts/run.sh sandbox/scenarios/demo/fishb.txt` (and fishb-offline.txt) run them: the lobby,
// the table with a kill under auto fire and its coins back in the pool, the shop's exchange
// behind the captcha, the history paged to its tenth page and its cash lists, both ranks and the
// way out; then, with the game server gone after the login, the offline button's practice table.
#include <gtest/gtest.h>

#include <map>

#include "support/FishBRoadRun.h"

namespace {

#ifdef PORTAL_PROGRAM

using Expect = Platform::Testing::DumpExpect;

void Check(const std::vector<std::string>& dumps, const std::vector<Expect>& expectations) {
    Platform::Testing::CheckDumps(dumps, expectations);
}

TEST(FishBWalkThrough, TableShopHistoryRankAndOut) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fishb.txt", 200));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 10u) << road.run.out;
    Check(dumps, {
                     // The lobby with the balances.
                     {0, "LobbyPanel [CountTimeLobby", true},
                     {0, "TextMox [Text \"2.500.000\"]", true},
                     // Auto fire: a kill flies coins (the other seat's kills fly theirs too).
                     {1, "ToggleAuto [Image sprite=none] [Toggle on]", true},
                     {1, "Coin(Clone)", true},
                     {2, "ToggleAuto [Image sprite=none] [Toggle off]", true},
                     // The exchange behind the captcha, confirmed with both balances.
                     {3, "TextContent [Text \"Done! Your balance has been updated.\"]", true},
                     {3, "TextGem [Text \"126.000\"]", true},
                     // The play log: page 1 of 11, its first record.
                     {4, "[Vantora.HistoryPopup tab 0 page 1 of 11, 105 records]", true},
                     {4, "RoomText [Text \"#1\"]", true},
                     {4, "MoneyWinText [Text \"-100\"]", true},
                     {4, "NoteText [Text \"The shot could not be recorded. Gun 1\"]", true},
                     {4, "NoteText [Text \"Your money has been paid back.\"]", true},
                     {4, "BtnNextPage", true},
                     {4, "BtnPreviousPage", false},
                     // The tenth page: records 91 to 100, the next arrow gone.
                     {5, "[Vantora.HistoryPopup tab 0 page 10 of 11, 105 records]", true},
                     {5, "TimeText [Text \"26/12/2026 19:29:30\"]", true},
                     {5, "BtnNextPage", false},
                     {5, "BtnPreviousPage", true},
                     // The cash-out list: date, signed amount, balance.
                     {6, "[Vantora.HistoryPopup tab 2 page 1 of 1, 2 records]", true},
                     {6, "TimeText [Text \"26/12/2026 22:01:30\"]", true},
                     {6, "MoneyAddText [Text \"-20.000\"]", true},
                     {6, "TotalMoneyText [Text \"255.000\"]", true},
                     // Top wins renumbered, page 2.
                     {7, "[Vantora.RankPopup tab 0 page 2 of 2, 12 records]", true},
                     {7, "RankText [Text \"11\"]", true},
                     {7, "NameText [Text \"Anchor\"]", true},
                     // Top jackpots: ten read, the six-field record and the one after it dropped.
                     {8, "[Vantora.RankPopup tab 1 page 1 of 1, 10 records]", true},
                     {8, "NameText [Text \"Lagoon\"]", true},
                     {8, "NameText [Text \"Sailfish\"]", false},
                     {8, "NoteText [Text \"Jackpot\"]", true},
                     {8, "NoteText [Text \"Mini game\"]", true},
                     {8, "MoneyWinText [Text \"9.000.000\"]", true},
                     // Out: the portal's lobby, the game's scene gone.
                     {9, "PanelGameSelect", true},
                     {9, "UICanvas", false},
                 });
    // Each history list asked once, for the portal's currency; the ranks (the lobby asks too).
    std::map<std::string, int> asked;
    for (const auto& r : road.server.Requests()) {
        ++asked[r.path];
        if (r.path.find("/api/user/") != std::string::npos) EXPECT_EQ(r.query, "currencyId=1") << r.path;
    }
    for (const char* path : {"/torlune/api/user/PlayHistory", "/torlune/api/user/CashIn", "/torlune/api/user/CashOut"})
        EXPECT_EQ(asked[path], 1) << path;
    for (const char* path : {"/torlune/api/rank/TopWin", "/torlune/api/rank/TopJackpot"}) EXPECT_GE(asked[path], 1) << path;
    // The exchange: Mox to Gem (13) with the amount typed.
    int exchanges = 0;
    for (const auto& r : road.fish->ReceivedRequests()) {
        const int32_t* code = r.request.parameters.Get<int32_t>(200);
        if (!code || *code != 13) continue;
        ++exchanges;
        const int64_t* amount = r.request.parameters.Get<int64_t>(1);
        ASSERT_TRUE(amount);
        EXPECT_EQ(*amount, 1234);
    }
    EXPECT_EQ(exchanges, 1);
}

TEST(FishBWalkThrough, OfflineButtonOnceTheGameServerIsGone) {
    Platform::Testing::FishBRoadRun road;
    ASSERT_NO_FATAL_FAILURE(road.Run("fishb-offline.txt", 150));
    const auto dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << road.run.out;
    Check(dumps, {
                     {0, "VantoraPhotonServer not connected", true},
                     {0, "BtnPlayTry [Image sprite=none] [Button interactable]", true},
                     {1, "[Vantora.ScreenManager screen OFFLINE", true},
                     {1, "ToggleAuto [Image sprite=none] [Toggle on]", true},
                     {1, "Coin(Clone)", true},
                     {3, "[Vantora.ScreenManager screen LOBBY", true},
                     {3, "InGamePanel", false},
                     {4, "PanelGameSelect", true},
                     {4, "UICanvas", false},
                 });
}

#endif

}  // namespace
