#pragma once
// Cuts the control connection's byte stream into frames: a 16-bit type, a 32-bit body length
// (both big-endian) and the body. Bytes are appended as they arrive, in pieces of any size;
// Next hands out each complete frame once. The reader does not judge the type: frames of types
// the client does not handle, or that are no message type at all, come out like the others so
// the caller can skip them and go on with the next.
//
// A body longer than kMaxBodySize is refused before anything is buffered for it: the stream can
// no longer be followed, so the reader stays failed and the connection has to end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Voice {

struct ControlFrame {
    int16_t type = 0;
    std::vector<uint8_t> body;
};

class ControlFrameReader {
public:
    static constexpr size_t kHeaderSize = 6;
    static constexpr uint32_t kMaxBodySize = 8 * 1024 * 1024;

    enum class Result { Frame, NeedMore, TooLarge };

    void Append(std::span<const uint8_t> bytes);
    // The next complete frame into `frame` (Frame), or NeedMore, or TooLarge once a frame
    // announced a body beyond the limit.
    Result Next(ControlFrame& frame);
    bool Failed() const { return failed_; }
    size_t Buffered() const { return buffer_.size() - start_; }

private:
    std::vector<uint8_t> buffer_;
    size_t start_ = 0;
    bool failed_ = false;
};

}  // namespace Voice
