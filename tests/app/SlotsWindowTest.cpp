// Dizuzad in the desktop window, played as a person plays it, by real mouse clicks of the X server
// at the rectangles `where` gives: sign in, the slot tab and the Dizuzad tile; the theme joins room
// 1. Spin is clicked: the reels stop on the big win and its line is drawn over the symbols, with
// the win and the new balance. The double-up is won once and collected, a loss and a broken result
// with its message follow; then the spin button is held down to open the auto panel and an auto
// spin of 10 runs, counting down, until it stops on the jackpot, as in the headless road
// (tests/slots/themes_a/dizuzad/DizuzadRoadTest.cpp).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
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

TEST_F(SlotsWindow, DizuzadSpinsDrawsItsLineDoublesUpAndRunsAnAutoSpinOfTenByMouseAsTheRoadDoes) {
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

    // Held: once the broken spin's reels have stopped (the button takes no press before), the
    // spin button pressed with a real mouse and kept down while the program runs, then released:
    // the auto panel opens at 0.5 s with 100 preselected, and nothing is spun.
    dump = WaitForLine(run, "BtnStartSpin [Image sprite=none] [Button interactable]", 10);
    ASSERT_TRUE(Has(dump, "BtnStartSpin [Image sprite=none] [Button interactable]")) << dump;
    ASSERT_TRUE(Platform::Testing::MouseHold(run, display.Name(), slot + "BtnStartSpin", 0.8));
    dump = WaitForLine(run, "[AutoSpinManager count=100 conditions=0]", 3);
    ASSERT_TRUE(Has(dump, "[AutoSpinManager count=100 conditions=0]")) << dump;
    EXPECT_EQ(demo.hubs->Invocations("Spin", "/oracle/gamehub").size(), 3u);

    // 10 spins, stop on a jackpot: the series counts down on the screen and stops on the jackpot
    // line with 7 left, as in the road.
    ASSERT_TRUE(Click(run, slot + "PanelAutoSetting/BtnAuto10"));
    ASSERT_TRUE(Click(run, slot + "PanelAutoSetting/BtnJackPotOff"));
    ASSERT_TRUE(Click(run, slot + "PanelAutoSetting/BtnAutoSpin"));
    for (const char* left : {"9", "8"}) {
        const std::string count = std::string("TxtNumAutoSpin [Text \"") + left + "\"";
        dump = WaitForLine(run, count, 15);
        ASSERT_TRUE(Has(dump, count)) << dump;
        EXPECT_TRUE(Has(dump, "BtnStopSpin")) << dump;
    }
    dump = WaitFor(run, [](const std::string& d) { return Has(d, "auto=7") && !Has(d, "BtnStopSpin"); }, 30);
    ASSERT_TRUE(Has(dump, "auto=7")) << dump;
    EXPECT_FALSE(Has(dump, "BtnStopSpin")) << dump;
    EXPECT_TRUE(Has(dump, "TxtMaphien [Text \"#1006\"]")) << dump;
    EXPECT_TRUE(Has(dump, "TxtBalance [Text \"3.017.000\"")) << dump;
    const auto autos = demo.hubs->Invocations("SetAutoSpin", "/oracle/gamehub");
    ASSERT_EQ(autos.size(), 2u);
    EXPECT_EQ(autos[0].arguments[0]["AutoSpin"], true);
    EXPECT_EQ(autos[0].arguments[0]["TotalAutoSpin"], 10);
    EXPECT_EQ(autos[1].arguments[0]["AutoSpin"], false);
    EXPECT_EQ(autos[1].arguments[0]["TotalAutoSpin"], 7);
    EXPECT_EQ(demo.hubs->Invocations("Spin", "/oracle/gamehub").size(), 6u);

    EXPECT_EQ(run.Finish(), 0) << run.Errors();
    EXPECT_TRUE(Has(run.Errors(), "window: 1280x720 opened")) << run.Errors();
}

}  // namespace
