#pragma once
// WebRtcFilter: the echo-cancelling filter over the webrtc-audio-processing front end. Each aligned
// pair runs a fixed chain on the recorded frame: high-pass filter, gain-control analysis (far end
// added first, virtual microphone at level 127), echo cancellation against the played frame with a
// known delay of 0, noise suppression (mildest level), gain control (adaptive digital, levels 0 to
// 255, target 3 dBFS, compression 9 dB, limiter on). The switches leave out echo cancelling, noise
// suppression and gain control; the high-pass filter always runs.
//
// The front end works on 10 ms blocks, so the chain runs once per 10 ms block of the frame, in the
// order above. Its echo canceller has two filter lengths: FilterLength up to 48 ms uses the
// standard one, longer asks for the extended (128 ms) one. Recorded formats must be at a rate the
// front end takes (8, 16, 32 or 48 kHz) with frames of whole 10 ms blocks; construction throws
// std::invalid_argument otherwise. The library's adaptive state lasts the filter's whole life.

#include <memory>

#include "audio_processing/EchoCancelFilter.h"

namespace webrtc {
class AudioProcessing;
class AudioFrame;
}  // namespace webrtc

namespace AudioProcessing {

class WebRtcFilter final : public EchoCancelFilter {
public:
    // The capture level the gain control starts from and feeds its virtual microphone.
    static constexpr int VirtualMicLevel = 127;
    // The longest filter, in ms, that the standard echo-canceller filter covers.
    static constexpr int StandardFilterMs = 48;

    WebRtcFilter(int expectedAudioLatency, int filterLength, const AudioFormat& recordedAudioFormat,
                 const AudioFormat& playedAudioFormat, bool enableAec, bool enableDenoise, bool enableAgc,
                 std::unique_ptr<IAudioFilter> playedResampler = nullptr,
                 std::unique_ptr<IAudioFilter> recordedResampler = nullptr);
    ~WebRtcFilter() override;

    bool AecEnabled() const { return enableAec_; }
    bool DenoiseEnabled() const { return enableDenoise_; }
    bool AgcEnabled() const { return enableAgc_; }
    bool UsesExtendedFilter() const { return extendedFilter_; }
    // The level the gain control carried out of the last frame.
    int CaptureLevel() const { return captureLevels0_; }

protected:
    void PerformEchoCancellation(std::span<int16_t> recorded, std::span<const int16_t> played,
                                 std::span<int16_t> outFrame) override;

private:
    struct Deleter {
        void operator()(webrtc::AudioProcessing* apm) const;
    };

    std::unique_ptr<webrtc::AudioProcessing, Deleter> apm_;
    std::unique_ptr<webrtc::AudioFrame> capture_;
    std::unique_ptr<webrtc::AudioFrame> reverse_;
    bool enableAec_;
    bool enableDenoise_;
    bool enableAgc_;
    bool extendedFilter_;
    int captureLevels0_ = VirtualMicLevel;
    int blockSamples_;  // samples in one 10 ms block, all channels counted
};

}  // namespace AudioProcessing
