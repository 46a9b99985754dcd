/*
 * Blends premultiplied 32-bit pictures, boxes and clears directly into a surface's memory, which
 * SoftTarget borrows. A SoftPicture is built from straight RGBA or by Scaled, and Index then
 * records the non-clear runs of each row. The copy methods clip first, then walk those runs,
 * choosing between copying, row blending and per-pixel tinting. Pixels are never rearranged on the
 * way, so a picture must have been built with the same PixelOrder as the target it is drawn on.
 */
#include "platform/render/SoftBlit.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace Platform::Render {

namespace {

// x * f / 255, rounded, for bytes.
inline uint32_t BlitMul255(uint32_t x, uint32_t f) {
    // The shifts stand in for a division by 255. For x = 200 and f = 128, t is 25728, t >> 8 is
    // 100, and 25828 >> 8 gives 100, the rounded value of 100.39. A factor of 255 returns x
    // unchanged.
    const uint32_t t = x * f + 128;
    return (t + (t >> 8)) >> 8;
}

// A premultiplied pixel over another: each byte d * (255 - alpha) / 255 + s, two bytes at a time.
inline uint32_t BlitOver(uint32_t s, uint32_t d, int alphaShift) {
    const uint32_t inv = 255 - (s >> alphaShift & 255);
    // Two bytes sit 16 bits apart so their products can't run into each other: the largest, 255 *
    // 255 + 128 = 65153, plus the correction of at most 254, still fits in 16 bits.
    uint32_t rb = (d & 0xff00ffu) * inv + 0x800080u;
    rb = ((rb + (rb >> 8 & 0xff00ffu)) >> 8) & 0xff00ffu;
    uint32_t ag = (d >> 8 & 0xff00ffu) * inv + 0x800080u;
    // These two bytes are not shifted back down, because the upper half of each 16-bit lane is
    // already where they belong in the pixel.
    ag = (ag + (ag >> 8 & 0xff00ffu)) & 0xff00ff00u;
    // Plain addition can't carry between bytes as long as `s` is premultiplied: with alpha 128
    // each of its bytes is at most 128 and the scaled target byte at most 127.
    return s + rb + ag;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight at a time, on processors that have the wider registers (checked once, at run time).
__attribute__((target("avx2"))) int BlitOverRowWide(const uint32_t* in, uint32_t* out, int n, int alphaShift) {
    const __m256i zero = _mm256_setzero_si256(), ones = _mm256_set1_epi32(-1), round = _mm256_set1_epi16(128),
                  low = _mm256_set1_epi32(255);
    const __m128i shift = _mm_cvtsi32_si128(alphaShift);
    int x = 0;
    // Only whole groups of eight are handled; the returned count tells the caller where to go on.
    for (; x + 8 <= n; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + x));
        if (_mm256_testz_si256(s, s)) continue;  // all clear
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + x));
        // The alpha is isolated, then doubled up into every byte: 0x80 becomes 0x8080, then
        // 0x80808080. Inverting all bits gives 255 - alpha in each byte, here 127.
        __m256i a = _mm256_and_si256(_mm256_srl_epi32(s, shift), low);
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 8));
        a = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
        const __m256i inv = _mm256_xor_si256(a, ones);
        // Bytes are widened to 16 bits for the product. Keeping just the low half of each product
        // loses nothing, since 255 * 255 + 128 fits in unsigned 16 bits.
        __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_unpacklo_epi8(inv, zero)), round);
        __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_unpackhi_epi8(inv, zero)), round);
        // The same rounding as BlitMul255, so wide, narrow and single-pixel blending agree and no
        // seam shows where one takes over from another.
        lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
        d = _mm256_add_epi8(_mm256_packus_epi16(lo, hi), s);  // unpack and pack keep to each 128-bit half alike
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), d);
    }
    return x;
}
// BlitOverRowWide must not run without this check: its instructions fault on a processor lacking
// AVX2.
const bool kWideBlend = __builtin_cpu_supports("avx2");
#endif

// A row of premultiplied pixels over the target's, four or eight at a time where the processor can.
void BlitOverRow(const uint32_t* in, uint32_t* out, int n, int alphaShift) {
    // `x` is carried through all the stages, each starting where the last stopped. With AVX2 a row
    // of 15 is done as 8, then 4, then 3 single pixels.
    int x = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (kWideBlend && n >= 8) x = BlitOverRowWide(in, out, n, alphaShift);
#endif
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi32(-1), round = _mm_set1_epi16(128),
                  shift = _mm_cvtsi32_si128(alphaShift), low = _mm_set1_epi32(255);
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        // A mask of 0xffff means all 16 bytes compared equal, so all four pixels are zero and the
        // target would not change.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue;  // all clear
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        __m128i a = _mm_and_si128(_mm_srl_epi32(s, shift), low);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 8));
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        const __m128i inv = _mm_xor_si128(a, ones);  // 255 - alpha in every byte
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(inv, zero)), round);
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(inv, zero)), round);
        lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
        d = _mm_add_epi8(_mm_packus_epi16(lo, hi), s);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), d);
    }
