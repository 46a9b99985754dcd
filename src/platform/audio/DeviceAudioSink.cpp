/*
 * Carries interleaved samples from the engine mixer to the audio thread through a bounded queue.
 * Write appends and trims the oldest sound, while Read, called by the stream registered in the
 * constructor, removes what it plays. The mutex guards the queue and primed_.
 */
#include "platform/audio/DeviceAudioSink.h"

#include <algorithm>

namespace Platform::Audio {

DeviceAudioSink::DeviceAudioSink(std::shared_ptr<AudioDevice> device, int latencyMs)
    : device_(std::move(device)), rate_(device_->OutputSampleRate()), channels_(device_->OutputChannels()) {
    // With 120 ms at 48000 Hz in stereo: 5760 frames, a limit of 11520 samples, and playback
    // starting at 2880 samples, or 30 ms.
    const size_t latencyFrames = static_cast<size_t>(std::max(20, latencyMs)) * static_cast<size_t>(rate_) / 1000;
    maxSamples_ = latencyFrames * static_cast<size_t>(channels_);
    startSamples_ = maxSamples_ / 4;
    stream_ = device_->Mixer().Add([this](float* out, int frames, int channels) { Read(out, frames, channels); });
    device_->Mixer().Play(*stream_);
}

// The stream's reader captures this, so it is removed before the members go.
DeviceAudioSink::~DeviceAudioSink() { device_->Mixer().Remove(stream_); }

void DeviceAudioSink::Write(const float* samples, size_t frames) {
    std::lock_guard lock(mutex_);
    queue_.insert(queue_.end(), samples, samples + frames * static_cast<size_t>(channels_));
    if (queue_.size() > maxSamples_) {
        // Keep whole frames: drop from the front a multiple of the channel count.
        size_t drop = queue_.size() - maxSamples_;
        // Rounds up to a whole frame so the channels do not swap: in stereo, an excess of 5
        // samples drops 6.
        drop += (static_cast<size_t>(channels_) - drop % static_cast<size_t>(channels_)) % static_cast<size_t>(channels_);
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(std::min(drop, queue_.size())));
    }
}

size_t DeviceAudioSink::QueuedFrames() const {
    std::lock_guard lock(mutex_);
    return queue_.size() / static_cast<size_t>(channels_);
}

void DeviceAudioSink::Read(float* out, int frames, int channels) {
    const size_t want = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    std::fill(out, out + want, 0.f);
    std::lock_guard lock(mutex_);
    // The output is already zeroed, so returning here plays silence while the queue fills.
    if (!primed_ && queue_.size() < startSamples_) return;
    primed_ = true;
    if (channels == channels_) {
        const size_t n = std::min(want, queue_.size());
        std::copy(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n), out);
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(n));
    } else {
        // The device's layout changed under us: take frame by frame, the first channels.
        for (int f = 0; f < frames && queue_.size() >= static_cast<size_t>(channels_); ++f) {
            // Extra output channels repeat the last queued one.
            for (int ch = 0; ch < channels; ++ch) out[f * channels + ch] = queue_[static_cast<size_t>(std::min(ch, channels_ - 1))];
            queue_.erase(queue_.begin(), queue_.begin() + channels_);
        }
    }
    if (queue_.empty()) primed_ = false;
}

}  // namespace Platform::Audio
