// The sandbox voice peer as a program: `sandbox_voice_server [port] [certificate-file]` serves on
// 127.0.0.1 until it is stopped, writing its certificate (the clients' trust anchor) to the file.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "sandbox/voice/VoicePeer.h"

namespace {
volatile std::sig_atomic_t stopping = 0;
}

int main(int argc, char** argv) {
    std::signal(SIGINT, [](int) { stopping = 1; });
    std::signal(SIGTERM, [](int) { stopping = 1; });
    Sandbox::VoicePeer peer;
    const auto port = static_cast<uint16_t>(argc > 1 ? std::atoi(argv[1]) : 0);
    if (!peer.Start(port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    if (argc > 2) std::ofstream(argv[2]) << peer.CertificatePem();
    std::printf("voice peer on 127.0.0.1:%u\n", peer.Port());
    std::fflush(stdout);
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
