// The layout check as a script command: `check-layout` prints its findings and fails the script,
// `--check-layout` runs it after every dump, the pending list passes screens over, and the options.
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandRunner.h"
#include "app/PortalOptions.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/look/LayoutLook.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Platform::LayoutLook;

// A screen with one button that no layout placed.
class CheckLayoutCommand : public Platform::Testing::EngineTest {
protected:
    // The fixture leaves exactly one fault on the screen: the button is marked as coloured but not
    // as placed, so each test knows which finding to expect.
    CheckLayoutCommand() {
        engine.Service<Platform::EventSystem>();
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Platform::Canvas>();
        LayoutLook::SetScreen(*canvas, "Lobby");
        button = GameObject::Create("BtnOK", canvas);
        button->GetTransform()->SetSizeDelta({200, 60});
        button->AddComponent<Platform::Image>();
        button->AddComponent<Platform::Button>();
        // The geometry mark beside this one stays unset. Marking the colour as well keeps a second
        // finding about the same button out of the count.
        LayoutLook::MarksOn(*button).color = true;
        Step();
    }

    std::ostringstream out, err;
    // Declared after the two streams because it is bound to them when it is built, and members are
    // built in the order they are declared.
    CommandRunner runner{engine, out, err};
    GameObject* button = nullptr;
};

TEST_F(CheckLayoutCommand, PrintsTheFindingsAndFailsTheScriptUntilTheScreenIsLaidOut) {
    // Findings go to out and the summary with their number goes to err. However many findings
    // there are, the command counts as one failure.
    EXPECT_FALSE(runner.ExecuteLine("check-layout"));
    EXPECT_EQ(runner.Failures(), 1);
    EXPECT_NE(out.str().find("layout: Lobby: Canvas/BtnOK: no geometry from a layout or a layout group\n"), std::string::npos)
        << out.str();
    EXPECT_NE(err.str().find("check-layout: 1 layout fault at 1280x720"), std::string::npos) << err.str();

    // A plain dump does not check; with --check-layout it does.
    EXPECT_TRUE(runner.ExecuteLine("dump"));
    // The settings are replaced as a whole at each call, so a field left out goes back to its
    // default. The later steps rely on this to drop the pending list.
    runner.SetLayoutCheck({.afterDump = true});
    out.str("");
    // The screen is still printed before the findings make the command fail, so the failure count
    // goes from 1 to 2.
    EXPECT_FALSE(runner.ExecuteLine("dump"));
    EXPECT_NE(out.str().find(CommandRunner::ScreenMarker), std::string::npos);
    EXPECT_NE(out.str().find("layout: Lobby: Canvas/BtnOK"), std::string::npos);
    EXPECT_EQ(runner.Failures(), 2);

    // A pending screen is passed over; a laid-out one passes.
    runner.SetLayoutCheck({.afterDump = true, .pending = {"Lobby"}});
    EXPECT_TRUE(runner.ExecuteLine("dump"));
    runner.SetLayoutCheck({.afterDump = true});
    // Setting the mark by hand does what a layout would do, and removes the only fault.
    LayoutLook::MarksOn(*button).geometry = true;
    out.str("");
    EXPECT_TRUE(runner.ExecuteLine("check-layout"));
    EXPECT_EQ(out.str().find("layout:"), std::string::npos) << out.str();

    // A screen without its layout file.
    runner.SetLayoutCheck({.hasLayout = [](const std::string&) { return false; }});
    // The button is marked as placed by now, so this finding is about the screen itself: hasLayout
    // is asked for "Lobby" and says no. It is the third failure, after the first check and the
    // checked dump.
    EXPECT_FALSE(runner.ExecuteLine("check-layout"));
    EXPECT_NE(out.str().find("layout: Lobby: Canvas: no layout file layouts/Lobby.layout"), std::string::npos) << out.str();
    EXPECT_EQ(runner.Failures(), 3);
    EXPECT_FALSE(runner.ExecuteLine("check-layout now"));
}

TEST_F(CheckLayoutCommand, PassesOverPendingFindingsAndNotesOnesNotFound) {
    // A pending finding is written as the check prints it, with the "layout: " prefix but without
    // the line end.
    const std::string fault = "layout: Lobby: Canvas/BtnOK: no geometry from a layout or a layout group";
    const std::string gone = "layout: Lobby: Canvas/BtnOK: cannot be used, but is drawn as when it can";
    // Its screen never appears in this run, so nothing can be said about whether the fault is
    // still there, and it must not be reported as gone.
    const std::string elsewhere = "layout: Shop: Canvas/BtnBuy: cannot be used, but is drawn as when it can";
    runner.SetLayoutCheck({.afterDump = true, .pendingFindings = {fault, gone, elsewhere}});
    EXPECT_TRUE(runner.ExecuteLine("dump"));
    EXPECT_EQ(out.str().find("layout: Lobby"), std::string::npos) << out.str();
    EXPECT_EQ(runner.Failures(), 0);
    // At the end of the run: the button was checked and the second line never occurred; the shop
    // was never shown.
    EXPECT_EQ(runner.ReportPendingStale(), std::vector<std::string>{gone});
    // A stale entry is a note on the output only; the failure count below stays at 0.
    EXPECT_NE(out.str().find("look-pending: not found in this run: " + gone + "\n"), std::string::npos) << out.str();
    EXPECT_EQ(runner.Failures(), 0);
}

TEST(CheckLayoutOptions, ReadTheCheckAndTheHeadlessSize) {
    auto o = PortalOptions::Parse({"--deployment", "d.json", "--size", "1920x1080", "--check-layout", "--layout-pending",
                                   "scripts/layout-pending.txt", "--look-pending", "scripts/look-pending.txt"});
    ASSERT_TRUE(o);
    // The size is accepted without --window, so a headless run can be checked at another screen
    // size.
    EXPECT_FALSE(o->window);
    EXPECT_EQ(o->width, 1920);
    EXPECT_EQ(o->height, 1080);
    EXPECT_TRUE(o->checkLayout);
    EXPECT_EQ(o->layoutPending, "scripts/layout-pending.txt");
    EXPECT_EQ(o->lookPending, "scripts/look-pending.txt");
    EXPECT_FALSE(PortalOptions::Parse({"--deployment", "d.json"})->checkLayout);
    // An option that needs a value refuses the whole command line when the value is missing.
    EXPECT_FALSE(PortalOptions::Parse({"--deployment", "d.json", "--layout-pending"}));
    const std::string usage = PortalOptions::Usage();
    for (const char* word : {"check-layout", "--check-layout", "--layout-pending", "--look-pending", "--size"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
