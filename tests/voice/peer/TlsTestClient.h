#pragma once
// A small blocking TLS client for the interop test: connects to a loopback port, validates the
// server's certificate against one trusted certificate and a host name, writes frames and reads
// them back whole with the client's frame reader. Every read gives up after a deadline.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <openssl/ssl.h>

#include "voice/ControlFrameReader.h"

namespace Voice::Testing {

class TlsTestClient {
public:
    TlsTestClient() = default;
    ~TlsTestClient();
    TlsTestClient(const TlsTestClient&) = delete;
    TlsTestClient& operator=(const TlsTestClient&) = delete;

    bool Connect(uint16_t port, const std::string& trustedPem, const std::string& hostName, std::string* error);
    bool Write(std::span<const uint8_t> bytes);
    // The next frame, or none when the connection ends or nothing comes within `seconds`.
    std::optional<ControlFrame> ReadFrame(double seconds = 10);

private:
    SSL_CTX* ctx_ = nullptr;
    SSL* ssl_ = nullptr;
    int fd_ = -1;
    ControlFrameReader reader_;
};

}  // namespace Voice::Testing
