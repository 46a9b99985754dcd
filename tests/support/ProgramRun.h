#pragma once
// Runs a program of ours as a child process for end-to-end tests and collects what it prints.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Testing {

struct ProgramRun {
    int status = -1;  // the exit status, or -1 when it was killed or did not start
    std::string out, err;
};

// Runs `program` with `args` (standard input from /dev/null), collecting both streams; killed
// after `seconds`.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args, double seconds = 90) {
    ProgramRun run;
    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) return run;
    // Everything the child needs is made before the fork: other threads (sandbox servers) may
    // hold the allocator's lock at that moment, and the child must not allocate before it execs.
    std::string path = program;
    std::vector<std::string> copy = args;
    std::vector<char*> argv{path.data()};
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int openStreams = 2;
    while (openStreams > 0 && std::chrono::steady_clock::now() < end) {
        if (poll(fds, 2, 200) <= 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --openStreams;
            }
        }
    }
    if (openStreams > 0) kill(pid, SIGKILL);
    for (auto& f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The screens a headless run printed, in order: the text after each `marker` line up to the next.
inline std::vector<std::string> ScreenDumps(const std::string& out, const std::string& marker = "--- screen ---") {
    const std::string line = marker + "\n";
    std::vector<std::string> dumps;
    for (size_t at = out.find(line); at != std::string::npos;) {
        const size_t next = out.find(line, at + line.size());
        dumps.push_back(out.substr(at + line.size(), next == std::string::npos ? std::string::npos : next - at - line.size()));
        at = next;
    }
    return dumps;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.replace(at, what.size(), with);
}

// Runs `portal` on the road script `script` against the demo deployment
// (sandbox/scenarios/demo/deployment.json) with its markers ("@SANDBOX@", "@CHATHUB@", ...)
// replaced by the servers the test started, in a fresh data and settings folder named after `tag`;
// `extraArgs` go on the program's command line too.
inline ProgramRun RunPortalRoad(const std::string& program, const std::string& tag,
                                const std::vector<std::pair<std::string, std::string>>& marks,
                                const std::filesystem::path& script, double seconds = 90,
                                const std::vector<std::string>& extraArgs = {}) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("portal-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "config");
    std::string deployment = ReadFile(fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo/deployment.json");
    for (const auto& [mark, with] : marks) ReplaceAll(deployment, mark, with);
    std::ofstream(folder / "deployment.json") << deployment;
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    std::vector<std::string> args{"--deployment", (folder / "deployment.json").string(), "--data",
                                  (folder / "data").string(), "--script", script.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    ProgramRun run = RunProgram(program, args, seconds);
    fs::remove_all(folder);
    return run;
}

}  // namespace Platform::Testing
