// The Phuc Sinh road of the `portal` program against the sandbox (scripts/run.sh with
// sandbox/scenarios/demo/phucsinh.txt): sign in, download and open the window from the launcher,
// open the top winners and the own history, pick the odd lines, spin once, turn auto spin on and
// close the window.

#include <gtest/gtest.h>

#include "support/DemoRoadFixture.h"
#include "support/WhereOf.h"

namespace {

using Platform::Render::PixelRect;
using Platform::Testing::WhereOf;

bool Holds(const PixelRect& outer, const PixelRect& r) {
    return r.x >= outer.x && r.y >= outer.y && r.XMax() <= outer.XMax() && r.YMax() <= outer.YMax();
}

class PhucSinhRoad : public Platform::Testing::DemoRoadFixture {
protected:
    PhucSinhRoad() : DemoRoadFixture("phucsinh") {}
};

TEST_F(PhucSinhRoad, OpenListsPickOddLinesSpinAndAutoSpinHiddenThroughTheRealProgram) {
    auto dumps = Run("phucsinh.txt");
    ASSERT_EQ(dumps.size(), 6u) << output;
    // Opened from the launcher: the jackpot and the X2 period.
    EXPECT_NE(dumps[0].find("[PhucSinhManager gold, stake 1, lines 1, symbols 2,3,4,5,6,3,4,5,6"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("jackpot 3.200.000"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("TxtX2Time [Text \"3 Jackpot\""), std::string::npos) << dumps[0];
    // The top winners and the own history, each with its first page of the sandbox's rows.
    EXPECT_NE(dumps[1].find("[TopWinManager gold, 3 wins, page 1 of 1]"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("Row0 [TopWinEntry 21:15 26/12/2026 Rong Vang stake 10.000 won 12.000.000 Hit the jackpot X2]"),
              std::string::npos)
        << dumps[1];
    EXPECT_NE(dumps[1].find("Row2 [TopWinEntry 18:40 24/12/2026 Tho Ngoc stake 100 won 150.000 Hit the jackpot]"), std::string::npos)
        << dumps[1];
    EXPECT_NE(dumps[2].find("[HistoryManager gold, 9 spins, page 1 of 2]"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("Row0 [HistoryEntry #9409 08:50 27/12/2026 stake 100 lines 10 bet 1.000 won on 1,3 prize 1.500]"),
              std::string::npos)
        << dumps[2];
    EXPECT_NE(dumps[2].find("Row2 [HistoryEntry #9407 08:48 27/12/2026 stake 100 lines 2 bet 200 won on 5 prize 800]"),
              std::string::npos)
        << dumps[2];
    // The first spin's detail: its winning lines 1 and 3, drawn inside the panel.
    EXPECT_NE(dumps[3].find("#9409, 2 lines; line 1 100 won 1.000; line 3 100 won 500]"), std::string::npos) << dumps[3];
    const std::string history = "/Canvas/QuickLinkPanel/PhucSinh/PanelHistory";
    const auto panel = WhereOf(output, history);
    const auto line = WhereOf(output, history + "/PanelHistoryDetail/PanelContent/Line1");
    ASSERT_TRUE(panel && line) << output;
    EXPECT_TRUE(Holds(*panel, *line)) << "line at " << line->x << "," << line->y << " outside the panel at " << panel->x << ","
                                     << panel->y << " " << panel->width << "x" << panel->height;
    // One spin on the odd lines: the symbols, the winning lines, the prize and the header balance.
    EXPECT_NE(dumps[4].find("lines 1,3,5,7,9,11,13,15,17,19, spinning, symbols 4,4,4,2,5,6,4,3,1, winning lines 1,3, prize 3.000"),
              std::string::npos)
        << dumps[4];
    EXPECT_NE(dumps[4].find("Line1 [Image"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("Line3 [Image"), std::string::npos) << dumps[4];
    EXPECT_EQ(dumps[4].find("Line5 [Image"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("counting to 3000"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("TxtSessionId [Text \"#7701\""), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("2.502.000"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("TextLineNumber [Text \"10\""), std::string::npos) << dumps[4];
    // Closed with auto spin on: the hidden window spins at once and every 4 s with the odd lines.
    auto spins = hubs->Invocations("ISpin", "/miniGameHub");
    // Exactly: the spin, auto's first, then hidden at 0, 4 and 8 s; none sent twice.
    ASSERT_EQ(spins.size(), 5u) << output;
    for (const auto& s : spins) EXPECT_EQ(s.arguments.dump(), R"([1,1,1,"1,3,5,7,9,11,13,15,17,19"])");
    EXPECT_GE(hubs->Invocations("HideGodSlot", "/miniGameHub").size(), 1u);
    // The spins after the first win back their stakes: the header ends where the first left it,
    // as the account's books do.
    EXPECT_NE(dumps[5].find("TxtNumberSao [Text \"2.502.000\""), std::string::npos) << dumps[5];
}

}  // namespace
