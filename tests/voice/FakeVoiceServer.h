#pragma once
// The server end of the voice datagrams for tests: a UDP socket on an ephemeral loopback port
// and the server's side of the channel encryption (its encrypting nonce is the client's server
// nonce and the other way round).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "voice/CryptState.h"
#include "voice/Mumble.pb.h"

namespace Voice::Testing {

class FakeVoiceServer {
public:
    FakeVoiceServer() {
        fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        int buffer = 4 << 20;  // room for bursts of test datagrams (the kernel caps it)
        setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);

        setup_.set_key(std::string("0123456789abcdef"));
        setup_.set_client_nonce(std::string(16, '\x10'));
        setup_.set_server_nonce(std::string(16, '\x20'));
        Rekey();
    }
    ~FakeVoiceServer() { close(fd_); }

    uint16_t Port() const { return port_; }
    // What the server sends the client in CryptSetup.
    const MumbleProto::CryptSetup& Setup() const { return setup_; }
    CryptState& Crypt() { return crypt_; }
    // Makes the server's crypt state match Setup() again.
    void Rekey() {
        auto b = [](const std::string& s) { return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()); };
        crypt_.SetKey(b(setup_.key()), b(setup_.server_nonce()), b(setup_.client_nonce()));
    }

    // The next datagram from the client, decrypted; none when nothing arrives within `ms` (0:
    // only what is already there) or it does not decrypt.
    std::optional<std::vector<uint8_t>> Receive(int ms = 2000) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return std::nullopt;
        uint8_t buffer[4096];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        ssize_t n = recvfrom(fd_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n < 0) return std::nullopt;
        client_ = from;
        hasClient_ = true;
        return crypt_.Decrypt(std::span<const uint8_t>(buffer, static_cast<size_t>(n)));
    }
    // Encrypts and sends a plain packet to the client last heard from.
    void Send(const std::vector<uint8_t>& plain) { SendRaw(crypt_.Encrypt(plain)); }
    void SendRaw(const std::vector<uint8_t>& datagram) {
        if (!hasClient_) return;
        sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&client_), sizeof client_);
    }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
    MumbleProto::CryptSetup setup_;
    CryptState crypt_;
    sockaddr_in client_{};
    bool hasClient_ = false;
};

}  // namespace Voice::Testing
