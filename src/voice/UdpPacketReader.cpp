/*
 * Walks a borrowed packet with one position that moves only when a read succeeds. Spans handed out
 * point into the packet and live no longer than it does.
 */
#include "voice/UdpPacketReader.h"

namespace Voice {

std::optional<uint8_t> UdpPacketReader::ReadByte() {
    if (GetRemainingBytes() < 1) return std::nullopt;
    return data_[position_++];
}

std::optional<std::span<const uint8_t>> UdpPacketReader::ReadBytes(size_t count) {
    if (GetRemainingBytes() < count) return std::nullopt;
    auto bytes = data_.subspan(position_, count);
    position_ += count;
    return bytes;
}

std::optional<uint64_t> UdpPacketReader::ReadBigEndian(size_t at, size_t count) const {
    // Checking the start first keeps the subtraction from wrapping.
    if (at > data_.size() || data_.size() - at < count) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value = (value << 8) | data_[at + i];
    return value;
}

std::optional<int64_t> UdpPacketReader::ReadVarInt64() {
    size_t at = position_;
    // A run of 0xF8..0xFB prefixes each complements what follows. Counted in a loop, not by
    // recursion, so a packet full of prefixes cannot exhaust the stack.
    bool complement = false;
    // The byte F8 followed by 05 reads as ~5, which is -6; two prefixes cancel out.
    while (at < data_.size() && (data_[at] & 0xFC) == 0xF8) {
        complement = !complement;
        ++at;
    }
    if (at >= data_.size()) return std::nullopt;
    uint8_t first = data_[at++];
    uint64_t value = 0;
    size_t more = 0;
    // The leading bits tell how many bytes follow, and the remaining bits are the highest of the
    // value: 81 02 gives (1 << 8) | 2 = 258.
    if ((first & 0x80) == 0x00) {
        value = first & 0x7F;
    } else if ((first & 0xC0) == 0x80) {
        value = first & 0x3F;
        more = 1;
    } else if ((first & 0xE0) == 0xC0) {
        value = first & 0x1F;
        more = 2;
    } else if ((first & 0xF0) == 0xE0) {
        value = first & 0x0F;
        more = 3;
    } else if ((first & 0xFC) == 0xF0) {
        more = 4;
    } else if ((first & 0xFC) == 0xF4) {
        more = 8;
    } else {  // 0xFC..0xFF: -1 to -4
        // For 0xFE the low bits are 2, and ~2 is -3.
        value = ~static_cast<uint64_t>(first & 0x03);
    }
    if (more > 0) {
        auto rest = ReadBigEndian(at, more);
        if (!rest) return std::nullopt;
        // Shifting a 64-bit value by 64 is undefined, so the eight-byte form starts from 0
        // instead.
        value = (more == 8 ? 0 : value << (8 * more)) | *rest;
        at += more;
    }
    if (complement) value = ~value;
    position_ = at;
    return static_cast<int64_t>(value);
}

}  // namespace Voice
