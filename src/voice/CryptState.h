#pragma once
// Encryption and authentication of voice datagrams: OCB2 over AES-128 with the key and the two
// 16-byte nonces that the server hands out in CryptSetup.
//
// A datagram is byte 0 of the sender's nonce, bytes 0 to 2 of the OCB tag, then the ciphertext,
// as long as the plain packet. The client nonce counts the datagrams we send; the server nonce
// follows the ones we receive. Decrypt accepts datagrams that arrive in order, late (up to 29
// behind) or after losses, across wraps of the nonce's low byte, rejects repeats, and counts
// good, late and lost datagrams. A rejected datagram leaves every state as it was.
//
// Every operation takes one lock, so encryption (ping timer, encoder), decryption (receive
// thread) and a nonce change from the control connection may come from different threads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/crypto/Aes128Block.h"
#include "voice/Mumble.pb.h"

namespace Voice {

class CryptState {
public:
    static constexpr size_t kBlockSize = 16;
    static constexpr size_t kHeaderSize = 4;
    using Block = std::array<uint8_t, kBlockSize>;

    CryptState() = default;
    CryptState(const CryptState&) = delete;
    CryptState& operator=(const CryptState&) = delete;

    // Takes key, client nonce and server nonce (16 bytes each) and resets the decrypt history
    // and counters. False, with nothing changed, when one of them is missing or of another size.
    bool SetCryptSetup(const MumbleProto::CryptSetup& setup);
    bool SetKey(std::span<const uint8_t> key, std::span<const uint8_t> clientNonce, std::span<const uint8_t> serverNonce);
    bool IsValid() const;
    // The key and the current nonces.
    MumbleProto::CryptSetup GetCryptSetup() const;

    // The datagram for a plain packet, plain.size() + 4 bytes; empty before a key was set.
    std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain);
    // The plain packet, datagram.size() - 4 bytes, or none when the datagram is rejected.
    std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> datagram);

    // Resynchronisation: the server's nonce replaces ours. False for a nonce that is not 16 bytes.
    bool UpdateServerNonce(std::span<const uint8_t> nonce);
    Block GetClientNonce() const;
    Block GetServerNonce() const;

    int Good() const;
    int Late() const;
    int Lost() const;

    // The OCB2 core under one AES key: encrypts or decrypts `in` into `out` (same length) under
    // `nonce` and yields the 16-byte tag.
    static void OcbEncrypt(const Platform::Crypto::Aes128Block& aes, std::span<const uint8_t> in, uint8_t* out,
                           const Block& nonce, Block& tag);
    static void OcbDecrypt(const Platform::Crypto::Aes128Block& aes, std::span<const uint8_t> in, uint8_t* out,
                           const Block& nonce, Block& tag);

private:
    mutable std::mutex _lock;
    Platform::Crypto::Aes128Block _aes;
    Block _key{};
    Block _clientNonce{};
    Block _serverNonce{};
    std::array<uint8_t, 256> _decryptHistory{};
    bool _valid = false;
    int _good = 0;
    int _late = 0;
    int _lost = 0;
};

}  // namespace Voice
