#include "platform/audio/AudioStreamSource.h"

#include <algorithm>
#include <cstdio>

namespace Platform::Audio {

AudioStreamSource::AudioStreamSource(const AudioStreamSource& other)
    : Component(other), reader_(other.reader_), volume_(other.volume_) {}

AudioStreamSource::~AudioStreamSource() { Detach(); }

void AudioStreamSource::Awake() { Attach(); }

void AudioStreamSource::Attach() {
    if (stream_) return;
    device_ = AudioDevice::Current();
    // The stream calls through to the current reader, so SetReader works at any time.
    stream_ = device_->Mixer().Add(reader_);
    stream_->SetVolume(volume_);
}

void AudioStreamSource::Detach() {
    if (!stream_) return;
    device_->Mixer().Remove(stream_);
    stream_.reset();
}

void AudioStreamSource::SetReader(OutputStream::Reader reader) {
    reader_ = std::move(reader);
    if (!stream_) return;
    // Replacing the reader of a registered stream: a new stream keeps the audio thread away from
    // the old function while it changes.
    bool playing = stream_->IsPlaying();
    Detach();
    Attach();
    if (playing) device_->Mixer().Play(*stream_);
}

void AudioStreamSource::Play() {
    if (!IsActiveAndEnabled()) return;
    Attach();
    device_->Mixer().Play(*stream_);
}

void AudioStreamSource::Stop() {
    if (stream_) device_->Mixer().Stop(*stream_);
}

bool AudioStreamSource::IsPlaying() const { return stream_ && stream_->IsPlaying(); }

void AudioStreamSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.f, 1.f);
    if (stream_) stream_->SetVolume(volume_);
}

std::shared_ptr<AudioDevice> AudioStreamSource::Device() const { return device_ ? device_ : AudioDevice::Current(); }

void AudioStreamSource::OnDisable() { Stop(); }

void AudioStreamSource::OnDestroy() { Detach(); }

std::string AudioStreamSource::Describe() const {
    char v[32];
    std::snprintf(v, sizeof v, "%g", volume_);
    return std::string(IsPlaying() ? "playing" : "stopped") + (volume_ != 1 ? std::string(" volume=") + v : std::string());
}

}  // namespace Platform::Audio
