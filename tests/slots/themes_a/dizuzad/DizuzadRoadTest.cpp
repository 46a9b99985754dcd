// The `portal` program plays the Dizuzad road of the demo against the sandbox: sign in, the slot
// tab's Dizuzad tile, the join to room 1 with the balance and jackpot; a big win drawn with its
// line, the win and the new balance, then its celebration counting up; a loss and a broken result; the held spin
// button's auto panel and a series that stops on a jackpot; a trial spin; back to the lobby.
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

TEST_F(DizuzadRoad, WinsRunsAnAutoSeriesToItsStopPlaysATrialSpinAndLeaves) {
    const std::vector<std::string> screens = Run("dizuzad.txt", 150);
    ASSERT_EQ(screens.size(), 10u) << output;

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

    // A loss and a broken result on the default symbols with its message.
    EXPECT_TRUE(Has(screens[3], "at rest |2 9 4 10 6 |8 1 7 11 5 |4 6 3 9 10")) << screens[3];
    EXPECT_TRUE(Has(screens[4], "at rest |1 8 11 4 5 |6 7 8 9 10 |2 5 9 4 3")) << screens[4];
    EXPECT_TRUE(Has(screens[4], "TxtMessage [Text \"An error occurred. Please try again.\"]")) << screens[4];

    // Held: the auto panel with 100 preselected in client mode.
    EXPECT_TRUE(Has(screens[5], "PanelAutoSetting")) << screens[5];
    EXPECT_TRUE(Has(screens[5], "[AutoSpinManager count=100 conditions=0]")) << screens[5];
    // Running: the count shown in place of the spin button.
    EXPECT_TRUE(Has(screens[6], "BtnStopSpin")) << screens[6];
    EXPECT_TRUE(Has(screens[6], "TxtNumAutoSpin [Text \"8\"")) << screens[6];
    // Stopped on the jackpot with 7 left; the header shows the last result's balance.
    const std::string& stopped = screens[7];
    EXPECT_TRUE(Has(stopped, "TxtMaphien [Text \"#1006\"]")) << stopped;
    EXPECT_TRUE(Has(stopped, "auto=7")) << stopped;
    EXPECT_FALSE(Has(stopped, "BtnStopSpin")) << stopped;
    EXPECT_TRUE(Has(stopped, "TxtBalance [Text \"3.017.000\"")) << stopped;

    // A trial spin from the trial balance, less its 2,500 stake plus its prize.
    const std::string& trial = screens[8];
    EXPECT_TRUE(Has(trial, "[MenuManager trial")) << trial;
    EXPECT_TRUE(Has(trial, "TxtBalance [Text \"49.997.500\"") || Has(trial, "TxtBalance [Text \"50.000.000\"") ||
                Has(trial, "TxtBalance [Text \"50.007.500\""))
        << trial;
    // Back in the lobby.
    EXPECT_TRUE(Has(screens[9], "PanelGameSelect")) << screens[9];
    EXPECT_FALSE(Has(screens[9], "[DizuzadHub")) << screens[9];

    // The wire: one join to room 1, spins of 20 lines in room 1, the series told to the server at
    // its start (10) and at its stop (7 left), all with the bearer token.
    const auto plays = hubs->Invocations("PlayNow", "/oracle/gamehub");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].arguments[0]["RoomID"], 1);
    const auto spinsSent = hubs->Invocations("Spin", "/oracle/gamehub");
    ASSERT_EQ(spinsSent.size(), 6u);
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
    for (const auto& r : hubs->Requests())
        if (r.path.starts_with("/oracle/gamehub")) EXPECT_TRUE(r.authorization.starts_with("Bearer bearer-")) << r.path;
    for (const char* secret : {"secret", "bearer-"}) EXPECT_EQ(output.find(secret), std::string::npos) << secret;
}

}  // namespace
