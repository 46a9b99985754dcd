#pragma once
// The windowed client driven as a person drives it, for the window tests: the program fed its
// script through a pipe one command at a time (DrivenPortal), the screen dumps split into objects
// by path, and real mouse clicks, wheel turns and key presses of the X server (xdotool) at points
// of the window. PORTAL_PROGRAM names the program.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandRunner.h"
#include "platform/render/DrawList.h"
#include "support/ProgramRun.h"

namespace Platform::Testing {

// The program with its script read from a pipe the test writes to, one command at a time, and its
// output in files the test reads as it goes. Between two commands the program waits for the next
// one; a `wait` lets it run (and take the window's input) for that long.
class DrivenPortal {
public:
    DrivenPortal(const std::filesystem::path& folder, const std::filesystem::path& deployment, std::vector<std::string> extra,
                 const std::string& display = "")
        : folder_(folder) {
        // A program that ended (a failed command ends its script) leaves the pipe without a
        // reader: a write then fails and the test reports what the program said, instead of
        // the test being killed by SIGPIPE.
        signal(SIGPIPE, SIG_IGN);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "config");
        const std::filesystem::path commands = folder / "commands.fifo";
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
        std::filesystem::remove_all(folder_);
    }

    bool Running() const { return fd_ >= 0; }
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (fd_ < 0 || write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) Close();
    }
    // The object whose `where` line marks that what was sent before has been carried out: one
    // the screen shows all along (the portal's canvas; a game scene's own canvas while it is open).
    void SetSyncObject(const std::string& path) { syncPath_ = path; }
    // Everything sent so far has been carried out (the output is complete up to here); false when
    // the program ended or took too long.
    bool Sync() {
        Send("where " + syncPath_);
        const size_t expected = ++syncs_[syncPath_];
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60); std::chrono::steady_clock::now() < end;) {
            if (Count(Output(), SyncLine()) >= expected) return true;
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
        return dump.substr(0, dump.find(SyncLine()));
    }
    // An object's rectangle in window pixels, as `where` prints it.
    std::optional<Platform::Render::PixelRect> Where(const std::string& path) {
        Send("where " + path);
        if (!Sync()) return std::nullopt;
        // A line of its own, also when it is the output's first.
        const std::string out = "\n" + Output(), marker = "\nwhere " + path + " ";
        const size_t at = out.rfind(marker);
        if (at == std::string::npos) return std::nullopt;
        std::istringstream in(out.substr(at + marker.size()));
        Platform::Render::PixelRect r;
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
    std::string SyncLine() const { return "where " + syncPath_ + " "; }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
        return n;
    }
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int fd_ = -1;
    int status_ = 0;
    std::string syncPath_ = "/Canvas";
    std::map<std::string, size_t> syncs_;  // by sync object
};

// One object of a dump: its path from the scene root and its line.
struct DumpEntry {
    std::string path, line;
};

inline std::vector<DumpEntry> Entries(const std::string& dump) {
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

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Lets the program run in `step`s until `done` holds for its dump (at most `seconds`); the last dump.
inline std::string WaitFor(DrivenPortal& run, const std::function<bool(const std::string&)>& done, double seconds = 30,
                           double step = 0.25) {
    std::string dump;
    for (double waited = 0; waited <= seconds; waited += step) {
        dump = run.Dump().value_or("");
        if (done(dump)) break;
        run.Send("wait " + std::to_string(step));
    }
    return dump;
}

// Waits until the dump shows `line`; the last dump.
inline std::string WaitForLine(DrivenPortal& run, const std::string& line, double seconds = 30) {
    return WaitFor(run, [&](const std::string& d) { return Has(d, line); }, seconds);
}

// The dump's line of one object (its name and components), empty when it is not shown.
inline std::string Line(const std::string& dump, const std::string& path) {
    for (const DumpEntry& e : Entries(dump))
        if (e.path == path) return e.line;
    return {};
}

// A real click (button 1) or wheel turn (4 up, 5 down) of the X server at a point of the window.
inline bool Press(const std::string& display, int button, double x, double y) {
    const std::string command = "DISPLAY=" + display + " xdotool search --sync --name '^Portal$' mousemove --window %1 " +
                                std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)) +
                                " click " + std::to_string(button) + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// A real drag with button 1 of the X server, as a hand makes it: pressed at one point of the
// window, moved there in `steps` to another, released.
inline bool MouseDrag(const std::string& display, double x0, double y0, double x1, double y1, int steps = 10) {
    std::string command = "DISPLAY=" + display + " xdotool search --sync --name '^Portal$' mousemove --window %1 " +
                          std::to_string(static_cast<int>(x0)) + " " + std::to_string(static_cast<int>(y0)) + " mousedown 1";
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        command += " sleep 0.05 mousemove --window %1 " + std::to_string(static_cast<int>(x0 + (x1 - x0) * t)) + " " +
                   std::to_string(static_cast<int>(y0 + (y1 - y0) * t));
    }
    command += " sleep 0.1 mouseup 1 >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Text typed and a key (an X key name: "Return") pressed on the X server; they go to the window
