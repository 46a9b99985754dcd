// The sandbox voice peer as a program: serves on 127.0.0.1 until it is stopped.
//
//   sandbox_voice_server [--port N] [--certificate FILE] [--cast FILE] [CAST OPTIONS]...
//
// --certificate writes the peer's certificate (the clients' trust anchor) to FILE. The cast
// (VoicePeer::ApplyCast: --channel, --user and what a user does) comes from the options and from
// the cast FILE, one option or value a line. The first line printed is
// "voice peer on 127.0.0.1:PORT".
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
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool valued = flag == "--port" || flag == "--certificate" || flag == "--cast";
        if (valued && i + 1 >= argc) {
            std::fprintf(stderr, "sandbox_voice_server: %s needs a value\n", flag.c_str());
            return 2;
        }
        if (flag == "--port") port = static_cast<uint16_t>(std::atoi(argv[++i]));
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
    std::string error;
    if (!peer.ApplyCast(cast, &error)) {
        std::fprintf(stderr, "sandbox_voice_server: %s\n", error.c_str());
        return 2;
    }
    if (!certificateFile.empty()) std::ofstream(certificateFile) << peer.CertificatePem();
    std::printf("voice peer on 127.0.0.1:%u\n", peer.Port());
    std::fflush(stdout);
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
