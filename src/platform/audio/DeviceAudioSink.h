#pragma once
// The engine mixer's sink that plays through a sound device: the blocks the mixer writes once a
// frame (at the device's rate and channel count) queue here, and a stream of the device's output
// mixer takes them on the audio thread, beside the voice chat's streams. The queue is kept short:
// after running dry it waits for a little sound before it plays again (the frames come in bursts),
// and what lies beyond the latency is dropped, so game sounds stay on time with the screen.

#include <deque>
#include <memory>
#include <mutex>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/audio/AudioSink.h"

namespace Platform::Audio {

class DeviceAudioSink final : public IAudioSink {
public:
    explicit DeviceAudioSink(std::shared_ptr<AudioDevice> device, int latencyMs = 120);
    ~DeviceAudioSink() override;

    void VoiceStarted(const AudioVoice&, double) override {}
    void VoiceChanged(const AudioVoice&, double) override {}
    void VoiceStopped(const AudioVoice&, double, bool) override {}
    void Write(const float* samples, size_t frames) override;
    int SampleRate() const override { return rate_; }
    int Channels() const override { return channels_; }

    // Frames queued and not yet played.
    size_t QueuedFrames() const;

private:
    void Read(float* out, int frames, int channels);

    std::shared_ptr<AudioDevice> device_;
    std::shared_ptr<OutputStream> stream_;
    int rate_, channels_;
    size_t maxSamples_, startSamples_;
    mutable std::mutex mutex_;
    std::deque<float> queue_;
    bool primed_ = false;
};

}  // namespace Platform::Audio
