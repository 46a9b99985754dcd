#pragma once
// NullAudioFilter: re-cuts the bytes written into it into frames of a fixed size and changes
// nothing else. It buffers at most 10,000 bytes; when a block does not fit behind the unread
// bytes, the older unread audio is dropped in favour of the new block. It ignores the loudspeaker
// signal. No lock: one producer and one consumer on one thread, or a caller that serialises them.

#include <vector>

#include "audio_processing/IAudioTwoWayFilter.h"

namespace AudioProcessing {

class NullAudioFilter final : public IAudioTwoWayFilter {
public:
    static constexpr int BufferSize = 10000;

    // Throws std::invalid_argument for a frame size that is not positive.
    explicit NullAudioFilter(int outputBytesPerFrame);

    void Write(std::span<const uint8_t> sampleData) override;
    bool Read(std::span<uint8_t> frame, bool& moreFrames) override;
    void RegisterFramePlayed(std::span<const uint8_t>) override {}

    const std::string& InstanceName() const override { return instanceName_; }
    void SetInstanceName(std::string name) override { instanceName_ = std::move(name); }

    int OutputBytesPerFrame() const { return outputBytesPerFrame_; }
    int WritePosition() const { return writePosition_; }
    int ReadPosition() const { return readPosition_; }
    int UnreadBytes() const { return writePosition_ - readPosition_; }

private:
    std::vector<uint8_t> buffer_;
    int writePosition_ = 0;
    int readPosition_ = 0;
    int outputBytesPerFrame_;
    std::string instanceName_;
};

}  // namespace AudioProcessing