#endif
    for (; x < n; ++x)
        if (in[x]) out[x] = BlitOver(in[x], out[x], alphaShift);
}

// A tint as the factor of each byte of a premultiplied pixel (its colour times its alpha for the
// colour bytes); `identity` when it changes nothing.
struct BlitTint {
    // Indexed by byte position in the pixel, not by channel: a channel at shift 16 has its factor
    // in f[2]. Apply can then work without knowing the order.
    uint32_t f[4];
    bool identity;
    BlitTint(SDL_Color c, const PixelOrder& o) {
        // Colour factors include the tint's alpha so that the result stays premultiplied. White at
        // alpha 128 gives 128 for all four bytes, an even fade.
        f[o.r / 8] = BlitMul255(c.r, c.a);
        f[o.g / 8] = BlitMul255(c.g, c.a);
        f[o.b / 8] = BlitMul255(c.b, c.a);
        f[o.a / 8] = c.a;
        identity = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
    }
    uint32_t Apply(uint32_t s) const {
        return BlitMul255(s & 255, f[0]) | BlitMul255(s >> 8 & 255, f[1]) << 8 | BlitMul255(s >> 16 & 255, f[2]) << 16 |
               BlitMul255(s >> 24, f[3]) << 24;
    }
};

inline uint32_t BlitPack(SDL_Color c, const PixelOrder& o) {
    // The alpha is widened to unsigned before the shift, as a byte would otherwise be promoted to
    // signed int and shifted by 24 into the sign bit.
    return BlitMul255(c.r, c.a) << o.r | BlitMul255(c.g, c.a) << o.g | BlitMul255(c.b, c.a) << o.b | uint32_t{c.a} << o.a;
}

// One pixel of a picture onto the target, with the tint.
inline void BlitPixel(uint32_t s, uint32_t& d, const BlitTint& tint, int alphaShift) {
    if (!tint.identity) s = tint.Apply(s);
    // Alpha is read after tinting, since the tint may turn an opaque pixel translucent or a faint
    // one clear.
    const uint32_t a = s >> alphaShift & 255;
    if (a == 255) d = s;
    else if (a != 0) d = BlitOver(s, d, alphaShift);
}

}  // namespace

std::optional<PixelOrder> PixelOrder::Of(const SDL_PixelFormat* f) {
    if (!f || f->BitsPerPixel != 32 || f->BytesPerPixel != 4) return std::nullopt;
    // Accepts only a mask that is one full byte on a byte boundary; anything else, such as a
    // 10-bit channel, gives -1 and is rejected below.
    auto shift = [](uint32_t mask) -> int {
        for (int s = 0; s < 32; s += 8)
            if (mask == 0xffu << s) return s;
        return -1;
    };
    PixelOrder o{shift(f->Rmask), shift(f->Gmask), shift(f->Bmask), f->Amask ? shift(f->Amask) : -1};
    if (o.r < 0 || o.g < 0 || o.b < 0 || o.r == o.g || o.r == o.b || o.g == o.b) return std::nullopt;
    if (f->Amask == 0) o.a = 48 - o.r - o.g - o.b;  // the spare byte (0 + 8 + 16 + 24 = 48)
    // Catches a non-zero alpha mask that isn't a whole byte, and one that shares its byte with a
    // colour.
    if (o.a < 0 || o.a > 24 || o.a == o.r || o.a == o.g || o.a == o.b) return std::nullopt;
    return o;
}

SoftPicture::SoftPicture(const uint8_t* rgba, int width, int height, size_t stride, PixelOrder o)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        const uint8_t* in = rgba + static_cast<size_t>(y) * stride;
        uint32_t* out = &pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
        for (int x = 0; x < width_; ++x, in += 4) {
            const uint32_t a = in[3];
            // A clear pixel is stored as zero whatever colour it carried, because Index recognises
            // clear pixels by the whole value being zero.
            out[x] = a == 0 ? 0
                            : BlitMul255(in[0], a) << o.r | BlitMul255(in[1], a) << o.g | BlitMul255(in[2], a) << o.b | a << o.a;
        }
    }
    // Must be set before Index, which reads it to tell opaque pixels from translucent ones.
    alphaShift_ = o.a;
    Index();
}

