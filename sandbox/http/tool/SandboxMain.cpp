// sandbox: runs the local stand-in servers of a scenario file until it is told to stop (SIGINT or
// SIGTERM). It prints "http <port>" on stdout once listening and, with --port-file, writes
// {"http": <port>} to that file (written whole, then renamed into place). --log-requests writes
// each method and path asked, once, to the standard error within a fifth of a second:
//   request METHOD PATH
//
//     sandbox --scenario FILE [--port N] [--port-file FILE] [--log-requests]

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"

namespace {

void Usage() { std::fprintf(stderr, "usage: sandbox --scenario FILE [--port N] [--port-file FILE] [--log-requests]\n"); }

bool WritePortFile(const std::string& path, uint16_t port) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << "{\"http\": " << port << "}\n";
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenario, portFile;
    long port = 0;
    bool logRequests = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--scenario" && i + 1 < argc) {
            scenario = argv[++i];
        } else if (a == "--log-requests") {
            logRequests = true;
        } else if (a == "--port-file" && i + 1 < argc) {
            portFile = argv[++i];
        } else if (a == "--port" && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (!end || *end || port < 0 || port > 65535) {
                Usage();
                return 2;
            }
        } else {
            Usage();
            return 2;
        }
    }
    if (scenario.empty()) {
        Usage();
        return 2;
    }

    // Wait for the stop signal synchronously; block it before any thread starts.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    Sandbox::HttpSandbox server;
    std::string error;
    if (!Sandbox::Scenario::Load(scenario, server, error)) {
        std::fprintf(stderr, "sandbox: %s\n", error.c_str());
        return 1;
    }
    if (!server.Start(static_cast<uint16_t>(port))) return 1;
    std::printf("http %u\n", server.Port());
    std::fflush(stdout);
    if (!portFile.empty() && !WritePortFile(portFile, server.Port())) {
        std::fprintf(stderr, "sandbox: cannot write %s\n", portFile.c_str());
        return 1;
    }
    if (logRequests) {
        std::set<std::string> seen;
        size_t logged = 0;
        const timespec fifth{0, 200'000'000};
        while (sigtimedwait(&stop, nullptr, &fifth) < 0) {
            if (server.RequestCount() == logged) continue;
            const auto requests = server.Requests();
            for (; logged < requests.size(); ++logged) {
                const std::string line = "request " + requests[logged].method + " " + requests[logged].path;
                if (seen.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
            }
        }
    } else {
        int sig = 0;
        sigwait(&stop, &sig);
    }
    server.Stop();
    return 0;
}
