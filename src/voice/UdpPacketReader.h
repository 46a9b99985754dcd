#pragma once
// Reads a plain voice packet front to back: single bytes, runs of bytes and the packet's
// varints. Every read checks the length first; a read that would run past the end yields
// nothing and leaves the position where it was, so a truncated packet is simply dropped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace Voice {

class UdpPacketReader {
public:
    explicit UdpPacketReader(std::span<const uint8_t> data) : data_(data) {}

    std::optional<uint8_t> ReadByte();
    std::optional<std::span<const uint8_t>> ReadBytes(size_t count);
    // The voice packet varint (the forms are described at Var64::writeVarint64_alternative).
    std::optional<int64_t> ReadVarInt64();
    size_t GetRemainingBytes() const { return data_.size() - position_; }

private:
    std::optional<uint64_t> ReadBigEndian(size_t at, size_t count) const;

    std::span<const uint8_t> data_;
    size_t position_ = 0;
};

}  // namespace Voice
