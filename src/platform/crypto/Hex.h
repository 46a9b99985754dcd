#pragma once
// Lower-case hexadecimal text of bytes, the form digests travel in (request headers, logs of
// hashes, test vectors).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto {

// Two lower-case digits a byte, in byte order.
std::string ToHex(std::span<const uint8_t> bytes);

// Bytes of an even-length text of hexadecimal digits (either letter case); std::nullopt for any
// other text.
std::optional<std::vector<uint8_t>> FromHex(std::string_view text);

}  // namespace Platform::Crypto
