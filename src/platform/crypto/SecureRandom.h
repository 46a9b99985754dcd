#pragma once
// Cryptographically secure random bytes from the operating system's generator (through OpenSSL's
// RAND_bytes), for keys, nonces and PKCE verifiers. Game chance uses the engine's seeded Random,
// never this. Thread-safe.

#include <cstdint>
#include <span>
#include <vector>

namespace Platform::Crypto {

class SecureRandom {
public:
    // `n` random bytes, or an empty vector when the generator failed (callers check the size:
    // predictable bytes are never handed out).
    static std::vector<uint8_t> Bytes(size_t n);
    // Fills `out`; false (and `out` zeroed) when the generator failed.
    static bool Fill(std::span<uint8_t> out);
};

}  // namespace Platform::Crypto
