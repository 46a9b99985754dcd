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
#include "support/VirtualDisplay.h"
#include "support/WindowDriving.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::DrivenPortal;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs `wait` steps until `done` holds for the program's dump; the last dump.
std::string WaitFor(DrivenPortal& run, const std::function<bool(const std::string&)>& done, double seconds) {
    std::string dump;
    for (double waited = 0; waited <= seconds; waited += 0.25) {
        dump = run.Dump().value_or("");
        if (done(dump)) break;
        run.Send("wait 0.25");
    }
    return dump;
}

std::string WaitForLine(DrivenPortal& run, const std::string& line, double seconds) {
    return WaitFor(run, [&](const std::string& d) { return Has(d, line); }, seconds);
}

class SlotsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
        folder = fs::temp_directory_path() / ("portal-slots-window-" + std::to_string(getpid()));
        fs::create_directories(folder);
        std::string error;
        ASSERT_TRUE(demo.Start({{"chat.json", "/chatHub"}, {"dizuzad.json", "/oracle/gamehub"}}, &error)) << error;
        demo.WriteDeployment(folder / "deployment.json");
    }
    void TearDown() override {
        if (!folder.empty()) fs::remove_all(folder);
    }

    // The lobby's grid turned with the wheel until the whole tile shows.
    bool ScrollIntoView(DrivenPortal& run, const std::string& tile) {
        const std::string grid = "/Canvas/PanelGameSelect/ScrollView";
        for (int turn = 0; turn < 40; ++turn) {
            const auto rect = run.Where(tile), view = run.Where(grid);
            if (!rect || !view) return false;
            if (rect->x >= view->x && rect->y >= view->y && rect->XMax() <= view->XMax() && rect->YMax() <= view->YMax()) return true;
            const bool further = rect->XMax() > view->XMax() || rect->YMax() > view->YMax();
            if (!Platform::Testing::Press(display.Name(), further ? 5 : 4, view->x + view->width / 2, view->y + view->height / 2))
                return false;
            run.Send("wait 0.2");
        }
        return false;
    }

    // The centre of a shown object, clicked; false when `where` does not find it.
    bool Click(DrivenPortal& run, const std::string& path) {
        return Platform::Testing::ClickCentre(run, display.Name(), path);
    }

    Platform::Testing::VirtualDisplay display;
    Platform::Testing::DemoSandbox demo;
    fs::path folder;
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
