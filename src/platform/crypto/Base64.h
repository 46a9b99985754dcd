#pragma once
// Base64 of RFC 4648: the standard alphabet with '=' padding (configuration payloads, captcha
// pictures, keys) and the URL-safe alphabet without padding (PKCE verifiers and challenges).
// Decoding is strict: any character outside the alphabet (white space included), a wrong length,
// misplaced padding or non-zero unused bits make it fail.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto {

std::string Base64Encode(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

std::string Base64UrlEncode(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> Base64UrlDecode(std::string_view text);

}  // namespace Platform::Crypto
