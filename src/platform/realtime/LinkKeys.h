#pragma once
// Keys of the real-time link: the server's static X25519 key pair, whose public half the client
// is given in its deployment, and the two session keys a handshake derives. Secret bytes are
// wiped when their holder goes away and never appear in logs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Realtime {

constexpr size_t kLinkKeySize = 32;
using LinkKeyBytes = std::array<uint8_t, kLinkKeySize>;

// False when libsodium cannot start (no entropy source); nothing of the link works then.
bool EnsureSodium();

struct PublicKey {
    LinkKeyBytes bytes{};

    // Base64 (standard alphabet, with or without padding) or 64 hexadecimal digits.
    static std::optional<PublicKey> Parse(std::string_view text);
    std::string ToBase64() const;
    bool operator==(const PublicKey&) const = default;
};

class KeyPair {
public:
    KeyPair();  // a fresh random pair
    ~KeyPair();
    KeyPair(const KeyPair& other);
    KeyPair& operator=(const KeyPair& other);

    // A pair from its secret half in Base64 (as SecretToBase64 wrote it).
    static std::optional<KeyPair> FromSecretBase64(std::string_view text);
    std::string SecretToBase64() const;

    const PublicKey& Public() const { return public_; }
    const LinkKeyBytes& Secret() const { return secret_; }

private:
    LinkKeyBytes secret_{};
    PublicKey public_;
};

// The keys of one session, one a direction.
struct SessionKeys {
    LinkKeyBytes clientToServer{};
    LinkKeyBytes serverToClient{};
    SessionKeys() = default;
    SessionKeys(const SessionKeys&) = default;
    SessionKeys& operator=(const SessionKeys&) = default;
    ~SessionKeys();
};

}  // namespace Platform::Realtime
