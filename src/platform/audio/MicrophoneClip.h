#pragma once
// The looping clip that a microphone records into: a ring of mono float samples as long as the
// recording's length, written by the device's capture thread and read by the main thread. The
// write position is where the next captured sample goes; it wraps to 0 at the end of the clip,
// and readers tell a wrap by the position going down.

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace Platform::Audio {

class MicrophoneClip {
public:
    MicrophoneClip(std::string device, size_t lengthSamples, int frequency);

    const std::string& Device() const { return device_; }
    int Frequency() const { return frequency_; }
    size_t LengthSamples() const { return samples_.size(); }
    // The write position, 0 to LengthSamples() - 1.
    size_t Position() const { return position_; }
    // Copies `count` samples starting at `offset` (modulo the length), wrapping at the end.
    void GetData(float* out, size_t count, size_t offset) const;

    // The capture side: appends samples at the write position.
    void Write(const float* samples, size_t count);

private:
    std::string device_;
    int frequency_;
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    std::atomic<size_t> position_{0};
};

}  // namespace Platform::Audio
