/*
 * Pairs microphone frames with queued loudspeaker frames and passes each pair to the subclass.
 * RegisterFramePlayed fills the ring at its tail and Read takes from its head, both under
 * queueLock_. The flag queueTargetReached_ links them: registration sets it once enough frames
 * wait, and Read clears it when it finds none.
 */
#include "audio_processing/EchoCancelFilter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "audio_processing/NullAudioFilter.h"
#include "audio_processing/ResampleFilter.h"
#include "audio_processing/SampleBytes.h"

namespace AudioProcessing {

EchoCancelFilter::EchoCancelFilter(int systemLatency, int filterLength, const AudioFormat& recordedAudioFormat,
                                   const AudioFormat& playedAudioFormat, std::unique_ptr<IAudioFilter> playedResampler,
                                   std::unique_ptr<IAudioFilter> recordedResampler)
    : recordedAudioFormat_(recordedAudioFormat), playedAudioFormat_(playedAudioFormat) {
    if (systemLatency > MaxSystemLatencyMs)
        throw std::invalid_argument("EchoCancelFilter: system latency " + std::to_string(systemLatency) +
                                    " ms exceeds " + std::to_string(MaxSystemLatencyMs) + " ms");
    playedResampler_ = playedResampler ? std::move(playedResampler)
                                       : std::make_unique<ResampleFilter>(playedAudioFormat, recordedAudioFormat);
    if (recordedResampler) {
        recordedResampler_ = std::move(recordedResampler);
    } else {
        auto cutter = std::make_unique<NullAudioFilter>(recordedAudioFormat.SamplesPerFrame() * 2);
        cutter->SetInstanceName("EchoCanceller_recorded");
        recordedResampler_ = std::move(cutter);
    }
    systemLatency_ = systemLatency;
    // Milliseconds to samples: 100 ms at 16000 samples a second is 100 * 16 = 1600.
    filterLength_ = filterLength * (recordedAudioFormat.SamplesPerSecond() / 1000);
    samplesPerFrame_ = recordedAudioFormat.SamplesPerFrame();
    samplesPerSecond_ = recordedAudioFormat.SamplesPerSecond();
    recorded_.assign(static_cast<size_t>(samplesPerFrame_), 0);
    played_.assign(static_cast<size_t>(samplesPerFrame_), 0);
    output_.assign(static_cast<size_t>(samplesPerFrame_), 0);

    // At least one frame, even for a latency shorter than a frame. With 200 ms and 20 ms frames
    // the queue size is 10, the limit 11, the capacity 111 and the ring 112 slots.
    queueSize_ = std::max(systemLatency / recordedAudioFormat.MillisecondsPerFrame(), 1);
    maxQueueSize_ = queueSize_ + 1;
    capacity_ = maxQueueSize_ + MaxFramesPerRegistration;
    ring_.assign(static_cast<size_t>(capacity_ + 1) * static_cast<size_t>(samplesPerFrame_), 0);
}

EchoCancelFilter::~EchoCancelFilter() = default;

// The caller holds queueLock_ and has made sure that count_ is above zero.
void EchoCancelFilter::DropOldest() {
    head_ = (head_ + 1) % (capacity_ + 1);
    --count_;
}

void EchoCancelFilter::RegisterFramePlayed(std::span<const uint8_t> speakerSample) {
    std::lock_guard<std::mutex> hold(queueLock_);
    // Trim first: right after a registration the queue may hold the limit plus the frames just added.
    while (count_ > maxQueueSize_) DropOldest();
    playedResampler_->Write(speakerSample);
    bool more = true;
    while (more) {
        // With at most capacity_ frames queued, this slot holds none of them, so a failed read
        // leaves the queue intact.
        const int tail = (head_ + count_) % (capacity_ + 1);
        auto frame = std::span<int16_t>(Slot(tail), static_cast<size_t>(samplesPerFrame_));
        if (!playedResampler_->Read(AsWritableBytes(frame), more)) break;
        // Dropping the oldest moves head_ up and count_ down by one, so the frame just read at the
        // tail keeps its place.
        if (count_ == capacity_) DropOldest();
        ++count_;
        if (!queueTargetReached_ && count_ >= queueSize_) queueTargetReached_ = true;
    }
}

void EchoCancelFilter::Write(std::span<const uint8_t> recordedData) { recordedResampler_->Write(recordedData); }

bool EchoCancelFilter::Read(std::span<uint8_t> outBuffer, bool& moreFrames) {
    const size_t frameBytes = static_cast<size_t>(samplesPerFrame_) * 2;
    // The size test comes first, so a short buffer does not use up a recorded frame.
    if (outBuffer.size() < frameBytes || !recordedResampler_->Read(AsWritableBytes(recorded_), moreFrames)) {
        moreFrames = false;
        return false;
    }
    {
        std::unique_lock<std::mutex> hold(queueLock_);
        if (!queueTargetReached_ || count_ == 0) {
            queueTargetReached_ = false;
            std::memcpy(outBuffer.data(), recorded_.data(), frameBytes);
            return true;
        }
        // Copied out under the lock, because once the slot is released a registration on the other
        // thread may overwrite it during processing.
        std::memcpy(played_.data(), Slot(head_), frameBytes);
        DropOldest();
    }
    PerformEchoCancellation(recorded_, played_, output_);
    std::memcpy(outBuffer.data(), output_.data(), frameBytes);
    return true;
}

int EchoCancelFilter::QueuedFrames() const {
    std::lock_guard<std::mutex> hold(queueLock_);
    return count_;
}

bool EchoCancelFilter::IsCancelling() const {
    std::lock_guard<std::mutex> hold(queueLock_);
    // Stays true after the last queued frame is taken, until a later Read finds the queue empty.
    return queueTargetReached_;
}

}  // namespace AudioProcessing
