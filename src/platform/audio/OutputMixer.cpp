/*
 * Sums the playing streams into one block, with a single mutex around the stream list, the changes
 * of the play flags and the scratch buffer. A stream is added stopped and is heard only after
 * Play. Mix keeps the mutex while readers run, so a reader must not call back into the mixer.
 */
#include "platform/audio/OutputMixer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/core/Log.h"

namespace Platform::Audio {

std::shared_ptr<OutputStream> OutputMixer::Add(OutputStream::Reader reader) {
    auto s = std::make_shared<OutputStream>();
    s->reader_ = std::move(reader);
    std::lock_guard lock(mutex_);
    streams_.push_back(s);
    return s;
}

void OutputMixer::Remove(const std::shared_ptr<OutputStream>& stream) {
    std::lock_guard lock(mutex_);
    stream->playing_ = false;
    std::erase(streams_, stream);
}

void OutputMixer::Play(OutputStream& stream) {
    std::lock_guard lock(mutex_);
    stream.playing_ = true;
}

void OutputMixer::Stop(OutputStream& stream) {
    std::lock_guard lock(mutex_);
    stream.playing_ = false;
}

size_t OutputMixer::StreamCount() const {
    std::lock_guard lock(mutex_);
    return streams_.size();
}

void OutputMixer::Mix(float* out, size_t frames, int channels) {
    const size_t n = frames * static_cast<size_t>(channels);
    std::fill_n(out, n, 0.f);
    std::lock_guard lock(mutex_);
    // Grows but does not shrink, so repeated blocks of one size allocate once.
    if (scratch_.size() < n) scratch_.resize(n);
    for (auto& s : streams_) {
        if (!s->playing_ || !s->reader_) continue;
        std::fill_n(scratch_.data(), n, 0.f);
        try {
            s->reader_(scratch_.data(), static_cast<int>(frames), channels);
        } catch (const std::exception& e) {
            Log::Error(std::string("Audio output stream failed: ") + e.what());
            // Stopping the stream keeps a failing reader from logging on every block; Play lets it
            // try again.
            s->playing_ = false;
            continue;
        }
        const float v = s->volume_;
        for (size_t i = 0; i < n; ++i) out[i] += v * scratch_[i];
    }
    // Clamped after the sum, not per stream: two streams at 0.8 give 1.0 rather than 1.6.
    for (size_t i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace Platform::Audio
