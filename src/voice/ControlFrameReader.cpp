/*
 * Collects stream bytes in one vector and moves a start offset past each frame handed out, so
 * taking a frame does not shift the bytes behind it. Callers append, then call Next until it stops
 * returning Frame.
 */
#include "voice/ControlFrameReader.h"

namespace Voice {

void ControlFrameReader::Append(std::span<const uint8_t> bytes) {
    if (failed_ || bytes.empty()) return;
    // Drop what was handed out before growing, so the buffer holds about one frame at a time.
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

ControlFrameReader::Result ControlFrameReader::Next(ControlFrame& frame) {
    if (failed_) return Result::TooLarge;
    if (Buffered() < kHeaderSize) return Result::NeedMore;
    const uint8_t* p = buffer_.data() + start_;
    auto type = static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1]));
    uint32_t length = (uint32_t{p[2]} << 24) | (uint32_t{p[3]} << 16) | (uint32_t{p[4]} << 8) | uint32_t{p[5]};
    if (length > kMaxBodySize) {
        failed_ = true;
        buffer_.clear();
        start_ = 0;
        return Result::TooLarge;
    }
    // The header stays buffered while its body is short, and the next call reads it again: 10
    // buffered bytes with a length of 5 leave 4, which is too few.
    if (Buffered() - kHeaderSize < length) return Result::NeedMore;
    frame.type = type;
    frame.body.assign(p + kHeaderSize, p + kHeaderSize + length);
    start_ += kHeaderSize + length;
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    return Result::Frame;
}

}  // namespace Voice
