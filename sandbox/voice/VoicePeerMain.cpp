// The sandbox voice peer as a program: serves on 127.0.0.1 until it is stopped.
//
//   sandbox_voice_server [--port N] [--certificate FILE] [--cast FILE] [--log-messages] [CAST OPTIONS]...
//
// --log-messages logs each message name written to players once ("message voice NAME"); a line
// "settle" on the standard input lets go of every message a timing rule holds.
// --certificate writes the peer's certificate (the clients' trust anchor) to FILE. The cast
// (VoicePeer::ApplyCast: --channel, --user and what a user does) comes from the options and from
// the cast FILE, one option or value a line. The first line printed is
// "voice peer on 127.0.0.1:PORT".
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/voice/VoicePeer.h"

namespace {
volatile std::sig_atomic_t stopping = 0;
}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGINT, [](int) { stopping = 1; });
    std::signal(SIGTERM, [](int) { stopping = 1; });
    uint16_t port = 0;
    std::string certificateFile;
    std::vector<std::string> cast;
    bool logMessages = false;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool valued = flag == "--port" || flag == "--certificate" || flag == "--cast";
        if (valued && i + 1 >= argc) {
            std::fprintf(stderr, "sandbox_voice_server: %s needs a value\n", flag.c_str());
            return 2;
        }
        if (flag == "--log-messages") logMessages = true;
        else if (flag == "--port") port = static_cast<uint16_t>(std::atoi(argv[++i]));
        else if (flag == "--certificate") certificateFile = argv[++i];
        else if (flag == "--cast") {
            auto lines = Sandbox::VoicePeer::ReadCastFile(argv[++i]);
            cast.insert(cast.end(), lines.begin(), lines.end());
        } else cast.push_back(flag);
    }
    Sandbox::VoicePeer peer;
    if (!peer.Start(port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    if (logMessages) peer.LogMessages();
    std::string error;
    if (!peer.ApplyCast(cast, &error)) {
        std::fprintf(stderr, "sandbox_voice_server: %s\n", error.c_str());
        return 2;
    }
    if (!certificateFile.empty()) std::ofstream(certificateFile) << peer.CertificatePem();
    std::printf("voice peer on 127.0.0.1:%u\n", peer.Port());
    std::fflush(stdout);
    // The standard input, until it ends, for "settle" lines.
    bool input = true;
    std::string line;
    while (!stopping) {
        if (!input) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        pollfd in{0, POLLIN, 0};
        if (::poll(&in, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t n = ::read(0, buffer, sizeof buffer);
        if (n <= 0) {
            input = false;
            continue;
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            if (line == "settle") peer.Settle();
            line.clear();
        }
    }
    return 0;
}
