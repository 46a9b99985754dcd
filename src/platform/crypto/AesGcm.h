#pragma once
// AES in Galois/Counter mode with a 128-bit tag, the cipher of the remote configuration payload.
// Keys of 16, 24 or 32 bytes select AES-128/192/256; the nonce may have any non-zero length
// (the configuration uses 16 bytes). Stateless and thread-safe; backed by OpenSSL's EVP API.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform::Crypto {

inline constexpr size_t kAesGcmTagSize = 16;

// Cipher text followed by the 16-byte tag; std::nullopt for a bad key size or an empty nonce.
std::optional<std::vector<uint8_t>> AesGcmEncrypt(std::span<const uint8_t> key,
                                                  std::span<const uint8_t> nonce,
                                                  std::span<const uint8_t> aad,
                                                  std::span<const uint8_t> plain);

// The plain text, or std::nullopt when the tag does not verify (altered data, wrong key, nonce or
// additional data), the input is shorter than a tag, or the key size or nonce is unusable.
std::optional<std::vector<uint8_t>> AesGcmDecrypt(std::span<const uint8_t> key,
                                                  std::span<const uint8_t> nonce,
                                                  std::span<const uint8_t> aad,
                                                  std::span<const uint8_t> cipherAndTag);

}  // namespace Platform::Crypto
