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
#include "support/VirtualDisplay.h"

namespace {

namespace fs = std::filesystem;
using Platform::Render::PixelRect;
using Platform::Testing::ReadFile;

// The program with its script read from a pipe the test writes to, one command at a time, and its
// output in files the test reads as it goes. Between two commands the program waits for the next
// one; a `wait` lets it run (and take the window's input) for that long.
class DrivenPortal {
public:
    DrivenPortal(const fs::path& folder, const fs::path& deployment, std::vector<std::string> extra,
                 const std::string& display = "")
        : folder_(folder) {
        fs::remove_all(folder);
        fs::create_directories(folder / "config");
        const fs::path commands = folder / "commands.fifo";
        if (mkfifo(commands.c_str(), 0600) != 0) return;
        std::vector<std::string> args{PORTAL_PROGRAM, "--deployment", deployment.string(), "--data", (folder / "data").string(),
                                      "--script", commands.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Its own settings folder, no desktop bus; the window's display when it has one. The
        // display's libraries keep memory until the process ends: the leak check is for the
        // headless runs.
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("XDG_CONFIG_HOME=", 0) && v.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) && v.rfind("DISPLAY=", 0) &&
                v.rfind("ASAN_OPTIONS=", 0))
                env.push_back(v);
        }
        env.push_back("XDG_CONFIG_HOME=" + (folder / "config").string());
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + (display.empty() ? "" : ":detect_leaks=0"));
        if (!display.empty()) env.push_back("DISPLAY=" + display);
        std::vector<char*> envp;
        for (auto& v : env) envp.push_back(v.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, (folder / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (folder / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool started = posix_spawn(&pid_, PORTAL_PROGRAM, &actions, nullptr, argv.data(), envp.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
        if (!started) {
            pid_ = -1;
            return;
        }
        // The pipe opens for writing once the program has opened it for reading.
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30); std::chrono::steady_clock::now() < end;) {
            if ((fd_ = open(commands.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0) break;
            if (waitpid(pid_, &status_, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (fd_ >= 0) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    ~DrivenPortal() {
        Finish();
        fs::remove_all(folder_);
    }

    bool Running() const { return fd_ >= 0; }
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (fd_ < 0 || write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) Close();
    }
    // Everything sent so far has been carried out (the output is complete up to here); false when
    // the program ended or took too long.
    bool Sync() {
        Send("where /Canvas");
        ++syncs_;
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60); std::chrono::steady_clock::now() < end;) {
            if (Count(Output(), SyncLine) >= syncs_) return true;
            if (pid_ < 0 || waitpid(pid_, &status_, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The screen now, as `dump` prints it.
    std::optional<std::string> Dump() {
        Send("dump");
        if (!Sync()) return std::nullopt;
        const std::string out = Output(), marker = std::string(CommandRunner::ScreenMarker) + "\n";
        const size_t at = out.rfind(marker);
        if (at == std::string::npos) return std::nullopt;
        std::string dump = out.substr(at + marker.size());
        return dump.substr(0, dump.find(SyncLine));
    }
    // An object's rectangle in window pixels, as `where` prints it.
    std::optional<PixelRect> Where(const std::string& path) {
        Send("where " + path);
        if (!Sync()) return std::nullopt;
        const std::string out = Output(), marker = "\nwhere " + path + " ";
        const size_t at = out.rfind(marker);
        if (at == std::string::npos) return std::nullopt;
        std::istringstream in(out.substr(at + marker.size()));
        PixelRect r;
        if (!(in >> r.x >> r.y >> r.width >> r.height)) return std::nullopt;
        return r;
    }
    // Quits and waits for the end; the exit status (-1 when it was killed).
    int Finish() {
        if (pid_ > 0) {
            Send("quit");
            Close();
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (waitpid(pid_, &status_, WNOHANG) == 0 && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() >= end) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status_, 0);
            }
            pid_ = -1;
        }
        Close();
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    std::string Output() const { return ReadFile(folder_ / "out.txt"); }
    std::string Errors() const { return ReadFile(folder_ / "err.txt"); }

private:
    static constexpr const char* SyncLine = "where /Canvas ";
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
        return n;
    }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    fs::path folder_;
    pid_t pid_ = -1;
    int fd_ = -1;
    int status_ = 0;
    size_t syncs_ = 0;
};

// One object of a dump: its path from the scene root and its line.
struct DumpEntry {
    std::string path, line;
};

std::vector<DumpEntry> Entries(const std::string& dump) {
    std::vector<DumpEntry> entries;
    std::vector<std::string> stack;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        const size_t depth = indent / 2;
        const std::string name = line.substr(indent, line.find(' ', indent) - indent);
        stack.resize(depth);
        stack.push_back(name);
        std::string path;
        for (const auto& s : stack) path += "/" + s;
        entries.push_back({path, line.substr(indent)});
    }
    return entries;
}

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

// A real click (button 1) or wheel turn (4 up, 5 down) of the X server at a point of the window.
bool Press(const std::string& display, int button, double x, double y) {
    const std::string command = "DISPLAY=" + display + " xdotool search --sync --name '^Portal$' mousemove --window %1 " +
                                std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) +
                                " click " + std::to_string(button) + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

TEST(LobbyWindow, EveryTileAndHeaderButtonClickedDoesWhatItsTapDoes) {
    Platform::Testing::VirtualDisplay display;
    if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    // Both programs run side by side, each on a fresh device with a sandbox of its own (the
    // sandbox's answers may change from one request to the next).
    const fs::path folder = fs::temp_directory_path() / ("portal-lobby-window-" + std::to_string(getpid()));
    fs::create_directories(folder);
    Platform::Testing::DemoSandbox demos[2];
    for (int i = 0; i < 2; ++i) {
        std::string error;
        ASSERT_TRUE(demos[i].Start({{"chat.json", "/chatHub"}, {"taixiu.json", "/miniGameHub"}}, &error)) << error;
        std::string deployment = ReadFile(demos[i].scenarios / "demo/deployment.json");
        for (const char* mark : {"@CHATHUB@", "@TABLEHUBS@", "@SLOTHUBS@", "@MINIGAMEHUB@"})
            Platform::Testing::ReplaceAll(deployment, mark, demos[i].hubs->BaseUrl());
        Platform::Testing::ReplaceAll(deployment, "@SANDBOX@", demos[i].http.BaseUrl());
        std::ofstream(folder / ("deployment" + std::to_string(i) + ".json")) << deployment;
    }
    DrivenPortal tapped(folder / "tapped", folder / "deployment0.json", {});
    DrivenPortal clicked(folder / "clicked", folder / "deployment1.json", {"--window", "--size", "1280x720"}, display.Name());
    ASSERT_TRUE(tapped.Running() && clicked.Running()) << tapped.Errors() << clicked.Errors();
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
