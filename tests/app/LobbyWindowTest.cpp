// The lobby in the window, clicked as a person clicks it: the centre of every game tile (the grid
// scrolled with the wheel until the tile is in view) and of every header button in turn, each a
// real click of the X server. A second, headless run of the program taps the same objects in the
// same order; after each step the two programs must have decided the same (the same screen dump,
// apart from what moves by itself).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandRunner.h"
#include "platform/render/DrawList.h"
#include "support/DemoSandbox.h"
#include "support/ProgramRun.h"
#include "support/WindowTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::Render::PixelRect;
using Platform::Testing::DrivenPortal;
using Platform::Testing::DumpEntry;
using Platform::Testing::Entries;
using Platform::Testing::Press;
using Platform::Testing::ReadFile;

// What the program decided, as the dump shows it: without the advert banner's fades and turns, the
// notification bar's messages (both run by the clock) and the grid's scroll position (the wheel's).
// `settled`: false while a download may still be under way, whose progress then does not count.
std::string Decisions(const std::string& dump, bool settled) {
    static const std::regex scroll(R"(\[ScrollRect pos=\([^)]*\)\])"), progress(R"(( bundle=\S+| tile) [^\]]*\])"),
        fade(R"( color=#[0-9A-F]{8})");
    std::string text;
    for (const DumpEntry& e : Entries(dump)) {
        if (e.path.rfind("/Canvas/NotifyBar", 0) == 0 || e.line.find("[AdGameManager") != std::string::npos) continue;
        std::string line = std::regex_replace(e.line, scroll, "[ScrollRect]");
        // The toast's fades.
        if (e.path.rfind("/Canvas/FlashMessage", 0) == 0) line = std::regex_replace(line, fade, "");
        if (!settled) {
            // A tile's download marks and progress bar.
            static const std::regex marks(R"(/ScrollView/Content/[^/]+/(Download|Downloading|Progress)(/|$))");
            if (std::regex_search(e.path, marks)) continue;
            line = std::regex_replace(line, progress, "$1 ...]");
        }
        text += e.path + " " + line + "\n";
    }
    return text;
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

TEST(LobbyWindow, EveryTileAndHeaderButtonClickedDoesWhatItsTapDoes) {
    Platform::Testing::SideBySide sides;
    if (!sides.Start("lobby-window", {{"chat.json", "/chatHub"}, {"taixiu.json", "/miniGameHub"}})) return;
    DrivenPortal &tapped = *sides.tapped, &clicked = *sides.clicked;
    const Platform::Testing::VirtualDisplay& display = sides.display;
    const fs::path& folder = sides.folder;
    for (DrivenPortal* run : {&tapped, &clicked}) {
        run->Send("wait-until-shown /Canvas/PanelGameSelect/ScrollView/Content 30");
        run->Send("wait 1");
    }
    const std::optional<std::string> lobby = tapped.Dump();
    ASSERT_TRUE(lobby && clicked.Sync()) << tapped.Errors() << clicked.Errors();

    // The tiles in the grid's order, then the header's buttons; the buttons that open a panel with
    // no way back come last (the quit question and the panels with a close button are closed).
    const std::string grid = "/Canvas/PanelGameSelect/ScrollView", content = grid + "/Content/";
    const std::string header = "/Canvas/Header/Frame/HeaderBeforeLogin/";
    std::vector<std::string> targets, downloads;
    std::set<std::string> lobbyPaths;
    for (const DumpEntry& e : Entries(*lobby)) lobbyPaths.insert(e.path);
    for (const DumpEntry& e : Entries(*lobby))
        if (e.path.rfind(content, 0) == 0 && e.path.find('/', content.size()) == std::string::npos &&
            e.line.find("[Button interactable]") != std::string::npos) {
            targets.push_back(e.path);
            if (e.line.find("not downloaded") != std::string::npos) downloads.push_back(e.path);
        }
    ASSERT_GE(targets.size(), 20u) << *lobby;
    for (const char* button : {"BtnSettingBefore", "BtnForgetPass", "BtnLoginFb"}) targets.push_back(header + button);
    targets.push_back("/Canvas/Header/Frame/BtnBack");
    for (const char* button : {"BtnLogin", "BtnRegister", "BtnLoginGoogle"}) targets.push_back(header + button);

    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        // The click: the grid turned with the wheel until the whole tile shows, then its centre.
        if (target.rfind(content, 0) == 0) {
            for (int turn = 0;; ++turn) {
                const auto tile = clicked.Where(target), view = clicked.Where(grid);
                ASSERT_TRUE(tile && view) << clicked.Errors();
                if (Inside(*tile, *view)) break;
                ASSERT_LT(turn, 40) << "the wheel does not bring the tile into view";
                const bool further = tile->XMax() > view->XMax() || tile->YMax() > view->YMax();
                ASSERT_TRUE(Press(display.Name(), further ? 5 : 4, view->x + view->width / 2, view->y + view->height / 2));
                clicked.Send("wait 0.2");
            }
        }
        const auto rect = clicked.Where(target);
        ASSERT_TRUE(rect) << clicked.Errors();
        ASSERT_TRUE(Press(display.Name(), 1, rect->x + rect->width / 2, rect->y + rect->height / 2));
        tapped.Send("tap " + target);
        // What each decided: at once (a toast, a panel, a download begun), and for a download
        // once it is done.
        const bool download = std::find(downloads.begin(), downloads.end(), target) != downloads.end();
        auto shown = [&](double seconds) {
            std::vector<std::string> dumps;
            for (DrivenPortal* run : {&tapped, &clicked}) run->Send("wait " + std::to_string(seconds));
            for (DrivenPortal* run : {&tapped, &clicked}) dumps.push_back(run->Dump().value_or("(the program ended)\n" + run->Errors()));
            return dumps;
        };
        // The two run at their own speeds (a frame of the window takes longer; a server's answer may
        // come in one frame or the next): each decision must show in both within a second or two.
        std::vector<std::string> now = shown(1);
        for (int i = 0; i < 8 && Decisions(now[0], false) != Decisions(now[1], false); ++i) now = shown(0.25);
        EXPECT_EQ(Decisions(now[0], false), Decisions(now[1], false)) << "clicked: " << now[1];
        if (download) {
            // The two download at their own speeds: they must end in the same state.
            std::vector<std::string> later;
            for (int i = 0; i < 20; ++i)
                if (later = shown(0.5); Decisions(later[0], true) == Decisions(later[1], true)) break;
            EXPECT_EQ(Decisions(later[0], true), Decisions(later[1], true)) << "clicked, later: " << later[1];
        }
        // Back to the lobby for the next one, the same way in both (by tap: not what is tested):
        // the panels and questions this step opened are closed, a toast is let go.
        std::vector<std::string> closers;
        for (const DumpEntry& e : Entries(now[0]))
            if ((e.line.rfind("BtnClose ", 0) == 0 || e.line.rfind("BtnCloseSetting ", 0) == 0) && !lobbyPaths.count(e.path))
                closers.insert(closers.begin(), e.path);
        for (DrivenPortal* run : {&tapped, &clicked}) {
            for (const std::string& closer : closers) run->Send("tap " + closer);
            for (int i = 0; i < 20; ++i) {
                run->Send("wait 0.5");
                if (run->Dump().value_or("").find("[FlashMessageManager toast]") == std::string::npos) break;
            }
        }
    }
    EXPECT_EQ(tapped.Finish(), 0) << tapped.Errors();
    EXPECT_EQ(clicked.Finish(), 0) << clicked.Errors();
    EXPECT_NE(clicked.Errors().find("window: 1280x720 opened"), std::string::npos) << clicked.Errors();
    fs::remove_all(folder);
}

}  // namespace
