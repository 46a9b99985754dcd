/*
 * Converts between bytes and Base64 text for two alphabets that share one encoder and one decoder.
 * The public functions differ just in the alphabet or table they pass and in how they treat '='.
 * Decoding strips the padding first where it is allowed, so the shared decoder sees only digits
 * and can refuse anything else through its table.
 */
#include "platform/crypto/Base64.h"

#include <array>

namespace Platform::Crypto {

namespace {

constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrl[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

using DecodeTable = std::array<int8_t, 256>;

// Inverts an alphabet at compile time: 'A' maps to 0 and 'B' to 1, while a byte outside the
// alphabet maps to -1. The uint8_t cast keeps characters above 127 from becoming negative indexes.
constexpr DecodeTable MakeTable(const char* alphabet) {
    DecodeTable t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
    return t;
}

constexpr DecodeTable kStandardTable = MakeTable(kStandard);
constexpr DecodeTable kUrlTable = MakeTable(kUrl);

std::string Encode(std::span<const uint8_t> in, const char* alphabet, bool pad) {
    std::string out;
    // Rounds up to whole groups of four characters: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((in.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        const uint32_t v = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
        out.push_back(alphabet[v >> 18 & 63]);
        out.push_back(alphabet[v >> 12 & 63]);
        out.push_back(alphabet[v >> 6 & 63]);
        out.push_back(alphabet[v & 63]);
    }
    const size_t rest = in.size() - i;
    // One leftover byte needs two digits, the second filled up with four zero bits: 0x4D gives 19
    // and 16, so "TQ", plus "==" when padded.
    if (rest == 1) {
        const uint32_t v = uint32_t{in[i]} << 16;
        out.push_back(alphabet[v >> 18 & 63]);
        out.push_back(alphabet[v >> 12 & 63]);
        if (pad) out.append("==");
    } else if (rest == 2) {
        const uint32_t v = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8;
        out.push_back(alphabet[v >> 18 & 63]);
        out.push_back(alphabet[v >> 12 & 63]);
        out.push_back(alphabet[v >> 6 & 63]);
        if (pad) out.push_back('=');
    }
    return out;
}

// Decodes `text` that carries no padding characters; its length modulo 4 must be 0, 2 or 3.
std::optional<std::vector<uint8_t>> DecodeUnpadded(std::string_view text,
                                                   const DecodeTable& table) {
    const size_t rest = text.size() % 4;
    // A single leftover digit carries 6 bits, too few for a byte, so no encoder produces it.
    if (rest == 1) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        const int v = table[static_cast<uint8_t>(c)];
        if (v < 0) return std::nullopt;
        // Digits enter at the low end, and a byte leaves as soon as 8 bits are waiting. For "TQ",
        // 19 << 6 | 16 is 1232 with 12 bits; 1232 >> 4 gives 77 (0x4D) and leaves 4 zero bits.
        // "TR" would leave a 1 there and be refused.
        acc = (acc << 6 | static_cast<uint32_t>(v)) & 0xffffff;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    // The bits left over after the last whole byte must be zero (canonical encoding).
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) { return Encode(bytes, kStandard, true); }

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // Strips at most two '='. A third one, or one in the middle, stays in the text and fails the
    // table lookup. Empty text passes through and decodes to no bytes.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    return DecodeUnpadded(text.substr(0, text.size() - padding), kStandardTable);
}

std::string Base64UrlEncode(std::span<const uint8_t> bytes) { return Encode(bytes, kUrl, false); }

// The table has no entry for '=', so padded text is refused here.
std::optional<std::vector<uint8_t>> Base64UrlDecode(std::string_view text) {
    return DecodeUnpadded(text, kUrlTable);
}

}  // namespace Platform::Crypto
