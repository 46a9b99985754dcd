// Dizuzad in the desktop window, played as a person plays it, by real mouse clicks of the X server
// at the rectangles `where` gives: sign in, the slot tab and the Dizuzad tile; the theme joins room
// 1. Spin is clicked: the reels stop on the big win and its line is drawn over the symbols, with
// the win and the new balance. The double-up is won once and collected, a loss and a broken result
// with its message follow, as in the headless road (tests/slots/themes_a/dizuzad/DizuzadRoadTest.cpp).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/DemoSandbox.h"
#include "support/ProgramRun.h"
#include "support/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::DrivenPortal;
using Platform::Testing::Has;
using Platform::Testing::WaitFor;
using Platform::Testing::WaitForLine;

class SlotsWindow : public Platform::Testing::WindowTest {
protected:
    void SetUp() override {
        StartDemo("slots-window", {{"chat.json", "/chatHub"}, {"dizuzad.json", "/oracle/gamehub"}});
    }
};

TEST_F(SlotsWindow, DizuzadSpinsAndDrawsItsLineThenDoublesUpByMouseAsTheRoadDoes) {
    DrivenPortal run(folder / "clicked", folder / "deployment.json", {"--window", "--size", "1280x720"}, display.Name());
    ASSERT_TRUE(run.Running()) << run.Errors();

    ASSERT_TRUE(Platform::Testing::SignInByHand(run, display.Name())) << run.Errors();

    // The slot tab and the Dizuzad tile: the theme joins room 1 with the balance and the jackpot.
    ASSERT_TRUE(Click(run, "/Canvas/PanelGameSelect/GridChooseType/BtnSlotGame"));
    run.Send("wait 0.5");
    const std::string tile = "/Canvas/PanelGameSelect/ScrollView/Content/Game_Dizuzad";
    ASSERT_TRUE(ScrollIntoView(run, tile)) << run.Errors();
    ASSERT_TRUE(Click(run, tile));
    run.Send("wait-until-shown /Canvas/Dizuzad 30");
    std::string dump = WaitForLine(run, "[DizuzadHub connected]", 10);
    ASSERT_TRUE(Has(dump, "[DizuzadHub connected]")) << dump;
    dump = WaitForLine(run, "TxtBalance [Text \"2.500.000\"", 10);
    ASSERT_TRUE(Has(dump, "TxtBalance [Text \"2.500.000\"")) << dump;
    run.Send("wait 1");

    // Spin: the reels stop on the big win, line 3 is drawn over them, the win and the balance.
    const std::string slot = "/Canvas/Dizuzad/";
    ASSERT_TRUE(Click(run, slot + "BtnStartSpin"));
    dump = WaitForLine(run, "lines shown: 3", 10);
    ASSERT_TRUE(Has(dump, "lines shown: 3")) << dump;
    EXPECT_TRUE(Has(dump, "TxtWin [Text \"12.000\"]")) << dump;
    EXPECT_TRUE(Has(dump, "TxtBalance [Text \"2.510.000\"")) << dump;
    EXPECT_TRUE(run.Where(slot + "NormalGame/Lines/Line3/Segment1").has_value()) << dump;
    EXPECT_EQ(demo.hubs->Invocations("Spin", "/oracle/gamehub").size(), 1u);
    run.Send("wait 6");

    // One double-up step won and collected, as the road plays it.
    ASSERT_TRUE(Click(run, slot + "BtnX2"));
    run.Send("wait 0.3");
    ASSERT_TRUE(Click(run, slot + "PanelX2Game/PanelContent/Shield1"));
    dump = WaitForLine(run, "step=1]", 5);
    ASSERT_TRUE(Has(dump, "[X2Manager stake=23880 next=47521 step=1]")) << dump;
    run.Send("wait 2");
    ASSERT_TRUE(Click(run, slot + "PanelX2Game/BtnStop"));
    run.Send("wait 5.5");

    // A loss, then a broken result and its message.
    ASSERT_TRUE(Click(run, slot + "BtnStartSpin"));
    run.Send("wait 4");
    ASSERT_TRUE(Click(run, slot + "BtnStartSpin"));
    dump = WaitForLine(run, "An error occurred. Please try again.", 8);
    ASSERT_TRUE(Has(dump, "An error occurred. Please try again.")) << dump;
    ASSERT_TRUE(Click(run, slot + "PopupConfirm/BtnOK"));
    run.Send("wait 1");
    EXPECT_EQ(demo.hubs->Invocations("Spin", "/oracle/gamehub").size(), 3u);
    EXPECT_EQ(demo.hubs->Invocations("PlayX2Game", "/oracle/gamehub").size(), 1u);

    EXPECT_EQ(run.Finish(), 0) << run.Errors();
    EXPECT_TRUE(Has(run.Errors(), "window: 1280x720 opened")) << run.Errors();
}

}  // namespace
