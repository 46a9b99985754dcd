// The `portal` program plays the Dizuzad road of the demo against the sandbox: sign in, the slot
// tab's Dizuzad tile, the join to room 1 with the balance, jackpot and accumulate meter; a big win
// drawn with its line, the win and the new balance, then its celebration counting up; one won
// double-up step, collected; a loss and a broken result; the held spin button's auto panel and a
// series that stops on a jackpot; the settings panel's sound switch; a bonus game through both
// stages with its credited win; three free spins with their counts and result pop-up; a trial
// spin; the guide on its first page, the 25 pay lines; back to the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DemoRoadFixture.h"

namespace {

bool Has(const std::string& screen, const std::string& what) { return screen.find(what) != std::string::npos; }

class DizuzadRoad : public Platform::Testing::DemoRoadFixture {
protected:
    DizuzadRoad() : DemoRoadFixture("dizuzad", {{"chat.json", "/chatHub"}, {"dizuzad.json", "/oracle/gamehub"}}) {}
};

TEST_F(DizuzadRoad, WinsDoublesUpRunsAnAutoSeriesPlaysTheBonusAndFreeSpinsThenATrialSpinAndLeaves) {
    const std::vector<std::string> screens = Run("dizuzad.txt", 240);
    ASSERT_EQ(screens.size(), 19u) << output;

    // Joined: the root with its hub connected, the header's balance and the jackpot.
    const std::string& joined = screens[0];
    EXPECT_TRUE(Has(joined, "[DizuzadHub connected]")) << joined;
    EXPECT_TRUE(Has(joined, "TxtBalance [Text \"2.500.000\"")) << joined;
    EXPECT_TRUE(Has(joined, "\"5.000.000\"")) << joined;
    EXPECT_TRUE(Has(joined, "TxtMaphien [Text \"#\"]")) << joined;

    // The win: its line drawn while the prize counts, then the win and the balance after it.
    const std::string& drawn = screens[1];
    EXPECT_TRUE(Has(drawn, "TxtMaphien [Text \"#1001\"]")) << drawn;
    EXPECT_TRUE(Has(drawn, "lines shown: 3")) << drawn;
    EXPECT_TRUE(Has(drawn, "Line3")) << drawn;
    // 12,000 on 100 a line is a big win: the win text shows it at once, the balance after it.
    EXPECT_TRUE(Has(drawn, "TxtWin [Text \"12.000\"]")) << drawn;
    EXPECT_TRUE(Has(drawn, "TxtBalance [Text \"2.510.000\"")) << drawn;
    // Then the big-win celebration counts the prize up.
    const std::string& won = screens[2];
    EXPECT_TRUE(Has(won, "EffectBigWin")) << won;
    EXPECT_TRUE(Has(won, "TxtBigwinValue [Text")) << won;
    EXPECT_FALSE(Has(won, "TxtBigwinValue [Text \"\"]")) << won;

    // One double-up step won on the second shield: the stake and the next one, the win figure
    // and the balance the answer carries.
    const std::string& doubled = screens[3];
    EXPECT_TRUE(Has(doubled, "[X2Manager stake=23880 next=47521 step=1]")) << doubled;
    EXPECT_TRUE(Has(doubled, "Shield1 [Image sprite=x2-win]")) << doubled;
    EXPECT_TRUE(Has(doubled, "TxtNotify [Text \"You won! Double again or collect.\"]")) << doubled;
    EXPECT_TRUE(Has(doubled, "TxtWin [Text \"23.880\"]")) << doubled;
    EXPECT_TRUE(Has(doubled, "TxtBalance [Text \"2.521.880\"")) << doubled;

    // A loss and a broken result on the default symbols with its message.
    EXPECT_TRUE(Has(screens[4], "at rest |2 9 4 10 6 |8 1 7 11 5 |4 6 3 9 10")) << screens[4];
    EXPECT_TRUE(Has(screens[5], "at rest |1 8 11 4 5 |6 7 8 9 10 |2 5 9 4 3")) << screens[5];
    EXPECT_TRUE(Has(screens[5], "TxtMessage [Text \"An error occurred. Please try again.\"]")) << screens[5];

    // Held: the auto panel with 100 preselected in client mode.
    EXPECT_TRUE(Has(screens[6], "PanelAutoSetting")) << screens[6];
    EXPECT_TRUE(Has(screens[6], "[AutoSpinManager count=100 conditions=0]")) << screens[6];
    // Running: the count shown in place of the spin button.
    EXPECT_TRUE(Has(screens[7], "BtnStopSpin")) << screens[7];
    EXPECT_TRUE(Has(screens[7], "TxtNumAutoSpin [Text \"8\"")) << screens[7];
    // Stopped on the jackpot with 7 left; the header shows the last result's balance.
    const std::string& stopped = screens[8];
    EXPECT_TRUE(Has(stopped, "TxtMaphien [Text \"#1006\"]")) << stopped;
    EXPECT_TRUE(Has(stopped, "auto=7")) << stopped;
    EXPECT_FALSE(Has(stopped, "BtnStopSpin")) << stopped;
    EXPECT_TRUE(Has(stopped, "TxtBalance [Text \"3.017.000\"")) << stopped;

    // The settings panel's sound switch mutes the theme.
    EXPECT_TRUE(Has(screens[9], "ButtonSoundOFF")) << screens[9];
    EXPECT_TRUE(Has(screens[9], "muted]")) << screens[9];

    // The bonus game: one hit, then the coin revealing X3 of the group 2-4, and the result.
    const std::string& bonus = screens[10];
    EXPECT_TRUE(Has(bonus, "[BonusManager stage 2 turn=1/2 award=4000 total=12000 x3]")) << bonus;
    EXPECT_TRUE(Has(bonus, "TxtAwarded [Text \"4.000\"]")) << bonus;
    EXPECT_TRUE(Has(bonus, "TxtMultiplier_1 [Text \"X3\"")) << bonus;
    EXPECT_TRUE(Has(bonus, "TxtMultiplier_0 [Text \"X2\"]")) << bonus;
    EXPECT_TRUE(Has(bonus, "TxtMultiplier_2 [Text \"X4\"]")) << bonus;
    EXPECT_TRUE(Has(bonus, "TxtResultValue [Text \"4.000 x 3 = 12.000\"]")) << bonus;
    // Closed: the total is the win, and the double-up is offered.
    const std::string& credited = screens[11];
    EXPECT_FALSE(Has(credited, "PanelBonusGame [")) << credited;
    EXPECT_TRUE(Has(credited, "TxtWin [Text \"12.000\"]")) << credited;
    EXPECT_TRUE(Has(credited, "[ViewManager tickets=0 x2]")) << credited;

    // Three free spins: the server's count before each, then the series' pop-up.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Has(screens[12 + i], "TxtCount [Text \"" + std::to_string(3 - i) + "\"]")) << screens[12 + i];
        EXPECT_TRUE(Has(screens[12 + i], "sub-game=free spin")) << screens[12 + i];
    }
    const std::string& series = screens[15];
    EXPECT_TRUE(Has(series, "TxtCountResult [Text \"3\"]")) << series;
    EXPECT_TRUE(Has(series, "TxtGold [Text \"4.500\"]")) << series;
    EXPECT_TRUE(Has(series, "TxtWin [Text \"4.500\"]")) << series;
    // The accumulate meter has risen from the join's 2 to 6 and its clock runs.
    EXPECT_TRUE(Has(screens[0], "[TichLuyManager items=2]")) << screens[0];
    EXPECT_TRUE(Has(series, "[TichLuyManager items=6]")) << series;
    EXPECT_TRUE(Has(series, "TextRevenue [Text \"(2.000.000 x 5)\"]")) << series;
    EXPECT_TRUE(Has(series, "TextHour [Text \"03\"]")) << series;

