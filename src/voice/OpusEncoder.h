#pragma once
// One libopus encoder for the microphone: VOIP application, everything else at libopus's
// defaults. Encode turns one block of float samples (a permitted frame size: 2.5 to 60 ms) into
// one Opus frame of at most MaxPacketSize bytes, written into a buffer the encoder reuses, so
// the result is valid until the next Encode. Used by the encoder thread only.

#include <cstdint>
#include <span>
#include <vector>

struct OpusEncoder;

namespace Voice {

class OpusEncoder {
public:
    static constexpr int MaxPacketSize = 1020;

    // Throws std::out_of_range for a rate libopus does not take ("srcSamplingRate") or a channel
    // count other than 1 or 2 ("srcChannelCount"), std::runtime_error when libopus fails.
    OpusEncoder(int srcSamplingRate, int srcChannelCount);
    ~OpusEncoder();
    OpusEncoder(const OpusEncoder&) = delete;
    OpusEncoder& operator=(const OpusEncoder&) = delete;

    // The frame sizes libopus takes, in samples per channel at this rate (2.5, 5, 10, 20, 40, 60 ms).
    const std::vector<int>& PermittedFrameSizes() const { return permittedFrameSizes_; }
    // One Opus frame; empty (logged) when libopus fails or gives a frame of one byte or less.
    std::span<const uint8_t> Encode(std::span<const float> pcm);
    void ResetState();

private:
    ::OpusEncoder* _encoder = nullptr;
    int _sampleRate;
    int _channels;
    std::vector<int> permittedFrameSizes_;
    std::vector<uint8_t> _encodedPacket;
};

}  // namespace Voice
