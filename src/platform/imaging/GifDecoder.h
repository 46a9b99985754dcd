#pragma once
// GifDecoder: an animated GIF as full pictures, one per frame. Each frame is composited onto the
// logical screen as the file asks (its disposal method, transparent colour and interlacing), so a
// frame that covers only part of the screen shows over what the earlier frames left. The bytes
// come from outside: a malformed, truncated or oversized file fails with a reason, never crashes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/Picture.h"

namespace Platform::Imaging {

struct GifFrame {
    std::shared_ptr<const Picture> picture;  // the whole logical screen after this frame
    float delay = 0;                         // seconds the file asks this frame to stay
};

class GifDecoder {
public:
    // A screen larger than a picture may be is refused, as are more frames than this.
    static constexpr size_t MaxFrames = 1000;
    // All frames together stay below this many pixels (256 MB of pictures).
    static constexpr uint64_t MaxTotalPixels = 64ull * 1024 * 1024;

    // The frames, or nothing (with `error` saying why) when the bytes are not a GIF with at least
    // one frame.
    static std::optional<std::vector<GifFrame>> Decode(const uint8_t* data, size_t size, std::string* error = nullptr);
    static std::optional<std::vector<GifFrame>> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
        return Decode(bytes.data(), bytes.size(), error);
    }
};

}  // namespace Platform::Imaging
