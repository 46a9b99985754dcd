#pragma once
// The sandbox hub program as a child process for end-to-end tests: it prints its addresses as one
// JSON line ({"core": ..., "cores": {path: address}, ...}) and serves until its standard input
// closes, which the destructor does (then waits, and kills it only when it does not end).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::Testing {

class HubServerProcess {
public:
    // Starts `program` with `args` and reads its address line (within 20 s); false when it did
    // not start or printed no address line.
    bool Start(const std::string& program, const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return false;
        std::string path = program;
        std::vector<std::string> copy = args;
        std::vector<char*> argv{path.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            execv(path.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        std::string line;
        pollfd fd{out[0], POLLIN, 0};
        for (int waited = 0; waited < 20000 && line.find('\n') == std::string::npos; waited += 100) {
            if (poll(&fd, 1, 100) <= 0) continue;
            char buffer[1024];
            ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            line.append(buffer, static_cast<size_t>(n));
        }
        close(out[0]);
        addresses = nlohmann::json::parse(line.substr(0, line.find('\n')), nullptr, false);
        return addresses.is_object() && addresses.contains("core");
    }
    // The address of the core hub served at `path`; empty when there is none.
    std::string CoreUrl(const std::string& path) const {
        if (!addresses.contains("cores") || !addresses["cores"].contains(path)) return {};
        return addresses["cores"][path].get<std::string>();
    }
    ~HubServerProcess() {
        if (stdin_ >= 0) close(stdin_);
        if (pid_ > 0) {
            for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) usleep(100000);
            if (waitpid(pid_, nullptr, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
    }

    nlohmann::json addresses;

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
};

}  // namespace Platform::Testing
