#pragma once
// Views of 16-bit sample arrays as the byte buffers that filters take and hand out. Audio in
// byte buffers is low byte first, which is the sample's own memory layout on the hosts we build for.

#include <bit>
#include <cstdint>
#include <span>

namespace AudioProcessing {

static_assert(std::endian::native == std::endian::little, "byte buffers hold samples low byte first");

inline std::span<const uint8_t> AsBytes(std::span<const int16_t> samples) {
    return {reinterpret_cast<const uint8_t*>(samples.data()), samples.size_bytes()};
}
inline std::span<uint8_t> AsWritableBytes(std::span<int16_t> samples) {
    return {reinterpret_cast<uint8_t*>(samples.data()), samples.size_bytes()};
}

// The signed sample stored low byte first at byte `at`.
inline int16_t SampleAt(const uint8_t* bytes, size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}
inline void PutSample(uint8_t* bytes, size_t at, int value) {
    const auto u = static_cast<uint16_t>(static_cast<int16_t>(value));
    bytes[at] = static_cast<uint8_t>(u & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>(u >> 8);
}

}  // namespace AudioProcessing