    // A trial spin from the trial balance, less its 2,500 stake plus its prize.
    const std::string& trial = screens[16];
    EXPECT_TRUE(Has(trial, "[MenuManager trial")) << trial;
    EXPECT_TRUE(Has(trial, "TxtBalance [Text \"49.997.500\"") || Has(trial, "TxtBalance [Text \"50.000.000\"") ||
                Has(trial, "TxtBalance [Text \"50.007.500\""))
        << trial;
    // The guide opens on its first page: the 25 pay lines, not the stakes and prizes.
    const std::string& guide = screens[17];
    for (const char* shown : {"TxtTitle [Text \"Guide\"]", "PageLines", "Line1 ", "Line25"})
        EXPECT_TRUE(Has(guide, shown)) << shown << "\n" << guide;
    for (const char* hidden : {"PageRules", "PageGames"}) EXPECT_FALSE(Has(guide, hidden)) << hidden << "\n" << guide;
    // Back in the lobby.
    EXPECT_TRUE(Has(screens[18], "PanelGameSelect")) << screens[18];
    EXPECT_FALSE(Has(screens[18], "[DizuzadHub")) << screens[18];

    // The wire: one join to room 1, spins of 20 lines in room 1, the series told to the server at
    // its start (10) and at its stop (7 left), one double-up step and its stop, the bonus game's
    // step numbers (1, then 0 for the coin), all with the bearer token.
    const auto plays = hubs->Invocations("PlayNow", "/oracle/gamehub");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0]["RoomID"], 1);
    const auto spinsSent = hubs->Invocations("Spin", "/oracle/gamehub");
    ASSERT_EQ(spinsSent.size(), 11u);
    for (const auto& s : spinsSent) {
        EXPECT_EQ(s.arguments[0]["RoomID"], 1);
        EXPECT_EQ(s.arguments[0]["TotalLine"], 20);
    }
    const auto autos = hubs->Invocations("SetAutoSpin", "/oracle/gamehub");
    ASSERT_EQ(autos.size(), 2u);
    EXPECT_EQ(autos[0].arguments[0]["AutoSpin"], true);
    EXPECT_EQ(autos[0].arguments[0]["TotalAutoSpin"], 10);
    EXPECT_EQ(autos[1].arguments[0]["AutoSpin"], false);
    EXPECT_EQ(autos[1].arguments[0]["TotalAutoSpin"], 7);
    EXPECT_EQ(hubs->Invocations("PlayX2Game", "/oracle/gamehub").size(), 1u);
    EXPECT_EQ(hubs->Invocations("StopX2Game", "/oracle/gamehub").size(), 1u);
    const auto picks = hubs->Invocations("PlayBonusGame", "/oracle/gamehub");
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].arguments[0]["ItemID"], 1);
    EXPECT_EQ(picks[1].arguments[0]["ItemID"], 0);
    for (const auto& r : hubs->Requests())
        if (r.path.starts_with("/oracle/gamehub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(output.find(secret), std::string::npos) << secret;
}

}  // namespace
