#pragma once
// EchoCancelFilter: the framing and alignment of an echo canceller, over two streams. Microphone
// audio goes in through Write and comes out through Read, one frame at a time; every block sent to
// the loudspeaker is handed to RegisterFramePlayed. Played audio is turned into frames of the
// recorded format and queued; once QueueSize frames (the playback-to-capture latency) are queued
// the filter cancels: each recorded frame is paired with the oldest queued played frame and given
// to PerformEchoCancellation, which a subclass fills in. A recorded frame that finds the queue
// empty passes through unchanged and the filter fills again before it cancels again.
//
// The loudspeaker side and the microphone side may run on two threads. The played queue is a ring
// of preallocated frames guarded by one lock: RegisterFramePlayed holds it throughout, Read only to
// test the state and copy out a played frame, and processes after releasing it. Write and Read
// belong to one thread (or a caller that serialises them). Nothing on either path allocates.

#include <memory>
#include <mutex>
#include <vector>

#include "audio_processing/AudioFormat.h"
#include "audio_processing/IAudioTwoWayFilter.h"

namespace AudioProcessing {

class EchoCancelFilter : public IAudioTwoWayFilter {
public:
    // A single played block can add at most this many frames beyond the queue's limit (the
    // default resampler's whole buffer); past it the oldest queued frames are dropped.
    static constexpr int MaxFramesPerRegistration = 100;
    // The longest latency a queue is preallocated for.
    static constexpr int MaxSystemLatencyMs = 10000;

    ~EchoCancelFilter() override;

    // Loudspeaker bytes in the played format, any length.
    void RegisterFramePlayed(std::span<const uint8_t> speakerSample) final;
    // Microphone bytes in the recorded format, any length.
    void Write(std::span<const uint8_t> recordedData) override;
    // The next output frame (SamplesPerFrame samples) into `outBuffer`; false when no whole recorded
    // frame is buffered or `outBuffer` is too short, and then the played queue is untouched.
    bool Read(std::span<uint8_t> outBuffer, bool& moreFrames) override;

    const std::string& InstanceName() const final { return instanceName_; }
    void SetInstanceName(std::string name) final { instanceName_ = std::move(name); }

    int SystemLatency() const { return systemLatency_; }
    int FilterLength() const { return filterLength_; }  // in samples
    int SamplesPerFrame() const { return samplesPerFrame_; }
    int SamplesPerSecond() const { return samplesPerSecond_; }
    int QueueSize() const { return queueSize_; }
    int MaxQueueSize() const { return maxQueueSize_; }
    const AudioFormat& RecordedAudioFormat() const { return recordedAudioFormat_; }
    const AudioFormat& PlayedAudioFormat() const { return playedAudioFormat_; }
    const IAudioFilter& PlayedResampler() const { return *playedResampler_; }
    const IAudioFilter& RecordedResampler() const { return *recordedResampler_; }

    // Diagnostics: played frames queued now, and whether the filter is cancelling.
    int QueuedFrames() const;
    bool IsCancelling() const;

protected:
    // `systemLatency` in ms, `filterLength` in ms. Without a played resampler, played audio is
    // resampled to the recorded format; without a recorded one, recorded bytes are only re-cut into
    // frames. Throws std::invalid_argument for a latency beyond MaxSystemLatencyMs, or when the
    // default resampler refuses the formats.
    EchoCancelFilter(int systemLatency, int filterLength, const AudioFormat& recordedAudioFormat,
                     const AudioFormat& playedAudioFormat, std::unique_ptr<IAudioFilter> playedResampler = nullptr,
                     std::unique_ptr<IAudioFilter> recordedResampler = nullptr);

    // Processes one aligned pair into `outFrame`; all three hold SamplesPerFrame samples. Called on
    // the microphone side without the lock.
    virtual void PerformEchoCancellation(std::span<int16_t> recorded, std::span<const int16_t> played,
                                         std::span<int16_t> outFrame) = 0;

private:
    int16_t* Slot(int index) { return ring_.data() + static_cast<size_t>(index) * static_cast<size_t>(samplesPerFrame_); }
    void DropOldest();

    mutable std::mutex queueLock_;
    int head_ = 0;       // slot of the oldest queued frame
    int count_ = 0;      // queued frames
    int capacity_;       // frames the ring holds; it has one spare slot to read into
    std::vector<int16_t> ring_;
    bool queueTargetReached_ = false;

    std::unique_ptr<IAudioFilter> playedResampler_;
    std::unique_ptr<IAudioFilter> recordedResampler_;
    std::vector<int16_t> recorded_;
    std::vector<int16_t> played_;
    std::vector<int16_t> output_;

    AudioFormat recordedAudioFormat_;
    AudioFormat playedAudioFormat_;
    int systemLatency_;
    int filterLength_;
    int samplesPerFrame_;
    int samplesPerSecond_;
    int queueSize_;
    int maxQueueSize_;
    std::string instanceName_;
};

}  // namespace AudioProcessing
