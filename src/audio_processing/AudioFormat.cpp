/*
 * Derives the frame sizes of an audio format from its four inputs and compares and hashes the
 * result. The public constructor checks its inputs before any division, then derives each size
 * from earlier ones, so the order of its steps matters. A second constructor stores ready-made
 * fields unchecked and serves the shared default. Equality and hash read the same fields and must
 * change together.
 */
#include "audio_processing/AudioFormat.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace AudioProcessing {

namespace {

[[noreturn]] void Refuse(const std::string& why) { throw std::invalid_argument("AudioFormat: " + why); }

}  // namespace

AudioFormat::AudioFormat(int32_t samplesPerSecond, int32_t millisecondsPerFrame, int32_t channels, int32_t bitsPerSample) {
    // 1000 / ms must be at least one whole frame a second, and every later step must stay in 32 bits.
    if (millisecondsPerFrame <= 0 || millisecondsPerFrame > 1000)
        Refuse("frame length " + std::to_string(millisecondsPerFrame) + " ms is outside 1..1000 ms");
    if (samplesPerSecond <= 0) Refuse("sampling rate " + std::to_string(samplesPerSecond) + " is not positive");
    if (channels <= 0) Refuse("channel count " + std::to_string(channels) + " is not positive");
    if (bitsPerSample <= 0) Refuse("sample size " + std::to_string(bitsPerSample) + " bits is not positive");
    // Widened to 64 bits before multiplying, so that an oversized product can be detected here;
    // the narrowing casts below rely on this check.
    const int64_t perSecond = int64_t{samplesPerSecond} * channels;
    if (perSecond > std::numeric_limits<int32_t>::max())
        Refuse("rate times channels (" + std::to_string(perSecond) + ") exceeds 32 bits");

    bitsPerSample_ = bitsPerSample;
    channels_ = channels;
    samplesPerSecond_ = samplesPerSecond;
    millisecondsPerFrame_ = millisecondsPerFrame;
    // Truncates, and the frame size follows from the truncated count: 30 ms gives 33 frames a
    // second, and 16000 / 33 gives 484 samples, not 480.
    framesPerSecond_ = 1000 / millisecondsPerFrame;
    samplesPerFrame_ = static_cast<int32_t>(perSecond) / framesPerSecond_;
    bytesPerSample_ = bitsPerSample / 8;
    samplesPer10Ms_ = static_cast<int32_t>(perSecond) / 100;
    // Reached when the rate is below the frame count: 40 samples a second in 20 ms frames is 40 /
    // 50 = 0.
    if (samplesPerFrame_ == 0) Refuse("a frame of " + std::to_string(millisecondsPerFrame) + " ms holds no sample");
    // Half the 32-bit maximum is the limit because the next step doubles the value.
    if (samplesPerFrame_ > std::numeric_limits<int32_t>::max() / 2) Refuse("frame size exceeds 32 bits");
    bytesPerFrame_ = samplesPerFrame_ * 2;
    maxQueuedAudioFrames_ = framesPerSecond_;
}

AudioFormat::AudioFormat(Fields, int32_t samplesPerSecond, int32_t millisecondsPerFrame, int32_t samplesPerFrame,
                         int32_t samplesPer10Ms, int32_t bytesPerFrame, int32_t framesPerSecond,
                         int32_t maxQueuedAudioFrames, int32_t bitsPerSample, int32_t channels, int32_t bytesPerSample)
    : samplesPerSecond_(samplesPerSecond),
      millisecondsPerFrame_(millisecondsPerFrame),
      samplesPerFrame_(samplesPerFrame),
      samplesPer10Ms_(samplesPer10Ms),
      bytesPerFrame_(bytesPerFrame),
      framesPerSecond_(framesPerSecond),
      maxQueuedAudioFrames_(maxQueuedAudioFrames),
      bitsPerSample_(bitsPerSample),
      channels_(channels),
      bytesPerSample_(bytesPerSample) {}

const AudioFormat& AudioFormat::Default() {
    // These literals bypass the checks, so they must match what the public constructor would
    // derive: 1000 / 20 = 50 frames, 16000 / 50 = 320 samples, 320 * 2 = 640 bytes, 16000 / 100 =
    // 160 samples per 10 ms.
    static const AudioFormat format(Fields{}, 16000, 20, 320, 160, 640, 50, 50, 16, 1, 2);
    return format;
}

bool AudioFormat::Equals(const AudioFormat& other) const {
    return samplesPerSecond_ == other.samplesPerSecond_ && millisecondsPerFrame_ == other.millisecondsPerFrame_ &&
           samplesPerFrame_ == other.samplesPerFrame_ && bytesPerFrame_ == other.bytesPerFrame_ &&
           framesPerSecond_ == other.framesPerSecond_ && maxQueuedAudioFrames_ == other.maxQueuedAudioFrames_ &&
           bitsPerSample_ == other.bitsPerSample_ && channels_ == other.channels_ &&
           bytesPerSample_ == other.bytesPerSample_;
}

int32_t AudioFormat::GetHashCode() const {
    // Unsigned arithmetic makes the wrap-around well defined; signed overflow would not be.
    uint32_t h = static_cast<uint32_t>(samplesPerSecond_);
    for (int32_t field : {millisecondsPerFrame_, samplesPerFrame_, bytesPerFrame_, framesPerSecond_,
                          maxQueuedAudioFrames_, bitsPerSample_, channels_, bytesPerSample_})
        h = (h * 397u) ^ static_cast<uint32_t>(field);
    return static_cast<int32_t>(h);
}

}  // namespace AudioProcessing
