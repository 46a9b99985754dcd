#pragma once
// MD5 (RFC 1321) and SHA-256 (FIPS 180-4) of bytes or of a text's bytes, as raw digests or as
// lower-case hexadecimal text. MD5 is here only because the servers' request token is built on
// it; nothing secret relies on it. Stateless and thread-safe; backed by OpenSSL's EVP API.
// OpenSSL fails a digest only when it cannot allocate or the algorithm is not provided (MD5
// under a FIPS-only configuration): the raw forms then give std::nullopt and the hex forms an
// empty text.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Crypto {

using Md5Digest = std::array<uint8_t, 16>;
using Sha256Digest = std::array<uint8_t, 32>;

std::optional<Md5Digest> Md5(std::span<const uint8_t> data);
std::optional<Md5Digest> Md5(std::string_view text);
std::string Md5Hex(std::span<const uint8_t> data);
std::string Md5Hex(std::string_view text);

std::optional<Sha256Digest> Sha256(std::span<const uint8_t> data);
std::optional<Sha256Digest> Sha256(std::string_view text);
std::string Sha256Hex(std::span<const uint8_t> data);
std::string Sha256Hex(std::string_view text);

}  // namespace Platform::Crypto
