/*
 * Translates bytes to hexadecimal text and back, high digit first. Writing cannot be refused,
 * while reading gives up at the first pair that holds a character other than a digit.
 */
#include "platform/crypto/Hex.h"

namespace Platform::Crypto {

// The high four bits come first, so 0xAF becomes "af" and 0x05 keeps its leading zero as "05".
std::string ToHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0f]);
    }
    return out;
}

namespace {
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Empty text is valid and gives an empty vector, which differs from std::nullopt. For "4F" the
// digits are 4 and 15, and 4 << 4 | 15 is 79.
std::optional<std::vector<uint8_t>> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        const int hi = DigitValue(text[2 * i]);
        const int lo = DigitValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return out;
}

}  // namespace Platform::Crypto
