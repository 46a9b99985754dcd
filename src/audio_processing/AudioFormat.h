#pragma once
// AudioFormat: how a stream of 16-bit PCM audio is cut into frames. An immutable value: the four
// construction inputs and the sizes derived from them in 32-bit integer arithmetic. Frame sizes
// come from the whole number of frames per second, so 30 ms frames at 16 kHz hold 484 samples.
// Byte sizes always count two bytes a sample; BitsPerSample is only carried.
//
// A format that cannot frame audio (a frame length outside 1..1000 ms, a non-positive rate,
// channel count or sample size, a frame of no samples, sizes beyond 32 bits) is refused: the
// constructor throws std::invalid_argument with a message, and no format is made.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace AudioProcessing {

class AudioFormat {
public:
    AudioFormat(int32_t samplesPerSecond, int32_t millisecondsPerFrame, int32_t channels, int32_t bitsPerSample);

    // The shared default: 16 kHz, 20 ms frames, mono, 16 bits. Made on first use.
    static const AudioFormat& Default();

    int32_t SamplesPerSecond() const { return samplesPerSecond_; }
    int32_t MillisecondsPerFrame() const { return millisecondsPerFrame_; }
    int32_t SamplesPerFrame() const { return samplesPerFrame_; }  // all channels counted
    int32_t SamplesPer10Ms() const { return samplesPer10Ms_; }    // all channels counted
    int32_t BytesPerFrame() const { return bytesPerFrame_; }
    int32_t FramesPerSecond() const { return framesPerSecond_; }
    int32_t MaxQueuedAudioFrames() const { return maxQueuedAudioFrames_; }
    int32_t BitsPerSample() const { return bitsPerSample_; }
    int32_t Channels() const { return channels_; }
    int32_t BytesPerSample() const { return bytesPerSample_; }

    // Value equality over every field but SamplesPer10Ms. A pointer that is absent never equals.
    bool Equals(const AudioFormat& other) const;
    bool Equals(const AudioFormat* other) const { return other != nullptr && (other == this || Equals(*other)); }
    friend bool operator==(const AudioFormat& a, const AudioFormat& b) { return a.Equals(b); }

    // Combines the compared fields: h = h * 397 ^ field, wrapping in 32 bits.
    int32_t GetHashCode() const;

private:
    struct Fields {};
    AudioFormat(Fields, int32_t samplesPerSecond, int32_t millisecondsPerFrame, int32_t samplesPerFrame,
                int32_t samplesPer10Ms, int32_t bytesPerFrame, int32_t framesPerSecond, int32_t maxQueuedAudioFrames,
                int32_t bitsPerSample, int32_t channels, int32_t bytesPerSample);

    int32_t samplesPerSecond_;
    int32_t millisecondsPerFrame_;
    int32_t samplesPerFrame_;
    int32_t samplesPer10Ms_;
    int32_t bytesPerFrame_;
    int32_t framesPerSecond_;
    int32_t maxQueuedAudioFrames_;
    int32_t bitsPerSample_;
    int32_t channels_;
    int32_t bytesPerSample_;
};

}  // namespace AudioProcessing

template <>
struct std::hash<AudioProcessing::AudioFormat> {
    size_t operator()(const AudioProcessing::AudioFormat& f) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(f.GetHashCode()));
    }
};
