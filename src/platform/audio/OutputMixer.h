#pragma once
// The mix of the streamed audio outputs. Each output stream has a reader that fills an
// interleaved float block at the device's rate and channel count; the device's audio thread
// calls Mix, which pulls every playing stream, scales it by its volume and sums the blocks.
// Starting, stopping and removing a stream take the mixer's lock, which Mix holds while it
// pulls: once Stop or Remove returns, that stream's reader is not running and will not run.
//
// Not for game sounds (the engine's audio mixer plays clips); this carries live audio such as
// remote voices.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform::Audio {

class OutputStream {
public:
    // Fills `frames` interleaved frames of `channels` channels (audio thread).
    using Reader = std::function<void(float* data, int frames, int channels)>;

    float Volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool IsPlaying() const { return playing_; }

private:
    friend class OutputMixer;
    Reader reader_;
    std::atomic<float> volume_{1};
    std::atomic<bool> playing_{false};
};

class OutputMixer {
public:
    std::shared_ptr<OutputStream> Add(OutputStream::Reader reader);
    void Remove(const std::shared_ptr<OutputStream>& stream);
    void Play(OutputStream& stream);
    void Stop(OutputStream& stream);
    size_t StreamCount() const;

    // The audio thread: `frames` interleaved frames of the mix into `out`, clamped to -1 to 1.
    void Mix(float* out, size_t frames, int channels);

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<OutputStream>> streams_;
    std::vector<float> scratch_;
};

}  // namespace Platform::Audio
