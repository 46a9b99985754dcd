#pragma once
// SoftBlit: drawing straight into a 32-bit surface, for the software renderer. SDL's own blitter
// falls to slow per-pixel paths for tinted, faded or scaled copies, which are most of a game
// table's pictures; here a picture is kept premultiplied in the surface's own byte order with the
// runs of each row that are not clear, so a copy skips the clear parts, copies the opaque runs as
// they are and blends only the rest, with the tint folded into the blend.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Platform::Render {

// Where each channel's byte lies in a 32-bit pixel (shifts 0, 8, 16, 24). A surface without
// alpha keeps its spare byte for it.
struct PixelOrder {
    int r = 16, g = 8, b = 0, a = 24;
    bool operator==(const PixelOrder&) const = default;
    // Nothing for a surface that is not 32 bits with a byte a channel.
    static std::optional<PixelOrder> Of(const SDL_PixelFormat* format);
};

// Nearest sampling at the centre of drawn pixel `i` of `drawn`, over `count` source pixels from
// `from`, kept within 0..limit-1: as SDL's software renderer scales.
inline int NearestSource(int from, int count, int i, int drawn, int limit) {
    const int at = from + static_cast<int>((static_cast<float>(i) + 0.5f) * static_cast<float>(count) / static_cast<float>(drawn));
    return at < 0 ? 0 : at >= limit ? limit - 1 : at;
}

// A picture ready to be blended: premultiplied, in one pixel order, with each row's runs.
class SoftPicture {
public:
    SoftPicture() = default;
    // From straight (not premultiplied) RGBA bytes, `stride` bytes a row.
    SoftPicture(const uint8_t* rgba, int width, int height, size_t stride, PixelOrder order);

    // The `src` part stretched to `width` x `height` (each pixel the source pixel at its centre),
    // with the tint folded in: drawn many times at one size and tint (a growing net, a coin), it
    // is then a plain copy.
    SoftPicture Scaled(const SDL_Rect& src, int width, int height, SDL_Color tint, PixelOrder order) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

private:
    friend class SoftTarget;
    void Index();  // the runs from the pixels
    struct Run {
        int x0, x1;   // pixels [x0, x1) of the row, none of them clear
        bool opaque;  // every one of them fully opaque
    };
    int width_ = 0, height_ = 0;
    int alphaShift_ = 24;
    std::vector<uint32_t> pixels_;
    std::vector<Run> runs_;
    std::vector<uint32_t> rowRuns_;  // runs of row y: [rowRuns_[y], rowRuns_[y + 1])
};

// A surface's pixels drawn into, within a clip rectangle. Colours and tints are straight RGBA
// (a tint multiplies each channel of the picture, as a texture's colour and alpha modulation).
class SoftTarget {
public:
    SoftTarget(uint32_t* pixels, int width, int height, int pitchBytes, PixelOrder order);

    const PixelOrder& Order() const { return order_; }
    // Nothing drawn outside `clip` (and the surface); nullptr: the whole surface.
    void SetClip(const SDL_Rect* clip);
    void Clear(SDL_Color colour);
    // An upright box: opaque replaces, translucent blends.
    void Fill(const SDL_Rect& box, SDL_Color colour);
    // The `src` part of the picture, at its size, with its upper-left corner at (x, y).
    void Copy(const SoftPicture& picture, const SDL_Rect& src, int x, int y, SDL_Color tint);
    // The `src` part of the picture stretched over `dst`, each drawn pixel the picture's pixel at
    // its centre.
    void CopyScaled(const SoftPicture& picture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color tint);

private:
    bool Visible(const SDL_Rect& r, SDL_Rect& out) const;

    uint32_t* pixels_;
    int width_, height_, pitch_;  // pitch in pixels
    PixelOrder order_;
    SDL_Rect clip_;
    std::vector<int> columns_;  // scaled copies' source column of each drawn column, kept for reuse
};

}  // namespace Platform::Render
