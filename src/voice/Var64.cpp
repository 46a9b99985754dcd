/*
 * Encodes integers into freshly built byte vectors in two unrelated formats. The prefix format
 * splits off the negative forms first and leaves the rest to a helper that picks a length by
 * range, while the seven-bit format is a plain loop with a matching size counter.
 */
#include "voice/Var64.h"

namespace Voice {

namespace {

// Writes the low `bytes` bytes, highest first: 0x1234 with 2 gives 12 34. Higher bits are cut off,
// which the callers rely on after putting them in the prefix byte.
void PutBigEndian(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void WriteNonNegative(std::vector<uint8_t>& out, uint64_t v) {
    if (v < 0x80) {
        out.push_back(static_cast<uint8_t>(v));
    } else if (v < 0x4000) {
        // 300 is 0x12C, so the first byte is 0x80 | 0x01 = 0x81 and the second 0x2C.
        out.push_back(static_cast<uint8_t>(0x80 | (v >> 8)));
        PutBigEndian(out, v, 1);
    } else if (v < 0x200000) {
        out.push_back(static_cast<uint8_t>(0xC0 | (v >> 16)));
        PutBigEndian(out, v, 2);
    } else if (v < 0x10000000) {
        out.push_back(static_cast<uint8_t>(0xE0 | (v >> 24)));
        PutBigEndian(out, v, 3);
    } else if (v < 0x100000000ull) {
        out.push_back(0xF0);
        PutBigEndian(out, v, 4);
    } else {
        out.push_back(0xF4);
        PutBigEndian(out, v, 8);
    }
}

}  // namespace

std::vector<uint8_t> Var64::writeVarint64_alternative(int64_t value) {
    std::vector<uint8_t> out;
    // Negative numbers down to -2^32 are written as the complement of a small non-negative one;
    // anything lower goes out whole as its 64-bit two's complement.
    if (value < 0 && ~static_cast<uint64_t>(value) < 0x100000000ull) {
        uint64_t complement = ~static_cast<uint64_t>(value);
        if (complement <= 3) {
            // -1 has complement 0 and becomes the single byte 0xFC; -4 has complement 3 and
            // becomes 0xFF. -5 is the first to need the longer form, F8 04.
            out.push_back(static_cast<uint8_t>(0xFC | complement));
            return out;
        }
        out.push_back(0xF8);
        WriteNonNegative(out, complement);
        return out;
    }
    // A negative number that gets here is at least 2^32 once unsigned, so it takes the 0xF4 form
    // with eight bytes.
    WriteNonNegative(out, static_cast<uint64_t>(value));
    return out;
}

std::vector<uint8_t> Var64::writeVarint64(int64_t value) {
    std::vector<uint8_t> out;
    // Unsigned, so that the shift brings in zeros and the loop ends for negative numbers too; -1
    // takes ten bytes. 300 gives AC 02.
    auto v = static_cast<uint64_t>(value);
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Mirrors the loop of writeVarint64 and must change with it: 127 needs 1 byte, 128 needs 2, and
// zero still needs 1.
int Var64::calculateVarint64(uint64_t value) {
    int bytes = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++bytes;
    }
    return bytes;
}

}  // namespace Voice
