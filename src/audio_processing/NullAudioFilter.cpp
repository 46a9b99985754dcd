/*
 * Keeps the unread bytes as one contiguous run between a read and a write position, so a frame is
 * copied out in one piece. Write makes room at the end of the run, and Read advances through it.
 */
#include "audio_processing/NullAudioFilter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace AudioProcessing {

NullAudioFilter::NullAudioFilter(int outputBytesPerFrame)
    : buffer_(BufferSize), outputBytesPerFrame_(outputBytesPerFrame) {
    if (outputBytesPerFrame <= 0)
        throw std::invalid_argument("NullAudioFilter: frame size " + std::to_string(outputBytesPerFrame) +
                                    " bytes is not positive");
}

void NullAudioFilter::Write(std::span<const uint8_t> sampleData) {
    size_t n = sampleData.size();
    // With 9000 written, 8000 read and a block of 2000, the 1000 unread bytes slide to the front
    // and the block lands behind them.
    if (n > static_cast<size_t>(BufferSize - writePosition_)) {
        const int unread = UnreadBytes();
        if (static_cast<size_t>(unread) + n <= static_cast<size_t>(BufferSize)) {
            std::memmove(buffer_.data(), buffer_.data() + readPosition_, static_cast<size_t>(unread));
            writePosition_ = unread;
        } else {
            writePosition_ = 0;
            // A block larger than the whole buffer keeps its first 10,000 bytes.
            n = std::min(n, static_cast<size_t>(BufferSize));
        }
        readPosition_ = 0;
    }
    if (n > 0) std::memcpy(buffer_.data() + writePosition_, sampleData.data(), n);
    writePosition_ += static_cast<int>(n);
}

bool NullAudioFilter::Read(std::span<uint8_t> frame, bool& moreFrames) {
    const int f = outputBytesPerFrame_;
    if (UnreadBytes() < f || frame.size() < static_cast<size_t>(f)) {
        moreFrames = false;
        return false;
    }
    std::memcpy(frame.data(), buffer_.data() + readPosition_, static_cast<size_t>(f));
    readPosition_ += f;
    moreFrames = UnreadBytes() >= f;
    // Rewinding an empty buffer spares the next Write a move.
    if (readPosition_ == writePosition_) readPosition_ = writePosition_ = 0;
    return true;
}

}  // namespace AudioProcessing
