#pragma once
// The stock voice server from Debian (murmurd) run for one test: its own data folder, ini file,
// database and log, a self-signed certificate made here for "localhost" and 127.0.0.1, bound to
// 127.0.0.1 on a free port. Started as root it drops to the package's own system user, so the
// folder is handed to that user. The server dies with this object, and, should the test process
// die first, through a parent-death signal to its `timeout` wrapper, which also bounds its life.

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace Voice::Testing {

class MumbleServerProcess {
public:
    static constexpr const char* kBinary = "/usr/sbin/murmurd";

    MumbleServerProcess() = default;
    ~MumbleServerProcess();
    MumbleServerProcess(const MumbleServerProcess&) = delete;
    MumbleServerProcess& operator=(const MumbleServerProcess&) = delete;

    // Starts the server and waits until it accepts connections. False with the reason in
    // `error` (the server's own output is appended when it ran).
    bool Start(std::string* error);
    void Stop();

    uint16_t Port() const { return port_; }
    // The server certificate in PEM, the trust anchor for the client.
    const std::string& CertificatePem() const { return certPem_; }
    std::string Output() const;

private:
    bool StartOnce(std::string* error);

    std::string dir_;
    std::string certPem_;
    uint16_t port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace Voice::Testing