void SoftPicture::Index() {
    runs_.clear();
    rowRuns_.clear();
    rowRuns_.reserve(static_cast<size_t>(height_) + 1);
    for (int y = 0; y < height_; ++y) {
        rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
        const uint32_t* row = &pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_)];
        for (int x = 0; x < width_; ++x) {
            if (row[x] == 0) continue;  // premultiplied: clear is all zero
            const bool opaque = (row[x] >> alphaShift_ & 255) == 255;
            // The size check confirms that the last run belongs to this row; without it, a run
            // ending at column 3 would be joined to one starting at column 3 on the next row.
            // Alphas 0, 128, 255, 255 give [1, 2) translucent and [2, 4) opaque.
            if (runs_.size() > rowRuns_.back() && runs_.back().x1 == x && runs_.back().opaque == opaque) ++runs_.back().x1;
            else runs_.push_back({x, x + 1, opaque});
        }
    }
    // The closing entry gives the last row an end, so readers can use rowRuns_[y + 1] for every
    // row.
    rowRuns_.push_back(static_cast<uint32_t>(runs_.size()));
}

SoftPicture SoftPicture::Scaled(const SDL_Rect& src, int width, int height, SDL_Color tint, PixelOrder order) const {
    SoftPicture out;
    if (width <= 0 || height <= 0 || src.w <= 0 || src.h <= 0 || Empty()) return out;
    out.width_ = width;
    out.height_ = height;
    out.alphaShift_ = order.a;
    out.pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const BlitTint t(tint, order);
    std::vector<int> columns(static_cast<size_t>(width));
    // Columns are worked out once and shared by all rows. Shrinking 4 source pixels to 2 picks
    // offsets 1 and 3. Positions outside the picture are held to its edge pixel.
    for (int i = 0; i < width; ++i) columns[static_cast<size_t>(i)] = NearestSource(src.x, src.w, i, width, width_);
    for (int j = 0; j < height; ++j) {
        const uint32_t* in = &pixels_[static_cast<size_t>(NearestSource(src.y, src.h, j, height, height_)) * static_cast<size_t>(width_)];
        uint32_t* row = &out.pixels_[static_cast<size_t>(j) * static_cast<size_t>(width)];
        for (int i = 0; i < width; ++i) {
            const uint32_t s = in[columns[static_cast<size_t>(i)]];
            row[i] = t.identity || s == 0 ? s : t.Apply(s);
            // Tinting can round alpha away: alpha 1 times 100 gives (100 + 128) >> 8 = 0. Such a
            // pixel has to be zero to stay out of the runs.
            if ((row[i] >> order.a & 255) == 0) row[i] = 0;
        }
    }
    out.Index();
    return out;
}

// The pitch is kept in pixels because rows are reached by uint32_t pointer arithmetic; the clip
// starts as the whole surface.
SoftTarget::SoftTarget(uint32_t* pixels, int width, int height, int pitchBytes, PixelOrder order)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitchBytes / 4), order_(order), clip_{0, 0, width, height} {}

void SoftTarget::SetClip(const SDL_Rect* clip) {
    const SDL_Rect whole{0, 0, width_, height_};
    // A clip that misses the surface becomes an empty rectangle, so nothing is drawn, whereas a
    // null clip restores the whole surface.
    if (!clip || !SDL_IntersectRect(clip, &whole, &clip_)) clip_ = clip ? SDL_Rect{0, 0, 0, 0} : whole;
}

bool SoftTarget::Visible(const SDL_Rect& r, SDL_Rect& out) const { return SDL_IntersectRect(&r, &clip_, &out) == SDL_TRUE; }

void SoftTarget::Clear(SDL_Color colour) {
    // Clearing always leaves opaque pixels and ignores the clip. It goes row by row because the
    // pitch may be larger than the width.
    colour.a = 255;
    const uint32_t v = BlitPack(colour, order_);
    for (int y = 0; y < height_; ++y) std::fill_n(pixels_ + static_cast<ptrdiff_t>(y) * pitch_, width_, v);
}

void SoftTarget::Fill(const SDL_Rect& box, SDL_Color colour) {
    SDL_Rect r;
    if (colour.a == 0 || !Visible(box, r)) return;
    const uint32_t v = BlitPack(colour, order_);
    for (int y = r.y; y < r.y + r.h; ++y) {
        uint32_t* row = pixels_ + static_cast<ptrdiff_t>(y) * pitch_ + r.x;
        if (colour.a == 255) std::fill_n(row, r.w, v);
        else
            for (int x = 0; x < r.w; ++x) row[x] = BlitOver(v, row[x], order_.a);
    }
}

