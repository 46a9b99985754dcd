#pragma once
// Picture: a decoded image in memory (8-bit RGBA rows, top row first). It is what a raw image shows
// (a captcha, a downloaded avatar) and what a screen capture produces. PNG and JPEG are decoded
// with libpng and libjpeg; a capture is encoded as JPEG. Decoding takes bytes from outside, so any
// malformed, truncated or oversized input fails with a reason instead of crashing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Platform {

class Picture {
public:
    // Larger pictures are refused (64 megapixels).
    static constexpr uint64_t MaxPixels = 64ull * 1024 * 1024;

    Picture() = default;
    Picture(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    // width * height * 4 bytes, RGBA.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& Pixels() { return pixels_; }
    Color GetPixel(int x, int y) const;  // y counted from the top row
    void SetPixel(int x, int y, Color c);

    // PNG or JPEG, told apart by their signatures. On failure returns nothing and says why.
    static std::optional<Picture> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
    static std::optional<Picture> Decode(const uint8_t* data, size_t size, std::string* error = nullptr);
    static std::optional<Picture> DecodePng(const uint8_t* data, size_t size, std::string* error = nullptr);
    static std::optional<Picture> DecodeJpeg(const uint8_t* data, size_t size, std::string* error = nullptr);

    // JPEG at quality 1..100 (alpha dropped); empty on failure.
    std::vector<uint8_t> EncodeJpeg(int quality = 75) const;
    // PNG (with alpha); empty on failure.
    std::vector<uint8_t> EncodePng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace Platform
