/*
 * Copies blocks in and out of the ring under one mutex, splitting each copy where it meets the
 * end.
 */
#include "platform/audio/MicrophoneClip.h"

#include <algorithm>

namespace Platform::Audio {

// A length of 0 becomes one sample, because GetData takes its offset modulo the size and would
// otherwise divide by zero.
MicrophoneClip::MicrophoneClip(std::string device, size_t lengthSamples, int frequency)
    : device_(std::move(device)), frequency_(frequency), samples_(std::max<size_t>(1, lengthSamples), 0.f) {}

void MicrophoneClip::GetData(float* out, size_t count, size_t offset) const {
    std::lock_guard lock(mutex_);
    size_t n = samples_.size();
    size_t at = offset % n;
    while (count > 0) {
        size_t run = std::min(count, n - at);
        std::copy_n(samples_.data() + at, run, out);
        out += run;
        count -= run;
        at = 0;
    }
}

void MicrophoneClip::Write(const float* samples, size_t count) {
    std::lock_guard lock(mutex_);
    size_t n = samples_.size();
    size_t at = position_;
    while (count > 0) {
        size_t run = std::min(count, n - at);
        std::copy_n(samples, run, samples_.data() + at);
        samples += run;
        count -= run;
        // The modulo handles a run that stops exactly at the end: n = 5, at = 3, count = 4 copies
        // 2 and 2 and leaves at = 2.
        at = (at + run) % n;
    }
    // Stored after the samples are in place, because Position reads it without the lock.
    position_ = at;
}

}  // namespace Platform::Audio