// under the pointer (a virtual display has no window manager), so click the field first.
inline bool TypeKeys(const std::string& display, const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    const std::string command = "DISPLAY=" + display + " xdotool type --delay 40 " + quoted + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}
inline bool PressKey(const std::string& display, const std::string& key) {
    const std::string command = "DISPLAY=" + display + " xdotool key " + key + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The centre of an object that `run` shows, clicked on its display; false when `where` does not
// find it. A short wait lets the program take the click before what comes next.
inline bool ClickCentre(DrivenPortal& run, const std::string& display, const std::string& path) {
    const auto rect = run.Where(path);
    if (!rect) return false;
    const bool pressed = Press(display, 1, rect->x + rect->width / 2, rect->y + rect->height / 2);
    run.Send("wait 0.1");
    return pressed;
}

// A real press of button 1 at a point of the window, kept down while the program runs for
// `seconds`, then released. The program takes the X events only while it runs (between two
// commands it waits for the next), so each step is made once the program has taken the one
// before: the pointer's move, the press, and the release after the wait. A press and a
// release made together (mousedown, sleep, mouseup) would reach it in one frame, as a tap.
//
// With `done`, the button stays down in steps of a quarter second until `done` says so or
// `seconds` have gone: a press that must see an effect does not depend on how many frames a
// loaded machine draws in a fixed time.
inline bool MouseHoldAt(DrivenPortal& run, const std::string& display, double px, double py, double seconds,
                        const std::function<bool()>& done = {}) {
    const std::string x = std::to_string(static_cast<int>(px)), y = std::to_string(static_cast<int>(py)),
                      on = "DISPLAY=" + display;
    if (std::system((on + " xdotool search --sync --name '^Portal$' mousemove --window %1 " + x + " " + y +
                     " >/dev/null 2>&1").c_str()) != 0)
        return false;
    run.Send("wait 0.2");
    if (!run.Sync() || std::system((on + " xdotool mousedown 1 >/dev/null 2>&1").c_str()) != 0) return false;
    if (!done) {
        run.Send("wait " + std::to_string(seconds));
        if (!run.Sync()) return false;
    } else {
        for (double held = 0; held < seconds; held += 0.25) {
            run.Send("wait 0.25");
            if (!run.Sync()) return false;
            if (done()) break;
        }
    }
    const bool released = std::system((on + " xdotool mouseup 1 >/dev/null 2>&1").c_str()) == 0;
    run.Send("wait 0.1");
    return released;
}

// The same press at the centre of `path`; false when `where` does not find it.
inline bool MouseHold(DrivenPortal& run, const std::string& display, const std::string& path, double seconds,
                      const std::function<bool()>& done = {}) {
    const auto rect = run.Where(path);
    return rect && MouseHoldAt(run, display, rect->x + rect->width / 2, rect->y + rect->height / 2, seconds, done);
}

// The lobby's grid turned with the wheel until the whole of `tile` shows, as a person does it;
// false when the tile or the grid is not found or forty turns do not bring it into view.
inline bool ScrollIntoView(DrivenPortal& run, const std::string& display, const std::string& tile) {
    const std::string grid = "/Canvas/PanelGameSelect/ScrollView";
    for (int turn = 0; turn < 40; ++turn) {
        const auto rect = run.Where(tile), view = run.Where(grid);
        if (!rect || !view) return false;
        if (rect->x >= view->x && rect->y >= view->y && rect->XMax() <= view->XMax() && rect->YMax() <= view->YMax()) return true;
        const bool further = rect->XMax() > view->XMax() || rect->YMax() > view->YMax();
        if (!Press(display, further ? 5 : 4, view->x + view->width / 2, view->y + view->height / 2)) return false;
        run.Send("wait 0.2");
    }
    return false;
}

// Signs in as a person does: the lobby header's two fields clicked and typed into, then Login
// clicked, and waits for the signed-in header; false when a field or the button is not found.
inline bool SignInByHand(DrivenPortal& run, const std::string& display, const std::string& user = "tester",
                         const std::string& password = "secret") {
    run.Send("wait-until-shown /Canvas/PanelGameSelect 30");
    run.Send("wait 1");  // the header's fields take their places in the frames after the lobby shows
    const std::string form = "/Canvas/Header/Frame/HeaderBeforeLogin/";
    if (!ClickCentre(run, display, form + "InputUserName") || !TypeKeys(display, user)) return false;
    if (!ClickCentre(run, display, form + "InputPassword") || !TypeKeys(display, password)) return false;
    if (!ClickCentre(run, display, form + "BtnLogin")) return false;
    run.Send("wait-until-shown /Canvas/Header/Frame/HeaderAfferLogin 30");
    run.Send("wait 1");
    return true;
}

}  // namespace Platform::Testing
