#pragma once
// AES in cipher-block-chaining mode with PKCS#7 padding. Keys of 16, 24 or 32 bytes; the IV is
// one 16-byte block. Stateless and thread-safe; backed by OpenSSL's EVP API.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform::Crypto {

// The padded cipher text (always a whole number of blocks, at least one); std::nullopt for a bad
// key or IV size.
std::optional<std::vector<uint8_t>> AesCbcEncrypt(std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv,
                                                  std::span<const uint8_t> plain);

// The plain text without its padding; std::nullopt for a bad key or IV size, a cipher text that
// is empty or not a whole number of blocks, or a padding that does not check out.
std::optional<std::vector<uint8_t>> AesCbcDecrypt(std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv,
                                                  std::span<const uint8_t> cipher);

}  // namespace Platform::Crypto
