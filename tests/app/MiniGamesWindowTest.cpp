// The mini-game windows in the desktop window, played as a person plays them, by real mouse clicks
// and key presses of the X server at the rectangles `where` gives: sign in, open Tai Xiu from the
// launcher, click Tai, type a stake on the window's keypad and confirm, wait for the dice and the
// payout; then open Mini Poker beside it and spin once; drag Tai Xiu by its title across the
// screen; last, open Hi-Lo as the third window and play a turn: its first card, then higher. A
// second, headless run of the program does the same by taps (and the `drag` command) on a sandbox
// of its own; both must come to the same stake, dice, payout, hand and cards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/CommandRunner.h"
#include "platform/render/DrawList.h"
#include "support/DemoSandbox.h"
#include "support/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::Render::PixelRect;
using Platform::Testing::DrivenPortal;
using Platform::Testing::Line;
using Platform::Testing::ReadFile;

const std::string kLauncher = "/Canvas/QuickLinkPanel";
const std::string kTaiXiu = kLauncher + "/TaiXiu";
const std::string kMiniPoker = kLauncher + "/MiniPoker";
const std::string kHiLo = kLauncher + "/HiLo";

// The part of the dump line of `path` that `pattern` matches, "" when none.
std::string Described(const std::string& dump, const std::string& path, const char* pattern) {
    const std::regex re(pattern);
    std::smatch m;
    const std::string line = Line(dump, path);
    return std::regex_search(line, m, re) ? m.str() : std::string();
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// Both programs: one played in the window by the X server's mouse and keys, one headless by taps.
struct Pair {
    DrivenPortal& tapped;
    DrivenPortal& clicked;
    std::string display;

    void Both(const std::string& command) {
        tapped.Send(command);
        clicked.Send(command);
    }
    // A click at the centre of `path` in the window, a tap of it headless.
    ::testing::AssertionResult Click(const std::string& path) {
        const auto rect = clicked.Where(path);
        if (!rect) return ::testing::AssertionFailure() << path << " has no place in the window: " << clicked.Errors();
        if (!Platform::Testing::Press(display, 1, rect->x + rect->width / 2, rect->y + rect->height / 2))
            return ::testing::AssertionFailure() << "xdotool could not click " << path;
        tapped.Send("tap " + path);
        return ::testing::AssertionSuccess();
    }
    // Typed into an input field: clicked and its keys pressed in the window, `type` headless.
    ::testing::AssertionResult Type(const std::string& path, const std::string& text) {
        if (auto clickedIt = Click(path); !clickedIt) return clickedIt;
        tapped.Send("type " + path + " " + text);
        if (!Platform::Testing::TypeKeys(display, text)) return ::testing::AssertionFailure() << "xdotool could not type";
        return ::testing::AssertionSuccess();
    }
    // A mini game picked in the launcher: the first click downloads its bundle, the second opens it.
    ::testing::AssertionResult Open(const std::string& button) {
        if (auto r = Click("/Canvas/BtnQuickLink"); !r) return r;
        Both("wait 0.3");
        if (auto r = Click(kLauncher + "/PanelMenu/" + button); !r) return r;
        Both("wait 1");
        return Click(kLauncher + "/PanelMenu/" + button);
    }
    // Waits in both until `path` shows, then `extra` seconds more.
    void WaitFor(const std::string& path, int seconds, double extra = 0) {
        Both("wait-until-shown " + path + " " + std::to_string(seconds));
        if (extra > 0) Both("wait " + std::to_string(extra));
    }
};

TEST(MiniGamesWindow, TaiXiuStakeAndPayoutMiniPokerSpinTitleDragAndAHiLoTurnAsHeadless) {
    Platform::Testing::SideBySide sides;
    if (!sides.Start("minigames-window", {{"chat.json", "/chatHub"}, {"taixiu.json", "/miniGameHub"}})) return;
    DrivenPortal &tapped = *sides.tapped, &clicked = *sides.clicked;
    const Platform::Testing::VirtualDisplay& display = sides.display;
    const fs::path& folder = sides.folder;
    Pair run{tapped, clicked, display.Name()};

    // Signed in, and Tai Xiu opened from the launcher.
    const std::string header = "/Canvas/Header/Frame/HeaderBeforeLogin/";
    run.WaitFor("/Canvas/PanelGameSelect", 30, 1);
    ASSERT_TRUE(run.Type(header + "InputUserName", "tester"));
    ASSERT_TRUE(run.Type(header + "InputPassword", "secret"));
    ASSERT_TRUE(run.Click(header + "BtnLogin"));
    run.WaitFor("/Canvas/Header/Frame/HeaderAfferLogin", 30, 0.5);
    ASSERT_TRUE(run.Open("BtnTaiXiu"));
    run.WaitFor(kTaiXiu + "/Table/PanelSoiCau", 30, 1);

    // Tai, 10.000 typed on the keypad, confirmed.
    ASSERT_TRUE(run.Click(kTaiXiu + "/Table/BtnBetTai"));
    run.Both("wait 0.3");
    ASSERT_TRUE(run.Click(kTaiXiu + "/PanelBet/BtnChangeMethod"));
    run.Both("wait 0.2");
    for (const char* digit : {"1", "0", "0", "0", "0"}) {
        ASSERT_TRUE(run.Click(kTaiXiu + "/PanelBet/PanelInputBet/Digit" + digit));
        run.Both("wait 0.1");
    }
    ASSERT_TRUE(run.Click(kTaiXiu + "/PanelBet/BtnBet"));
    run.Both("wait 0.5");
    const auto staked = tapped.Dump(), stakedInWindow = clicked.Dump();
    ASSERT_TRUE(staked && stakedInWindow) << tapped.Errors() << clicked.Errors();
    const std::string myStake = kTaiXiu + "/Table/MyBetTai";
    EXPECT_NE(Line(*staked, myStake), "") << *staked;
    EXPECT_EQ(Line(*stakedInWindow, myStake), Line(*staked, myStake)) << *stakedInWindow;

    // The dice, then the payout: the same result and the same amount in both.
    run.WaitFor(kTaiXiu + "/UpdateMoney/TxtPrize", 60);
    const auto paid = tapped.Dump(), paidInWindow = clicked.Dump();
    ASSERT_TRUE(paid && paidInWindow) << tapped.Errors() << clicked.Errors();
    for (const std::string& path : {kTaiXiu + "/UpdateMoney/TxtPrize", kTaiXiu + "/Table/MyBetTai"})
        EXPECT_EQ(Line(*paidInWindow, path), Line(*paid, path)) << path << "\n" << *paidInWindow;
    EXPECT_NE(Line(*paid, kTaiXiu + "/UpdateMoney/TxtPrize").find("+"), std::string::npos) << *paid;

    // Mini Poker opens beside Tai Xiu, every control of each clear of the other, and spins once.
    ASSERT_TRUE(run.Open("BtnMiniPoker"));
    run.WaitFor(kMiniPoker + "/Board", 30, 1.5);
    const auto taiXiuRect = clicked.Where(kTaiXiu), miniPokerRect = clicked.Where(kMiniPoker);
    ASSERT_TRUE(taiXiuRect && miniPokerRect) << clicked.Errors();
    EXPECT_FALSE(Overlap(*taiXiuRect, *miniPokerRect));
    ASSERT_TRUE(run.Click(kMiniPoker + "/BtnSpin"));
    run.Both("wait 4.5");
    const auto spun = tapped.Dump(), spunInWindow = clicked.Dump();
    ASSERT_TRUE(spun && spunInWindow) << tapped.Errors() << clicked.Errors();
    // The dealt cards and the hand (the jackpot beside them follows the hub's pushes, not the spin).
    auto dealt = [](const std::string& dump) { return Described(dump, kMiniPoker, R"(cards \S+, hand \d+)"); };
    EXPECT_NE(dealt(*spun), "") << *spun;
    EXPECT_EQ(dealt(*spunInWindow), dealt(*spun)) << *spunInWindow;

    // Tai Xiu dragged by its title towards the middle of the screen: by the mouse in the window, by
    // the `drag` command headless (which presses the window's centre: a bare part of its ground and
    // the title strip move it alike). The window follows the pointer from where the drag began,
    // one step of the move after the press.
    const auto before = clicked.Where(kTaiXiu), beforeHeadless = tapped.Where(kTaiXiu), screen = clicked.Where(kLauncher);
    ASSERT_TRUE(before && beforeHeadless && screen) << clicked.Errors() << tapped.Errors();
    const double titleX = before->x + before->width / 2, titleY = before->y + 12;
    const double toX = screen->x + screen->width / 2, toY = screen->y + screen->height / 2 - before->height / 2 + 12;
    constexpr int kMouseSteps = 10;
    ASSERT_TRUE(Platform::Testing::MouseDrag(display.Name(), titleX, titleY, toX, toY, kMouseSteps));
    clicked.Send("wait 0.5");
    tapped.Send("drag " + kTaiXiu + " " + kLauncher);
    tapped.Send("wait 0.5");
    const auto after = clicked.Where(kTaiXiu), afterHeadless = tapped.Where(kTaiXiu);
    ASSERT_TRUE(after && afterHeadless) << clicked.Errors() << tapped.Errors();
    const double followed = (kMouseSteps - 1.0) / kMouseSteps, followedHeadless = (CommandRunner::DragSteps - 1.0) / CommandRunner::DragSteps;
    EXPECT_NEAR(after->x - before->x, (toX - titleX) * followed, 3);
    EXPECT_NEAR(after->y - before->y, (toY - titleY) * followed, 3);
    const double centreX = beforeHeadless->x + beforeHeadless->width / 2, centreY = beforeHeadless->y + beforeHeadless->height / 2;
    EXPECT_NEAR(afterHeadless->x + afterHeadless->width / 2 - centreX, (screen->x + screen->width / 2 - centreX) * followedHeadless, 3);
    EXPECT_NEAR(afterHeadless->y + afterHeadless->height / 2 - centreY, (screen->y + screen->height / 2 - centreY) * followedHeadless, 3);
    EXPECT_EQ(after->width, before->width);

    // Hi-Lo opened as the third window, over the others: a turn started at the lowest gold stake,
    // then higher. Both come to the same step, prize and cards.
    ASSERT_TRUE(run.Open("BtnHiLo"));
    run.WaitFor(kHiLo + "/rectPanelResult", 30, 1.5);
    // A step's answer comes when the server's push is handled: both runs are asked again until both
    // show the step (a slow, sanitized run takes longer than the real second it needs).
    auto turn = [](const std::string& dump) { return Described(dump, kHiLo, R"(step \d+, prize \S+, cards \[[^\]]*\])"); };
    std::optional<std::string> turned, turnedInWindow;
    auto awaitStep = [&](const std::string& step) {
        for (int tries = 0; tries < 90; ++tries) {
            run.Both("wait 0.5");
            turned = tapped.Dump();
            turnedInWindow = clicked.Dump();
            if (!turned || !turnedInWindow) return false;
            if (turn(*turned).find(step) != std::string::npos && turn(*turnedInWindow).find(step) != std::string::npos) return true;
        }
        return false;
    };
    // Each step is awaited in both runs before the next is asked: a press before the step is shown
    // is not a press of that step.
    ASSERT_TRUE(run.Click(kHiLo + "/btnPlay"));
    ASSERT_TRUE(awaitStep("step 1,")) << (turned ? turn(*turned) : "") << " | " << (turnedInWindow ? turn(*turnedInWindow) : "");
    ASSERT_TRUE(run.Click(kHiLo + "/btnBetUp"));
    awaitStep("step 2,");
    ASSERT_TRUE(turned && turnedInWindow) << tapped.Errors() << clicked.Errors();
    EXPECT_NE(turn(*turned).find("step 2,"), std::string::npos) << *turned;
    EXPECT_EQ(turn(*turnedInWindow), turn(*turned)) << *turnedInWindow;
    // The three windows are open at once.
    for (const std::string& window : {kTaiXiu, kMiniPoker, kHiLo}) EXPECT_NE(Line(*turnedInWindow, window), "") << window;

    EXPECT_EQ(tapped.Finish(), 0) << tapped.Errors();
    EXPECT_EQ(clicked.Finish(), 0) << clicked.Errors();
    EXPECT_NE(clicked.Errors().find("window: 1280x720 opened"), std::string::npos) << clicked.Errors();
    fs::remove_all(folder);
}

}  // namespace
