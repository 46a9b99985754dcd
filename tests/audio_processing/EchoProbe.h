#pragma once
// Test helpers for the echo-cancelling filter: a subclass that records which played frame each
// recorded frame was paired with, and frames tagged by a constant value.

#include <vector>

#include "audio_processing/EchoCancelFilter.h"
#include "audio_processing/SampleBytes.h"

namespace AudioProcessing::Testing {

class EchoProbe : public EchoCancelFilter {
public:
    EchoProbe(int latency, const AudioFormat& recorded, const AudioFormat& played, int filterLength = 100,
              std::unique_ptr<IAudioFilter> playedResampler = nullptr)
        : EchoCancelFilter(latency, filterLength, recorded, played, std::move(playedResampler)) {}

    struct Pair {
        int recorded, played;
    };
    std::vector<Pair> pairs;                 // first samples of each processed pair
    std::vector<std::vector<int16_t>> playedFrames;  // the whole played frames, in order

protected:
    // Output = recorded - played, so a processed frame can be told from a passed one.
    void PerformEchoCancellation(std::span<int16_t> recorded, std::span<const int16_t> played,
                                 std::span<int16_t> outFrame) override {
        pairs.push_back({recorded[0], played[0]});
        playedFrames.emplace_back(played.begin(), played.end());
        for (size_t i = 0; i < outFrame.size(); ++i) outFrame[i] = static_cast<int16_t>(recorded[i] - played[i]);
    }
};

inline std::vector<int16_t> TaggedFrame(int samples, int tag) { return std::vector<int16_t>(static_cast<size_t>(samples), static_cast<int16_t>(tag)); }

inline std::vector<uint8_t> Bytes(const std::vector<int16_t>& s) {
    auto b = AsBytes(s);
    return {b.begin(), b.end()};
}

}  // namespace AudioProcessing::Testing
