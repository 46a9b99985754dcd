/*
 * Turns each written block into output samples at once and queues them for Read. Write derives the
 * output length, lets GetCorrectedLength adjust it, and ScaleSampleOntoBuffer makes room and maps
 * the samples. Read then takes whole frames from the same buffer, and a read that finds less than
 * a frame is counted by the logger. Both sides share the two positions, with the unread bytes
 * lying between them.
 */
#include "audio_processing/ResampleFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "audio_processing/SampleBytes.h"

// The mapping must round exactly as written; relaxed floating point would move samples.
#if defined(__FAST_MATH__)
#error "audio_processing must not be built with -ffast-math"
#endif

namespace AudioProcessing {

ResampleFilter::ResampleFilter(const AudioFormat& input, const AudioFormat& output, const Platform::IClock* clock)
    : logger_(clock),
      inputBytesPerSample_(input.BytesPerSample()),
      inputSamplesPerSecond_(input.SamplesPerSecond()),
      inputChannels_(input.Channels()),
      outputBytesPerSample_(output.BytesPerSample()),
      outputSamplesPerSecond_(output.SamplesPerSecond()),
      outputChannels_(output.Channels()),
      outputBytesPerFrame_(output.BytesPerFrame()),
      outputMillisecondsPerFrame_(output.MillisecondsPerFrame()) {
    if (input.BitsPerSample() != 16 || output.BitsPerSample() != 16)
        throw std::invalid_argument("ResampleFilter: only 16-bit samples can be mapped (got " +
                                    std::to_string(input.BitsPerSample()) + " and " +
                                    std::to_string(output.BitsPerSample()) + " bits)");
    // Multiplied in 64 bits, because positions and capacity are handled as int later on.
    const int64_t capacity = int64_t{outputBytesPerFrame_} * BufferFrames;
    if (capacity > std::numeric_limits<int>::max())
        throw std::invalid_argument("ResampleFilter: a buffer of 100 output frames exceeds 32 bits");
    scaledBuffer_.resize(static_cast<size_t>(capacity));
    const int32_t in = input.Channels() * input.SamplesPerSecond();
    const int32_t out = output.SamplesPerSecond() * output.Channels();
    // Input values per second over output values per second: 16000 mono to 8000 mono gives 2, the
    // reverse gives 0.5.
    scalingFactor_ = static_cast<double>(in) / static_cast<double>(out);
}

void ResampleFilter::SetInstanceName(std::string name) {
    // The logger gets its copy first, since the move below leaves `name` without a dependable
    // value.
    logger_.SetInstanceName(name);
    instanceName_ = std::move(name);
}

// Divides the sample count by the scaling factor and drops the fraction, so the result is a whole
// number of samples. With 2 bytes per sample and a factor of 2, 202 bytes are 101 samples, which
// become 50 samples or 100 bytes.
int ResampleFilter::GetScaledLength(int sampleLength) const {
    const int b = outputBytesPerSample_;
    const float q = static_cast<float>(sampleLength) / static_cast<float>(b);
    const double scaled = static_cast<double>(q) / scalingFactor_;
    // No block in memory maps beyond 32 bits, but a double out of range must not reach the cast.
    const double limit = static_cast<double>(std::numeric_limits<int>::max() / b);
    const int n = scaled >= limit ? static_cast<int>(limit) : static_cast<int>(scaled);
    return n * b;
}

void ResampleFilter::Write(std::span<const uint8_t> sampleData) {
    // Clears the lowest bit to get an even size, and caps it at the largest even int so the casts
    // below cannot overflow.
    const size_t whole = std::min(sampleData.size() & ~size_t{1}, static_cast<size_t>(std::numeric_limits<int>::max() - 1));
    const auto block = sampleData.first(whole);
    const int scaled = GetScaledLength(static_cast<int>(block.size()));
    const int corrected = GetCorrectedLength(scaled);
    ScaleSampleOntoBuffer(block, corrected);
}

void ResampleFilter::ScaleSampleOntoBuffer(std::span<const uint8_t> originalData, int scaledLength) {
    const int capacity = Capacity();
    const int b = outputBytesPerSample_;
    const int length = static_cast<int>(originalData.size() & ~size_t{1});
    // Whole output samples only, so the mapping never writes past the space it made.
    int s = scaledLength > 0 ? scaledLength - scaledLength % b : scaledLength;

    // Without enough room at the end, the unread bytes slide to the front if the block then fits.
    // Otherwise they are discarded and the block starts at 0, cut to the whole samples the buffer
    // can hold.
    if (capacity - writePosition_ < s) {
        const int unread = writePosition_ - readPosition_;
        writePosition_ = unread;
        if (unread > capacity - s) {
            writePosition_ = 0;
            s = std::min(s, capacity - capacity % b);
        } else {
            std::memmove(scaledBuffer_.data(), scaledBuffer_.data() + readPosition_, static_cast<size_t>(unread));
        }
        readPosition_ = 0;
    }

    uint8_t* out = scaledBuffer_.data();
    // Equal lengths need no mapping, so the bytes go through unchanged.
    if (s == length) {
        if (s > 0) std::memcpy(out + writePosition_, originalData.data(), static_cast<size_t>(s));
        writePosition_ += s;
        return;
    }
    if (s < 1 || length < b) return;

    const uint8_t* in = originalData.data();
    // Taken from the actual lengths and not from scalingFactor_, so a corrected length still
    // spreads over the whole block.
    const float ratio = static_cast<float>(length) / static_cast<float>(s);
    const int lastSample = length - b;
    // No source offset is -1, so the first output sample is a plain copy.
    int last = -1;
    int w = writePosition_;
    // Doubling the samples 0, 30, 60, 90 gives a ratio of 0.5 and visits each source twice. The
    // first pair becomes 0, 15; the middle pairs become 20, 40 and 50, 70; the last pair becomes
    // 90, 75.
    for (int i = 0; i < s; i += b) {
        const float position = ratio * (static_cast<float>(i) / static_cast<float>(b));
        int src = b * static_cast<int>(std::trunc(position));
        src = std::min(src, lastSample);  // rounding can never carry the mapping past the block
        if (src != last) {
            out[w] = in[src];
            out[w + 1] = in[src + 1];
            last = src;
        } else if (last == 0) {
            // A one-sample block has no neighbour: the sample itself fills the gap.
            const int a = SampleAt(in, 0);
            const int next = length >= 2 * b ? SampleAt(in, 2) : a;
            PutSample(out, static_cast<size_t>(w), (a + next) / 2);
        } else if (last >= length - 2) {
            PutSample(out, static_cast<size_t>(w), (SampleAt(in, static_cast<size_t>(last - 2)) + SampleAt(in, static_cast<size_t>(last))) / 2);
        } else {
            const int before = SampleAt(in, static_cast<size_t>(last - 2));
            const int after = SampleAt(in, static_cast<size_t>(last + 2));
            const int d = (before - after) / 3;
            // Replaces the copy written one step earlier. A repeated source implies such a step in
            // this same call, so w - b stays inside this block's output.
            PutSample(out, static_cast<size_t>(w - b), before - d);
            PutSample(out, static_cast<size_t>(w), after + d);
        }
        w += b;
    }
    writePosition_ = w;
}

bool ResampleFilter::Read(std::span<uint8_t> outBuffer, bool& moreFrames) {
    // Counted as too fast before the size of outBuffer is looked at; a buffer that is too small is
    // refused without being counted.
    if (UnreadBytes() < outputBytesPerFrame_) {
        logger_.LogReadingTooFast(UnreadBytes());
        moreFrames = false;
        return false;
    }
    if (outBuffer.size() < static_cast<size_t>(outputBytesPerFrame_)) {
        moreFrames = false;
        return false;
    }
    std::lock_guard<std::mutex> hold(readLock_);
    std::memcpy(outBuffer.data(), scaledBuffer_.data() + readPosition_, static_cast<size_t>(outputBytesPerFrame_));
    readPosition_ += outputBytesPerFrame_;
    moreFrames = UnreadBytes() >= outputBytesPerFrame_;
    // Once everything is read, both positions return to 0 and the full capacity is free again.
    if (readPosition_ == writePosition_) readPosition_ = writePosition_ = 0;
    return true;
}

}  // namespace AudioProcessing
