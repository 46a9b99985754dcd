// The `portal` program plays the Dancing road of the demo against the sandbox: sign in, the
// Dizuzad tile's history pages, jackpot statistics and honours ticker; then the Dancing tile, the
// join to room 2 with the room's default jackpot, a spin whose wild on reel 3 expands while its
// winning line shows, and a spin whose first id 104 is symbol 4.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/DemoRoadFixture.h"

namespace {

bool Has(const std::string& screen, const std::string& what) { return screen.find(what) != std::string::npos; }

class DancingRoad : public Platform::Testing::DemoRoadFixture {
protected:
    DancingRoad()
        : DemoRoadFixture("dancing", {{"chat.json", "/chatHub"}, {"dizuzad.json", "/oracle/gamehub"}, {"dancing.json", "/dancing/gamehub"}}) {}
};

TEST_F(DancingRoad, DizuzadStatisticsThenDancingExpandsAWildPlaysTheBonusAndFreeSpinsAtX2) {
    const std::vector<std::string> screens = Run("dancing.txt", 240);
    ASSERT_EQ(screens.size(), 15u) << output;

    // The Dizuzad history: page 1 of ten spins with their kinds, the next page offered.
    const std::string& history = screens[0];
    EXPECT_TRUE(Has(history, "PanelStatistic [Image sprite=none] [StatisticManager history page=1 rows=10]")) << history;
    EXPECT_TRUE(Has(history, "TxtTitle [Text \"Your spins\"]")) << history;
    EXPECT_TRUE(Has(history, "TxtSessionID [Text \"70109\"]")) << history;
    EXPECT_TRUE(Has(history, "TxtTime [Text \"09:00 27/12/2026\"]")) << history;
    for (const char* kind : {"PayLine", "Free Spin", "Bonus Game", "X2 Game", "Accumulate", "Big Win"})
        EXPECT_TRUE(Has(history, std::string("TxtDescription [Text \"") + kind + "\"]")) << kind;
    EXPECT_TRUE(Has(history, "BtnNext [Image sprite=none] [Button interactable]")) << history;
    EXPECT_TRUE(Has(history, "BtnPrev [Image sprite=none] [Button not interactable]")) << history;
    // The honours ticker: the jackpot first, then big wins, the name with "<" escaped.
    EXPECT_TRUE(Has(history, "[VinhdanhManager waiting=6 moving speed=20]")) << history;
    EXPECT_TRUE(Has(history, "Notify0 [Text \"<color=red>Ann</color> Jackpot JACKPOT <color=red>5.000.000 Zul </color>\"]"))
        << history;
    EXPECT_TRUE(Has(history, "<color=red><\u200Bb>Eve<\u200B/b></color>  BigWin <color=red>300.000 Zul </color>")) << history;
    // Page 2: the last three spins; no further page.
    const std::string& last = screens[1];
    EXPECT_TRUE(Has(last, "[StatisticManager history page=2 rows=3]")) << last;
    EXPECT_TRUE(Has(last, "TxtSessionID [Text \"70112\"]")) << last;
    EXPECT_FALSE(Has(last, "TxtSessionID [Text \"70109\"]")) << last;
    EXPECT_TRUE(Has(last, "BtnNext [Image sprite=none] [Button not interactable]")) << last;
    // The statistics open on the jackpot tab.
    const std::string& jackpots = screens[2];
    EXPECT_TRUE(Has(jackpots, "[StatisticManager jackpot page=1 rows=2]")) << jackpots;
    EXPECT_TRUE(Has(jackpots, "TxtTitle [Text \"Statistics\"]")) << jackpots;
    EXPECT_TRUE(Has(jackpots, "TxtAccountNick [Text \"LuckyOne\"]")) << jackpots;
    EXPECT_TRUE(Has(jackpots, "TxtTotalPrizeValue [Text \"50.000.000\"]")) << jackpots;
    EXPECT_TRUE(Has(jackpots, "TxtDescription [Text \"Hit the jackpot\"]")) << jackpots;

    // Dancing joined room 2: 1.000 a line, the balance, the room's default jackpot counted up.
    const std::string& joined = screens[3];
    EXPECT_TRUE(Has(joined, "[DancingManager merchant=0 sub-game=normal playing hub=DancingHub] [DancingHub connected]"))
        << joined;
    EXPECT_TRUE(Has(joined, "[MenuManager real room=2 bet=1000 lines=25 auto=0]")) << joined;
    EXPECT_TRUE(Has(joined, "TxtBalance [Text \"2.500.000\"]")) << joined;
    EXPECT_TRUE(Has(joined, "TxtJackpot [Text \"5.000.000\"]")) << joined;
    EXPECT_TRUE(Has(joined, "Reels [SpinManager at rest |10 8 11 7 5 |6 7 8 9 10 |11 5 9 10 6]")) << joined;
    // The wild on reel 3 expanded over its reel while the winning line shows.
    const std::string& expanded = screens[4];
    EXPECT_TRUE(Has(expanded, "Reels [SpinManager at rest |4 4 1 7 9 |6 7 1 9 10 |11 5 1 10 6 | expanded 3]")) << expanded;
    EXPECT_TRUE(Has(expanded, "ExpandWild3 [Image")) << expanded;
    EXPECT_FALSE(Has(expanded, "ExpandWild2 [Image")) << expanded;
    EXPECT_TRUE(Has(expanded, "Lines [DCDrawLine lines shown: 2]")) << expanded;
    EXPECT_TRUE(Has(expanded, "TxtMaphien [Text \"#2001\"]")) << expanded;
    EXPECT_TRUE(Has(expanded, "TxtBalance [Text \"2.481.000\"]")) << expanded;
    // Id 104 is symbol 4 in cell 1.
    const std::string& read = screens[5];
    EXPECT_TRUE(Has(read, "Reels [SpinManager at rest |4 8 11 7 5 |6 7 8 9 10 |11 5 9 10 6]")) << read;
    EXPECT_TRUE(Has(read, "TxtMaphien [Text \"#2002\"]")) << read;
    EXPECT_TRUE(Has(read, "TxtBalance [Text \"2.456.000\"]")) << read;

    // The bonus game: balls 3 and 8 picked (2.000 + 3.000), stage 2 of hats on its way.
    const std::string& balls = screens[6];
    EXPECT_TRUE(Has(balls, "[ViewManager free=0 tickets=0 jackpot=0 bonus]")) << balls;
    EXPECT_TRUE(Has(balls, "[BonusManager stage 2 turn=2/3 open=2 award=5000 total=15000 x3]")) << balls;
    EXPECT_TRUE(Has(balls, "Ball3 [BonusObject ball 3 open]")) << balls;
    EXPECT_TRUE(Has(balls, "Ball8 [BonusObject ball 8 open]")) << balls;
    // The first hat reveals the server's x3 out of group 26 (2, 3, 4); the end adds to no win figure.
    const std::string& hats = screens[7];
    EXPECT_TRUE(Has(hats, "TxtMultiplier0 [Text \"X3\" color=#FFF800FF]")) << hats;
    EXPECT_TRUE(Has(hats, "TxtMultiplier1 [Text \"X2\"]")) << hats;
    EXPECT_TRUE(Has(hats, "TxtMultiplier2 [Text \"X4\"]")) << hats;
    EXPECT_TRUE(Has(hats, "TxtResult [Text \"5.000 x 3 = 15.000\"]")) << hats;
    // Two free spins at x2 (6.000 and 3.000): the frame's count, then the pop-up with the series'
    // total, the figure the win field shows.
    const std::string& counting = screens[8];
    EXPECT_TRUE(Has(counting, "sub-game=free spin")) << counting;
    EXPECT_TRUE(Has(counting, "TxtCount [Text \"2 <color=yellow>x2</color>\"]")) << counting;
    const std::string& popup = screens[9];
    EXPECT_TRUE(Has(popup, "TxtMox [Text \"9.000\"]")) << popup;
    EXPECT_TRUE(Has(popup, "TxtWin [Text \"9.000\"]")) << popup;

    // The crazy game: the fifth letter opened the board of 24 closed boxes.
    const std::string& board = screens[10];
    EXPECT_TRUE(Has(board, "sub-game=crazy playing")) << board;
    EXPECT_TRUE(Has(board, "[CrazyManager step=0/3 open=0 total=0 x1 letters=0]")) << board;
    EXPECT_TRUE(Has(board, "Letter5 [Image")) << board;
    EXPECT_TRUE(Has(board, "Box24 [CrazyObject box 24]")) << board;
    // Three picks: 1.000 at x2, 2.000 at x1.5 (counted as 1), 500 at x3, each box showing its
    // multiplier's picture (x2, x1, x3); the line ends on the server's prize.
    const std::string& result = screens[11];
    EXPECT_TRUE(Has(result, "TxtResult [Text \"3.500 x 7 = 24.500\"]")) << result;
    EXPECT_TRUE(Has(result, "[CrazyManager step=3/3 open=3 total=3500 x7 letters=0]")) << result;
    for (const char* box : {"[CrazyObject box 3 open prize 1]", "[CrazyObject box 10 open prize 0]", "[CrazyObject box 20 open prize 2]"})
        EXPECT_TRUE(Has(result, box)) << box;
    std::vector<int> steps;
    for (const auto& pick : hubs->Invocations("PlayCrazyBonus", "/dancing/gamehub"))
        steps.push_back(pick.arguments[0]["ItemID"].get<int>());
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));

    // Menu, auto spin and statistics: one line, a series of ten from the count button, two
    // spins played when the dump is taken.
    const std::string& series = screens[12];
    for (const char* shown : {"[MenuManager real room=2 bet=1000 lines=1 auto=8]", "AutoSpinView [AutoSpinView shown playing",
                              "TxtNumAutoSpin [Text \"8\"]", "TxtTotalBetValue [Text \"1.000\"]", "sub-game=auto spin"})
        EXPECT_TRUE(Has(series, shown)) << shown << series;
    // The jackpot tab: ten rows with the bet of each row's room, then the last page of nine.
    struct Page {
        const std::string& screen;
        std::vector<std::string> shown, absent;
    };
    const std::vector<Page> statisticPages = {
        {screens[13],
         {"PanelStatistic [Image sprite=none] [StatisticManager jackpot page=1 rows=10]", "TxtAccountNick [Text \"LuckyOne\"]",
          "TxtBetValue [Text \"100\"]", "TxtBetValue [Text \"1.000\"]", "TxtBetValue [Text \"10.000\"]",
          "TxtTotalPrizeValue [Text \"50.002.000\"]", "TxtDescription [Text \"Jackpot\"]",
          "BtnNext [Image sprite=none] [Button interactable]"},
         {"BtnPrev [Image"}},
        {screens[14], {"[StatisticManager jackpot page=2 rows=9]", "TxtAccountNick [Text \"Lan\"]", "BtnPrev [Image"}, {"BtnNext [Image"}},
    };
    for (const Page& page : statisticPages) {
        for (const auto& shown : page.shown) EXPECT_TRUE(Has(page.screen, shown)) << shown << page.screen;
        for (const auto& absent : page.absent) EXPECT_FALSE(Has(page.screen, absent)) << absent << page.screen;
    }
    // The series told the server its lines and count, then stopped with 25 and 100.
    const auto autos = hubs->Invocations("SetAutoSpin", "/dancing/gamehub");
    ASSERT_EQ(autos.size(), 2u);
    const std::vector<std::tuple<bool, int, int>> told = {{true, 1, 10}, {false, 25, 100}};
    for (size_t i = 0; i < told.size(); ++i) {
        const auto& [on, lines, count] = told[i];
        EXPECT_EQ(autos[i].arguments[0]["AutoSpin"], on) << i;
        EXPECT_EQ(autos[i].arguments[0]["TotalLine"], lines) << i;
        EXPECT_EQ(autos[i].arguments[0]["TotalAutoSpin"], count) << i;
    }
    std::vector<std::string> dancingPages;
    for (const auto& r : server.Requests())
        if (r.path == "/dancing/api/game/GetTransactionLogs") dancingPages.push_back(r.QueryValue("type") + "/" + r.QueryValue("page"));
    EXPECT_EQ(dancingPages, (std::vector<std::string>{"2/1", "2/2"}));

    // The bonus picks sent the balls' own ids, then 0 for the hat.
    std::vector<int> picks;
    for (const auto& pick : hubs->Invocations("PlayBonusGame", "/dancing/gamehub"))
        picks.push_back(pick.arguments[0]["ItemID"].get<int>());
    EXPECT_EQ(picks, (std::vector<int>{3, 8, 0}));

    // The wire: one join to room 2, the spins of 25 lines in room 2 and then the series' two of
    // one line, with the bearer token; the history asked pages 1 and 2 of type 1, the statistics type 2.
    const auto plays = hubs->Invocations("PlayNow", "/dancing/gamehub");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0]["RoomID"], 1);
    const auto spins = hubs->Invocations("Spin", "/dancing/gamehub");
    ASSERT_EQ(spins.size(), 11u);
    for (size_t i = 0; i < spins.size(); ++i) {
        EXPECT_EQ(spins[i].arguments[0]["RoomID"], 2);
        EXPECT_EQ(spins[i].arguments[0]["TotalLine"], i < 9 ? 25 : 1) << i;
    }
    for (const auto& r : hubs->Requests())
        if (r.path.starts_with("/dancing/gamehub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;
    std::vector<std::string> pages;
    for (const auto& r : server.Requests())
        if (r.path == "/oracle/api/game/GetTransactionLogs") pages.push_back(r.QueryValue("type") + "/" + r.QueryValue("page"));
    EXPECT_EQ(pages, (std::vector<std::string>{"1/1", "1/2", "2/1"}));
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(output.find(secret), std::string::npos) << secret;
}

}  // namespace
