#pragma once
// One libopus decoder for one remote speaker, at the output's rate and channel count. Decode
// turns one Opus frame, or a lost frame (no data: libopus conceals it), into interleaved float
// samples. Used by the audio thread only.

#include <cstdint>
#include <span>

struct OpusDecoder;

namespace Voice {

class OpusDecoder {
public:
    // Throws std::out_of_range for a rate libopus does not take ("outputSampleRate") or a channel
    // count other than 1 or 2 ("outputChannelCount"), std::runtime_error when libopus fails.
    OpusDecoder(int outputSampleRate, int outputChannelCount);
    ~OpusDecoder();
    OpusDecoder(const OpusDecoder&) = delete;
    OpusDecoder& operator=(const OpusDecoder&) = delete;

    bool EnableForwardErrorCorrection = false;

    // Decodes `encodedData` into `outputPcm`; an empty frame is a lost one, concealed as
    // `lostFrameSize` samples per channel. The number of floats written, negative (logged) on a
    // libopus error.
    int Decode(std::span<const uint8_t> encodedData, std::span<float> outputPcm, int lostFrameSize = 0);
    void ResetState();
    // The channel count a packet announces (negative for a packet that is none).
    static int GetChannels(std::span<const uint8_t> encodedData);
    int OutputSampleRate() const { return _outputSampleRate; }
    int OutputChannelCount() const { return _outputChannelCount; }

private:
    ::OpusDecoder* _decoder = nullptr;
    int _outputSampleRate;
    int _outputChannelCount;
};

}  // namespace Voice
