#pragma once
// The link's key agreement, in the shape of a one-round-trip "NK" handshake: the client knows the
// server's static public key S from its deployment; it sends a fresh ephemeral key e, the server
// answers with a fresh ephemeral key f and a tag that only the holder of S's secret can make.
//   keys = BLAKE2b-512(label | DH(e, S) | DH(e, f) | e | S | f), split into one key a direction.
// DH(e, S) authenticates the server; DH(e, f) makes every session's keys new on both sides, so a
// recorded session cannot be replayed to the server. The client is not authenticated here: it
// proves who it is with the portal token in its login request, inside the encrypted link.
//
//   Hello (client -> server): "RL" version e            35 bytes
//   Reply (server -> client): "RL" version f tag        51 bytes

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/realtime/LinkKeys.h"

namespace Platform::Realtime {

class ClientHandshake {
public:
    static constexpr size_t kHelloSize = 35;
    static constexpr size_t kReplySize = 51;

    explicit ClientHandshake(const PublicKey& server);
    ~ClientHandshake();
    ClientHandshake(const ClientHandshake&) = delete;
    ClientHandshake& operator=(const ClientHandshake&) = delete;

    const std::vector<uint8_t>& Hello() const { return hello_; }
    // Checks the server's reply; true with the session keys when it came from the holder of the
    // server's secret key.
    bool Finish(const uint8_t* reply, size_t size, SessionKeys& keys, std::string* error = nullptr);

private:
    PublicKey server_;
    KeyPair ephemeral_;
    std::vector<uint8_t> hello_;
};

class ServerHandshake {
public:
    // Answers one client's hello: true with the reply to send and the session keys.
    static bool Answer(const KeyPair& server, const uint8_t* hello, size_t size, std::vector<uint8_t>& reply,
                       SessionKeys& keys, std::string* error = nullptr);
};

}  // namespace Platform::Realtime