void SoftTarget::Copy(const SoftPicture& p, const SDL_Rect& src, int x, int y, SDL_Color tint) {
    // The part of the picture that exists, then the drawn part of that within the clip.
    SDL_Rect part;
    const SDL_Rect whole{0, 0, p.width_, p.height_};
    if (tint.a == 0 || !SDL_IntersectRect(&src, &whole, &part)) return;
    // Trimming the source moves the placement by the same amount: with src.x = -2 and x = 10, the
    // part starts at 0 and is placed at 12.
    const SDL_Rect placed{x + part.x - src.x, y + part.y - src.y, part.w, part.h};
    SDL_Rect r;
    if (!Visible(placed, r)) return;
    const BlitTint t(tint, order_);
    const int dx = placed.x - part.x, dy = placed.y - part.y;  // target = picture + (dx, dy)
    // The visible span in picture columns, so runs can be clipped without converting each one.
    const int sx0 = r.x - dx, sx1 = r.x + r.w - dx;
    for (int ty = r.y; ty < r.y + r.h; ++ty) {
        const int sy = ty - dy;
        const uint32_t* in = &p.pixels_[static_cast<size_t>(sy) * static_cast<size_t>(p.width_)];
        // Offset by dx so that one index serves both sides: out[sx] is the target of in[sx].
        uint32_t* out = pixels_ + static_cast<ptrdiff_t>(ty) * pitch_ + dx;
        for (uint32_t k = p.rowRuns_[static_cast<size_t>(sy)]; k < p.rowRuns_[static_cast<size_t>(sy) + 1]; ++k) {
            const SoftPicture::Run& run = p.runs_[k];
            const int a = std::max(run.x0, sx0), b = std::min(run.x1, sx1);
            if (a >= b) continue;
            // Only opaque pixels with an unchanged tint can replace the target outright; a tint
            // would require every pixel to be recalculated.
            if (run.opaque && t.identity) {
                std::memcpy(out + a, in + a, static_cast<size_t>(b - a) * 4);
                continue;
            }
            if (t.identity) {
                BlitOverRow(in + a, out + a, b - a, order_.a);
                continue;
            }
            for (int sx = a; sx < b; ++sx) BlitPixel(in[sx], out[sx], t, order_.a);
        }
    }
}

void SoftTarget::CopyScaled(const SoftPicture& p, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color tint) {
    if (src.w == dst.w && src.h == dst.h) return Copy(p, src, dst.x, dst.y, tint);
    SDL_Rect r;
    if (tint.a == 0 || src.w <= 0 || src.h <= 0 || p.Empty() || !Visible(dst, r)) return;
    // The source column of each drawn column within the clip; they only grow along the row.
    columns_.resize(static_cast<size_t>(r.w));
    // The index counts from the left edge of `dst`, not of the clip, so clipping doesn't alter
    // which source pixels are picked. With dst.x = 10 and a clip from 14, the first index is 4.
    for (int i = 0; i < r.w; ++i) columns_[static_cast<size_t>(i)] = NearestSource(src.x, src.w, r.x - dst.x + i, dst.w, p.width_);
    const BlitTint t(tint, order_);
    const int* col = columns_.data();
    for (int ty = r.y; ty < r.y + r.h; ++ty) {
        const int sy = NearestSource(src.y, src.h, ty - dst.y, dst.h, p.height_);
        const uint32_t* in = &p.pixels_[static_cast<size_t>(sy) * static_cast<size_t>(p.width_)];
        uint32_t* out = pixels_ + static_cast<ptrdiff_t>(ty) * pitch_ + r.x;
        // `i` never goes back: runs and source columns both ascend, so one pass covers the row.
        // When enlarging, several drawn pixels share a source column and are all taken by the same
        // run.
        int i = 0;
        for (uint32_t k = p.rowRuns_[static_cast<size_t>(sy)]; k < p.rowRuns_[static_cast<size_t>(sy) + 1] && i < r.w; ++k) {
            const SoftPicture::Run& run = p.runs_[k];
            while (i < r.w && col[i] < run.x0) ++i;
            if (run.opaque && t.identity)
                for (; i < r.w && col[i] < run.x1; ++i) out[i] = in[col[i]];
            else
                for (; i < r.w && col[i] < run.x1; ++i) BlitPixel(in[col[i]], out[i], t, order_.a);
        }
    }
}

}  // namespace Platform::Render
