#pragma once
// A virtual X display (Xvfb) for the windowed client's tests; Ready() is false when the machine
// has none (or no xdotool to act on it). It lives as long as the object.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace Platform::Testing {

class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& size = "1280x720") {
        namespace fs = std::filesystem;
        if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool")) return;
        // The server picks a free display number and writes it to the pipe once it listens.
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        std::vector<std::string> args{"Xvfb", "-displayfd", "3", "-screen", "0", size + "x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool started = posix_spawn(&pid_, "/usr/bin/Xvfb", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        std::string number;
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             started && number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end;) {
            pollfd fd{pipeFds[0], POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) continue;
            char c[16];
            const ssize_t n = read(pipeFds[0], c, sizeof c);
            if (n <= 0) break;
            number.append(c, static_cast<size_t>(n));
        }
        close(pipeFds[0]);
        if (!started) pid_ = -1;
        if (number.find('\n') == std::string::npos) return;
        name_ = ":" + number.substr(0, number.find('\n'));
        ready_ = true;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return ready_; }
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    bool ready_ = false;
};

}  // namespace Platform::Testing
