// sandbox_fish: runs the sandbox fish server on 127.0.0.1 until interrupted.
//   sandbox_fish --scenario FILE [--scenario FILE ...] [--port N] [--key-file FILE] [--log-messages]
// The key file holds the server's secret key in Base64; it is made (readable by its owner only)
// when missing. The program prints the address and the public key that the client's deployment
// needs, never the secret. A line "settle" on its standard input lets go of every message held by
// a timing rule (the end of a perturbed road, scripts/perturb.sh); --log-messages writes each code
// (the int32 under key 200) of the scripted messages it sends, once, to the standard error:
//   message fish CODE
// and each message held by its timing as it is let go, every time: by a later message, or only
// by the settling:
//   released fish CODE next|settle
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FishServer.h"
#include "platform/realtime/LinkKeys.h"

namespace {

volatile std::sig_atomic_t stop = 0;
void OnSignal(int) { stop = 1; }

// The "settle" lines that arrived on the standard input since the last look, without waiting;
// false once it has closed.
bool ReadSettle(std::string& pending, bool& settle) {
    pollfd in{0, POLLIN, 0};
    while (poll(&in, 1, 0) > 0) {
        char buffer[256];
        const ssize_t n = read(0, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            if (pending.compare(0, end, "settle") == 0 && end == 6) settle = true;
    }
    return true;
}

bool LoadOrMakeKey(const std::string& path, Platform::Realtime::KeyPair& key) {
    std::ifstream in(path);
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        auto k = Platform::Realtime::KeyPair::FromSecretBase64(ss.str());
        if (!k) {
            std::fprintf(stderr, "sandbox_fish: %s does not hold a key\n", path.c_str());
            return false;
        }
        key = *k;
        return true;
    }
    mode_t old = umask(077);
    std::ofstream out(path);
    umask(old);
    if (!out) {
        std::fprintf(stderr, "sandbox_fish: cannot write %s\n", path.c_str());
        return false;
    }
    out << key.SecretToBase64() << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> scenarioPaths;
    std::string keyPath;
    int port = 0;
    bool logMessages = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--scenario") && i + 1 < argc) scenarioPaths.push_back(argv[++i]);
        else if (!std::strcmp(argv[i], "--port") && i + 1 < argc) port = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--key-file") && i + 1 < argc) keyPath = argv[++i];
        else if (!std::strcmp(argv[i], "--log-messages")) logMessages = true;
        else {
            std::fprintf(stderr, "usage: sandbox_fish --scenario FILE... [--port N] [--key-file FILE] [--log-messages]\n");
            return 2;
        }
    }
    // Several scenarios (one a game) make one server that plays every game they name.
    Sandbox::FishScenario scenario;
    if (scenarioPaths.size() > 1) {
        scenario.applications.clear();
        scenario.maxUsers = 0;
    }
    for (const std::string& path : scenarioPaths) {
        std::string error;
        auto s = Sandbox::FishScenario::Load(path, &error);
        if (!s) {
            std::fprintf(stderr, "sandbox_fish: %s\n", error.c_str());
            return 1;
        }
        if (scenarioPaths.size() == 1) scenario = std::move(*s);
        else scenario.Merge(std::move(*s));
    }
    if (port < 0 || port > 65535) {
        std::fprintf(stderr, "sandbox_fish: bad port\n");
        return 2;
    }
    Sandbox::FishServer::Options options;
    options.port = static_cast<uint16_t>(port);
    if (!keyPath.empty() && !LoadOrMakeKey(keyPath, options.key)) return 1;
    Sandbox::FishServer server(std::move(scenario), std::move(options));
    std::string error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "sandbox_fish: %s\n", error.c_str());
        return 1;
    }
    if (logMessages)
        server.OnRelease([](const Sandbox::SendSchedule::Released& r) {
            std::fprintf(stderr, "released fish %s %s\n", r.name.c_str(), r.atSettle ? "settle" : "next");
        });
    std::printf("fish server on %s key %s\n", server.Address().c_str(), server.ServerKey().ToBase64().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::string input;
    bool reading = true;
    size_t logged = 0;
    std::set<int32_t> codes;
    while (!stop) {
        bool settle = false;
        if (reading) reading = ReadSettle(input, settle);
        if (settle) server.Settle();
        server.Service();
        if (logMessages) {
            const auto& sent = server.SentMessages();
            for (; logged < sent.size(); ++logged)
                if (codes.insert(sent[logged].code).second) std::fprintf(stderr, "message fish %d\n", sent[logged].code);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}
