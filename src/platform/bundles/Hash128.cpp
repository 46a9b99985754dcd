/*
 * Converts a 16-byte version value from words and to and from text; both text directions take byte
 * 0 first and the high digit before the low one.
 */
#include "platform/bundles/Hash128.h"

namespace Platform {

Hash128 Hash128::FromWords(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Hash128 h;
    uint32_t words[4] = {a, b, c, d};
    // Shifting makes the stored order independent of the machine's own byte order: 0x11223344
    // becomes 44 33 22 11.
    for (int w = 0; w < 4; ++w)
        for (int k = 0; k < 4; ++k) h.bytes_[w * 4 + k] = static_cast<uint8_t>(words[w] >> (8 * k));
    return h;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Hash128 h;
    for (size_t i = 0; i < 16; ++i) {
        int hi = digit(text[2 * i]), lo = digit(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For example, the digits 'a' and '7' give 10 * 16 + 7 = 167, which is 0xa7.
        h.bytes_[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return h;
}

std::string Hash128::ToString() const {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (uint8_t b : bytes_) {
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

bool Hash128::IsValid() const {
    for (uint8_t b : bytes_)
        if (b) return true;
    return false;
}

}  // namespace Platform
