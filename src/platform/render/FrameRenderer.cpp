/*
 * Draws a DrawList frame by frame onto an SDL renderer, writing pixels straight into the surface
 * where a software renderer allows it. Draw is the entry point: it advances the frame counter,
 * lets BeginDirect choose the path by filling or leaving empty `soft_`, hands the items in list
 * order to DrawPolygon, DrawPicture or DrawLabel, and ends with Evict. Textures, soft copies,
 * scaled and turned pieces and painted labels live in four caches whose entries carry the frame
 * they were last used in. SDL queues its drawing while direct writes land at once, so SDL work is
 * flushed before a later direct write.
 */
#include "platform/render/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/render/FontSet.h"
#include "platform/render/LogOnce.h"
#include "platform/render/PictureMesh.h"

namespace Platform::Render {

namespace {

// Clamping comes first, so a colour component outside 0..1 cannot wrap in the cast; 0.5 becomes
// 127.5 and rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

std::string NameOf(const DrawItem& item) { return item.object ? item.object->Name() : std::string("?"); }

}  // namespace

// `target` may be null: BeginDirect then asks for the surface of the renderer's window. The
// renderer and the fonts are borrowed, not owned.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, FontSet& fonts, SDL_Surface* target)
    : renderer_(renderer), fonts_(fonts), painter_(fonts), target_(target) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // One limit serves both sides, so the smaller is taken: 8192 x 4096 gives 4096. A failed
        // query or a reported zero leaves the member's initial value in place.
        if (info.max_texture_width > 0 && info.max_texture_height > 0)
            maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

// The cached textures belong to the renderer, so this object has to go before the renderer is
// destroyed.
FrameRenderer::~FrameRenderer() { DropCaches(); }

// The entries hold raw SDL textures that clearing a map would leak, so they are destroyed first.
// Entries made for the direct path can have no texture, hence the checks. BeginDirect also calls
// this when the surface's pixel order changes.
void FrameRenderer::DropCaches() {
    for (auto& [key, t] : pictures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : pieces_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : turned_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    pictures_.clear();
    texts_.clear();
    pieces_.clear();
    turned_.clear();
}

// Finds or makes the cache entry of a picture, which must not be null, and marks it used this
// frame. The texture and the soft copy are not made here but on first need, in TextureOf and
// SoftOf.
FrameRenderer::PictureTexture* FrameRenderer::Known(const std::shared_ptr<const Picture>& picture) {
    if (auto it = pictures_.find(picture.get()); it != pictures_.end()) {
        // The map key is a bare address, so the weak pointer decides whether it still means the
        // same picture: an expired one locks to null, which cannot equal the live picture asked
        // for.
        if (it->second.picture.lock() == picture) {
            it->second.used = frame_;
            return &it->second;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);  // the address was reused by another picture
        pictures_.erase(it);
        // Scaled and turned pieces are keyed by the same address but keep no weak pointer. Left in
        // place, they would be found for the new picture and show the old one's pixels.
        std::erase_if(pieces_, [&](const auto& e) {
            if (e.first.picture != picture.get()) return false;
            if (e.second.texture) SDL_DestroyTexture(e.second.texture);
            return true;
        });
        std::erase_if(turned_, [&](const auto& e) {
            if (e.first.picture != picture.get()) return false;
            if (e.second.texture) SDL_DestroyTexture(e.second.texture);
            return true;
        });
    }
    // An oversized picture gets no entry, so the answer is null again each time it is asked for.
    // The limit also holds when drawing directly, where no texture would be needed.
    if (picture->Width() > maxTexture_ || picture->Height() > maxTexture_) return nullptr;
    const auto& px = picture->Pixels();
    // One pass over the RGBA bytes settles both flags and stops once both are false. Draw turns
    // uniform pictures into fills, and DrawPicture skips blending for opaque ones. An empty
    // picture leaves both true and gets a clear colour. The results are kept with the entry, so a
    // picture's pixels must not change while it is cached.
    bool opaque = true, uniform = true;
    for (size_t i = 0; i + 3 < px.size() && (opaque || uniform); i += 4) {
        opaque = opaque && px[i + 3] == 255;
        uniform = uniform && px[i] == px[0] && px[i + 1] == px[1] && px[i + 2] == px[2] && px[i + 3] == px[3];
    }
    PictureTexture& known = pictures_[picture.get()];
    known.picture = picture;
    known.used = frame_;
    known.opaque = opaque;
    known.uniform = uniform;
    known.colour = picture->Empty() ? Color::Clear() : picture->GetPixel(0, 0);
    return &known;
}

// Makes the texture on first use. Null means that the picture is gone or SDL refused; a refusal is
// not remembered, so the next call tries again.
SDL_Texture* FrameRenderer::TextureOf(PictureTexture& known) {
    if (known.texture) return known.texture;
    const auto picture = known.picture.lock();
    if (!picture) return nullptr;
    // In the renderers' own 32-bit order (labels and window surfaces use it too), so that the
    // software renderer blends with its fast paths rather than converting every pixel.
    const int w = picture->Width(), h = picture->Height();
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    std::vector<uint8_t> argb(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, picture->Pixels().data(), w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
    SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Pictures drawn larger or smaller than their pixels (a canvas at 1.5x, a stretched edge) are
    // filtered rather than blocky, where the renderer filters cheaply.
    if (!software_) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    known.texture = t;
    return t;
}

// The soft copy is built once, in the pixel order current at that time, which is why a change of
// `softOrder_` has to empty the caches. If the picture has gone, the result is an empty
// SoftPicture.
const SoftPicture& FrameRenderer::SoftOf(PictureTexture& known) {
    if (known.soft.Empty())
        if (const auto picture = known.picture.lock())
            known.soft = SoftPicture(picture->Pixels().data(), picture->Width(), picture->Height(),
                                     static_cast<size_t>(picture->Width()) * 4, softOrder_);
    return known.soft;
}

// Decides anew each frame whether pixels may be written directly, as a window's surface can be
// replaced when the window is resized. Each early return leaves `soft_` empty, which sends the
// whole frame through SDL. The output size is set before those returns, because Draw needs it for
// culling on both paths.
void FrameRenderer::BeginDirect() {
    soft_.reset();
    outWidth_ = outHeight_ = 0;
    SDL_GetRendererOutputSize(renderer_, &outWidth_, &outHeight_);
    if (!software_) return;
    SDL_Surface* s = target_;
    if (!s)
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) s = SDL_GetWindowSurface(window);
    // A surface that needs locking has no steadily valid pixel pointer, and with a render target
    // set SDL draws into a texture rather than this surface.
    if (!s || !s->pixels || SDL_MUSTLOCK(s) || SDL_GetRenderTarget(renderer_)) return;
    const std::optional<PixelOrder> order = PixelOrder::Of(s->format);
    if (!order) return;
    // SDL's view of the surface must be the surface itself: no scale, no viewport elsewhere.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_, &view);
    if (sx != 1 || sy != 1 || view.x != 0 || view.y != 0 || view.w != s->w || view.h != s->h) return;
    if (*order != softOrder_) {  // a surface of another order: the kept pictures are in the old one
        DropCaches();
        softOrder_ = *order;
    }
    // Whatever SDL still holds queued lands before what is written here.
    SDL_RenderFlush(renderer_);
    soft_.emplace(static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch, *order);
    outWidth_ = s->w;
    outHeight_ = s->h;
}

namespace {

// Whether the four points (lower-left, upper-left, upper-right, lower-right) are an upright
// rectangle of the window with some area.
bool Upright(const Vector2* p) {
    constexpr float e = 1e-3f;  // rounding of the projection
    auto same = [](float a, float b) { return std::abs(a - b) <= e; };
    // Window y grows downwards, so the lower-left corner has the larger y: (10,50), (10,20),
    // (90,20), (90,50) passes. The strict comparisons turn away mirrored and zero-sized shapes, so
    // callers can subtract the corners and get positive sizes.
    return same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[1].y, p[2].y) && same(p[0].y, p[3].y) && p[3].x > p[0].x &&
           p[0].y > p[1].y;
}

}  // namespace

// Fills the item's outline with a flat colour when `texture` is null, else with the texture tinted
// by `colour`. Draw uses the flat form for fills, for items without a picture and for uniform
// pictures; DrawPicture uses the textured form for outlines that are not four-cornered.
void FrameRenderer::DrawPolygon(const DrawItem& item, SDL_Texture* texture, Color colour) {
    const size_t n = item.points.size();
    const SDL_Color c{Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)};
    if (!texture && n == 4 && Upright(item.points.data())) {  // a flat box: the renderer's own fill
        const Vector2* p = item.points.data();
        const SDL_FRect r{p[1].x, p[1].y, p[2].x - p[1].x, p[0].y - p[1].y};
        // Position and size are cut separately: x 10.7, y 5.2, width 0.6, height 3.9 becomes a box
        // at (10,5), 1 wide and 3 high.
        if (soft_) {  // as SDL's software renderer places a box: cut to whole pixels, at least one
            soft_->Fill({static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                         std::max(static_cast<int>(r.h), 1)},
                        c);
            return;
        }
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        // An opaque box replaces what is under it: the plain fill is much cheaper than a blend.
        if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        // Draw sets blending once before its loop, so the mode has to be put back or later
        // translucent fills would overwrite what is under them.
        if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    std::vector<SDL_Vertex> v(n);
    for (size_t i = 0; i < n; ++i) {
        v[i].position = {item.points[i].x, item.points[i].y};
        v[i].color = c;
        v[i].tex_coord = i < item.uvs.size() ? SDL_FPoint{item.uvs[i].x, item.uvs[i].y} : SDL_FPoint{0, 0};
    }
    // The texture is shared by all items showing the picture, and DrawPicture may have left a tint
    // or the no-blend mode on it. Without this reset the tint would be applied twice.
    if (texture) {  // the vertices carry the tint
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    std::vector<int> fan;
    fan.reserve((n - 2) * 3);
    // A fan around point 0, which covers a convex outline: five points give the triangles 0-1-2,
    // 0-2-3 and 0-3-4.
    for (size_t i = 1; i + 1 < n; ++i) fan.insert(fan.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    SDL_RenderGeometry(renderer_, texture, v.data(), static_cast<int>(n), fan.data(), static_cast<int>(fan.size()));
    if (soft_) SDL_RenderFlush(renderer_);  // before the next direct write
}

// Folds every field of the key into the hash. A field added to the key must also enter its
// equality; leaving it out here would merely cost collisions.
size_t FrameRenderer::PieceHash::operator()(const PieceKey& k) const {
    size_t h = std::hash<const void*>()(k.picture);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, static_cast<int>(k.tint)}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// Gives a texture of the `src` part resampled to exactly width x height, for the software renderer
// without direct access. Null means an empty size, more than 4,194,304 pixels (2048 x 2048 just
// fits) or a refusal by SDL; DrawPicture then lets SDL stretch the picture itself. The tint in the
// key is 0 because SDL applies the tint at copy time, so one piece serves all colours.
SDL_Texture* FrameRenderer::ScaledPiece(const Picture& picture, const SDL_Rect& src, int width, int height) {
    constexpr long kMaxPixels = 4L << 20;
    if (width <= 0 || height <= 0 || static_cast<long>(width) * height > kMaxPixels) return nullptr;
    const PieceKey key{&picture, src.x, src.y, src.w, src.h, width, height, 0};
    if (auto it = pieces_.find(key); it != pieces_.end()) {
        it->second.used = frame_;
        return it->second.texture;
    }
    const auto& px = picture.Pixels();
    const size_t stride = static_cast<size_t>(picture.Width());
    // The source column of each target column is worked out once and reused for every row: a 100 x
    // 50 piece takes 150 lookups instead of 10,000.
    std::vector<size_t> columns(static_cast<size_t>(width));
    for (int i = 0; i < width; ++i) columns[static_cast<size_t>(i)] = static_cast<size_t>(NearestSource(src.x, src.w, i, width, picture.Width()));
    std::vector<uint32_t> argb;
    argb.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int j = 0; j < height; ++j) {
        const size_t row = static_cast<size_t>(NearestSource(src.y, src.h, j, height, picture.Height())) * stride;
        for (size_t column : columns) {
            const uint8_t* rgba = &px[(row + column) * 4];
            // ARGB8888 is defined on the 32-bit value, alpha highest, so the bytes are shifted
            // into place: 10, 20, 30, 255 becomes 0xFF0A141E.
            argb.push_back(uint32_t{rgba[3]} << 24 | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2]);
        }
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, argb.data(), width * 4);
    // Tint and blend mode are left to the caller, which sets them before each copy.
    pieces_[key] = {t, {}, frame_};
    return t;
}

size_t FrameRenderer::TurnHash::operator()(const TurnKey& k) const {
    size_t h = std::hash<const void*>()(k.picture);
    // The two flags share one number, 0 to 3, so that each combination hashes differently.
    for (int v : {k.u0, k.v0, k.u1, k.v1, k.u2, k.v2, k.width, k.height, k.step, int{k.mirrored} + 2 * int{k.direct}})
        h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

// Draws a turned or mirrored quad by resampling it once into an upright box with clear corners and
// then copying that box. False asks the caller to draw the quad as triangles instead; true means
// it has been dealt with.
bool FrameRenderer::DrawTurned(const Vector2* p, const Vector2* uv, const Picture& picture, const SDL_Color& tint) {
    // A rectangle: the top edge `a` (the picture's x) and the left edge `b` (its y) at right angles.
    const Vector2 a = p[2] - p[1], b = p[0] - p[1];
    const float la = a.Magnitude(), lb = b.Magnitude();
    // The dot product over both lengths is the cosine of the corner, so up to 0.01, about half a
    // degree off square, still counts as a right angle.
    if (la < 1 || lb < 1 || std::abs(Vector2::Dot(a, b)) > 0.01f * la * lb) return false;
    // The fourth corner must lie within half a pixel of where the two edges put it. The piece is
    // built from the edges alone and could not show any other shape.
    const Vector2 far = p[1] + a + b;
    if (std::abs(far.x - p[3].x) > 0.5f || std::abs(far.y - p[3].y) > 0.5f) return false;
    constexpr int kSteps = 180;  // 2 degrees a step: a turning fish keeps one piece for a few frames
    constexpr float kPi = 3.14159265358979f;
    const float angle = std::atan2(a.y, a.x);
    // The angle runs from minus to plus half a turn, so the step may be negative and is brought
    // into 0..179: -30 degrees gives -15, then 165.
    int step = static_cast<int>(std::lround(angle / (2 * kPi) * kSteps)) % kSteps;
    if (step < 0) step += kSteps;
    const auto px = [](float v, int size) { return static_cast<int>(std::lround(v * static_cast<float>(size))); };
    const int pw = picture.Width(), ph = picture.Height();
    // Everything is rounded to whole numbers so that small float differences between frames find
    // the same piece. The picture corners are stored as upper-left, end of `a`, end of `b`. A
    // negative cross product means the left edge points the other way, a mirrored quad. The path
    // is part of the key because a piece holds either a soft copy or a texture, not both.
    const TurnKey key{&picture,  px(uv[1].x, pw), px(uv[1].y, ph), px(uv[2].x, pw), px(uv[2].y, ph), px(uv[0].x, pw),
                      px(uv[0].y, ph), static_cast<int>(std::lround(la)), static_cast<int>(std::lround(lb)), step,
                      a.x * b.y - a.y * b.x < 0, soft_.has_value()};
    if (key.width < 1 || key.height < 1) return true;
    auto it = turned_.find(key);
    if (it == turned_.end()) {
        constexpr long kMaxPixels = 4L << 20;
        // The edges are rebuilt from the key rather than taken from `a` and `b`, so the piece
        // depends on nothing but its key. With step 15 (30 degrees), width 100 and height 40, `ta`
        // is about (86.6, 50) and `tb` about (-20, 34.6), which needs a box of 107 x 85.
        const float turn = static_cast<float>(step) * 2 * kPi / kSteps;
        const Vector2 ta{std::cos(turn) * static_cast<float>(key.width), std::sin(turn) * static_cast<float>(key.width)};
        const float side = key.mirrored ? -1.f : 1.f;
        const Vector2 tb{-std::sin(turn) * static_cast<float>(key.height) * side, std::cos(turn) * static_cast<float>(key.height) * side};
        const int bw = static_cast<int>(std::ceil(std::abs(ta.x) + std::abs(tb.x))), bh = static_cast<int>(std::ceil(std::abs(ta.y) + std::abs(tb.y)));
        if (bw < 1 || bh < 1 || static_cast<long>(bw) * bh > kMaxPixels) return false;
        // Each drawn pixel's centre back to the rectangle (s along a, t along b, 0..1) and the
        // picture pixel there; outside the rectangle it stays clear.
        const auto& pixels = picture.Pixels();
        const float aa = Vector2::Dot(ta, ta), bb = Vector2::Dot(tb, tb);
        std::vector<uint32_t> rgba(static_cast<size_t>(bw) * static_cast<size_t>(bh), 0);  // bytes R, G, B, A
        for (int j = 0; j < bh; ++j) {
            for (int i = 0; i < bw; ++i) {
                // `q` is the pixel's centre measured from the middle of the box. Projected on an
                // edge and divided by its squared length it runs from -0.5 to 0.5 inside the
                // rectangle, and the added 0.5 makes that 0..1.
                const Vector2 q{static_cast<float>(i) + 0.5f - static_cast<float>(bw) / 2, static_cast<float>(j) + 0.5f - static_cast<float>(bh) / 2};
                const float s = Vector2::Dot(q, ta) / aa + 0.5f, t = Vector2::Dot(q, tb) / bb + 0.5f;
                if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
                // Walks from the upper-left picture corner by s towards the end of `a` and by t
                // towards the end of `b`, so flipped or turned picture coordinates work too: from
                // 0 to 64 with s = 0.5 reads column 32. The clamp keeps coordinates on or past the
                // edge inside the picture.
                const int sx = std::clamp(static_cast<int>(std::floor(key.u0 + s * (key.u1 - key.u0) + t * (key.u2 - key.u0))), 0, pw - 1);
                const int sy = std::clamp(static_cast<int>(std::floor(key.v0 + s * (key.v1 - key.v0) + t * (key.v2 - key.v0))), 0, ph - 1);
                // Copying the four bytes keeps them in R, G, B, A order in memory on any byte
                // order, which is what RGBA32 means to SDL.
                std::memcpy(&rgba[static_cast<size_t>(j) * static_cast<size_t>(bw) + static_cast<size_t>(i)],
                            &pixels[(static_cast<size_t>(sy) * static_cast<size_t>(pw) + static_cast<size_t>(sx)) * 4], 4);
            }
        }
        Turned made{nullptr, {}, bw, bh, frame_};
        if (soft_) {
            made.soft = SoftPicture(reinterpret_cast<const uint8_t*>(rgba.data()), bw, bh, static_cast<size_t>(bw) * 4, softOrder_);
        } else {
            made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bw, bh);
            if (!made.texture) return false;
            SDL_UpdateTexture(made.texture, nullptr, rgba.data(), bw * 4);
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        }
        it = turned_.emplace(key, std::move(made)).first;
    }
    Turned& piece = it->second;
    piece.used = frame_;
    // The box is larger than the rectangle it holds, so the two are matched at their centres, then
    // set on whole pixels: centre (100, 60) with a 107 x 85 piece starts at (47, 18).
    const Vector2 centre = (p[0] + p[2]) * 0.5f;
    const SDL_Rect dst{static_cast<int>(std::lround(centre.x - static_cast<float>(piece.width) / 2)),
                       static_cast<int>(std::lround(centre.y - static_cast<float>(piece.height) / 2)), piece.width, piece.height};
    if (soft_) {
        // The tint is applied while copying, on this path and through SDL below, so a turned piece
        // is shared by all colours.
        soft_->Copy(piece.soft, {0, 0, piece.width, piece.height}, dst.x, dst.y, tint);
        return true;
    }
    if (!piece.texture) return false;
    SDL_SetTextureColorMod(piece.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(piece.texture, tint.a);
    SDL_RenderCopy(renderer_, piece.texture, nullptr, &dst);
    return true;
}

// Splits the item into quads and draws each the cheapest way that fits: a copy, a cached scaled or
// turned piece, or triangles. The triangles are gathered and drawn in one call at the end, after
// the copied quads of the same item.
void FrameRenderer::DrawPicture(const DrawItem& item, const Picture& picture, PictureTexture& known) {
    if (item.points.size() != 4 || item.uvs.size() != 4) {
        if (SDL_Texture* texture = TextureOf(known)) DrawPolygon(item, texture, item.color);
        return;
    }
    // A plain picture is its own quad; sliced and tiled ones are their meshes.
    const Vector2 size{static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
    const Vector2* points = item.points.data();
    const Vector2* uvs = item.uvs.data();
    size_t count = 4;
    // Declared outside the branch because `points` and `uvs` go on pointing into its vectors until
    // the loop below is done.
    PictureMesh mesh;
    if (item.imageType == Image::Type::Sliced || item.imageType == Image::Type::Tiled) {
        const PictureMesh::Quad quad{item.points[0], item.points[1], item.points[2], item.points[3]};
        mesh = item.imageType == Image::Type::Sliced ? PictureMesh::Sliced(quad, item.border, item.unitScale, size)
                                                     : PictureMesh::Tiled(quad, item.border, item.unitScale, size);
        points = mesh.points.data();
        uvs = mesh.uvs.data();
        count = std::min(mesh.points.size(), mesh.uvs.size());
    }
    const SDL_Color c{Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a)};
    const bool opaque = known.opaque;
    SDL_Texture* texture = nullptr;
    // The picture's texture with this item's tint, made when first needed.
    auto tinted = [&]() -> SDL_Texture* {
        // Set once in each call, not when the texture is made, since the shared texture may still
        // carry another item's tint. A picture drawn wholly through the direct path does not get
        // here and needs no texture.
        if (!texture && (texture = TextureOf(known))) {
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            // An opaque picture drawn opaque replaces what is under it: a copy without blending.
            SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        return texture;
    };
    // Upright rectangles are copied (exact picture pixels, and the fastest path of the software
    // renderer); anything turned or mirrored goes through the triangles.
    std::vector<SDL_Vertex> triangles;
    std::vector<int> indices;
    for (size_t q = 0; q + 3 < count; q += 4) {
        const Vector2 *p = &points[q], *uv = &uvs[q];
        // Upright corners are not enough: the picture coordinates must also run rightwards and
        // downwards, or a plain copy would lose a mirroring.
        if (Upright(p) && uv[2].x > uv[1].x && uv[0].y > uv[1].y) {
            const auto px = [](float v) { return static_cast<int>(std::lround(v)); };
            // Texture coordinates become whole picture pixels: 0.25 to 0.75 of a 64-pixel width is
            // columns 16 to 48. A part that rounds to nothing is skipped.
            const int sx0 = px(uv[1].x * size.x), sy0 = px(uv[1].y * size.y), sx1 = px(uv[2].x * size.x), sy1 = px(uv[0].y * size.y);
            if (sx1 <= sx0 || sy1 <= sy0) continue;
            const SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
            if (software_) {
                // The edges are rounded, not the sizes, so neighbouring slices meet without a gap:
                // one from 10.4 to 20.6 covers 10 to 21, and the next, starting at 20.6, begins at
                // 21.
                const SDL_Rect dst{px(p[1].x), px(p[1].y), px(p[2].x) - px(p[1].x), px(p[0].y) - px(p[1].y)};
                if (dst.w <= 0 || dst.h <= 0) continue;
                if (soft_) {
                    const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
                    if (dst.w == src.w && dst.h == src.h && plain) {
                        soft_->Copy(SoftOf(known), src, dst.x, dst.y, c);
                        continue;
                    }
                    // Stretched or tinted: a piece at this size and tint, made once and then copied.
                    constexpr long kMaxPixels = 1L << 20;
                    // Up to 1,048,576 pixels (1024 x 1024) are kept as a piece; a larger target is
                    // scaled straight into the surface each time, so the cache holds no such large
                    // copies.
                    if (static_cast<long>(dst.w) * dst.h > kMaxPixels) {
                        soft_->CopyScaled(SoftOf(known), src, dst, c);
                        continue;
                    }
                    // Here the tint is baked into the piece and so belongs in its key, unlike in
                    // ScaledPiece; the copy below therefore uses plain white. A fading picture
                    // makes a new piece for each alpha value.
                    const uint32_t tint = uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | c.a;
                    const PieceKey key{&picture, src.x, src.y, src.w, src.h, dst.w, dst.h, tint};
                    auto found = pieces_.find(key);
                    if (found == pieces_.end())
                        found = pieces_.emplace(key, Piece{nullptr, SoftOf(known).Scaled(src, dst.w, dst.h, c, softOrder_), frame_}).first;
                    found->second.used = frame_;
                    const SoftPicture& piece = found->second.soft;
                    soft_->Copy(piece, {0, 0, piece.Width(), piece.Height()}, dst.x, dst.y, {255, 255, 255, 255});
                    continue;
                }
                // Without a texture none of the item's remaining quads could be drawn either, so
                // the whole item ends here.
                if (!tinted()) return;
                if (dst.w == src.w && dst.h == src.h) {
                    SDL_RenderCopy(renderer_, texture, &src, &dst);
                    continue;
                }
                // When no piece can be had, control falls out of this block to the stretched SDL
                // copy below.
                if (SDL_Texture* piece = ScaledPiece(picture, src, dst.w, dst.h)) {
                    SDL_SetTextureColorMod(piece, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(piece, c.a);
                    SDL_SetTextureBlendMode(piece, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                    SDL_RenderCopy(renderer_, piece, nullptr, &dst);
                    continue;
                }
            }
            if (!tinted()) return;
            const SDL_FRect dst{p[1].x, p[1].y, p[2].x - p[1].x, p[0].y - p[1].y};
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
            if (soft_) SDL_RenderFlush(renderer_);
            continue;
        }
        if (software_ && DrawTurned(p, uv, picture, c)) continue;
        // Indices count from the quad's own first vertex: the second quad gathered has base 4 and
        // gives 4-5-6 and 4-6-7.
        const int base = static_cast<int>(triangles.size());
        for (int k = 0; k < 4; ++k) triangles.push_back({{p[k].x, p[k].y}, c, {uv[k].x, uv[k].y}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (triangles.empty() || !tinted()) return;
    // The vertices carry the tint; the texture's own tint stays neutral for them.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture, triangles.data(), static_cast<int>(triangles.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (soft_) SDL_RenderFlush(renderer_);
}

// Draws a text item, which must have its four corners. The box is measured along its edges, so a
// turned label has the same size as an upright one: the text is painted upright and turned only
// when copied.
void FrameRenderer::DrawLabel(const DrawItem& item) {
    const Vector2 c0 = item.points[0], c1 = item.points[1], c3 = item.points[3];
    const float boxW = Vector2::Distance(c0, c3), boxH = Vector2::Distance(c0, c1);
    const Vector2 centre = (item.points[0] + item.points[2]) * 0.5f;
    // The key holds what shapes the painted pixels, so any new layout setting has to be added
    // here. Sizes are rounded to limit repaints: font sizes 18.0 and 18.1 both give 72 quarters.
    // Alpha and angle are left out because they are applied at copy time, so a fading or turning
    // label keeps its texture.
    std::string key = item.text;
    key += '\x1f' + std::to_string(std::lround(item.fontSize * 4)) + ',' + std::to_string(std::lround(boxW)) + ',' +
           std::to_string(std::lround(boxH)) + ',' + std::to_string(static_cast<int>(item.alignment)) + ',' +
           std::to_string(item.bold) + std::to_string(item.italic) + std::to_string(item.richText) +
           std::to_string(item.wrap) + std::to_string(item.ellipsis) + std::to_string(item.overflow) + ',' +
           std::to_string(std::lround(item.lineSpacing * 100)) + ',' + std::to_string(Byte(item.color.r)) + ',' +
           std::to_string(Byte(item.color.g)) + ',' + std::to_string(Byte(item.color.b));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        LabelTexture label;
        // Painted at full alpha to match the key; the item's own alpha comes in when the label is
        // copied.
        const Color base{item.color.r, item.color.g, item.color.b, 1};
        const auto runs = RichText::Parse(item.text, item.richText, base, item.bold, item.fontSize, item.italic);
        TextPainter::Painted p = painter_.Paint(runs, item.lineSpacing, item.wrap, item.alignment, boxW, boxH, item.ellipsis,
                                                item.overflow);
        ++labelPaints_;
        if (p.surface) {
            label.texture = SDL_CreateTextureFromSurface(renderer_, p.surface);
            label.width = p.surface->w;
            label.height = p.surface->h;
            label.x = p.x;
            label.y = p.y;
            // The soft copy is made in addition to the texture, because a turned label goes
            // through SDL even when the rest is drawn directly.
            if (soft_)
                if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(p.surface, SDL_PIXELFORMAT_RGBA32, 0)) {
                    label.soft = SoftPicture(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                                             static_cast<size_t>(rgba->pitch), softOrder_);
                    SDL_FreeSurface(rgba);
                }
            SDL_FreeSurface(p.surface);
            if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
        } else {
            // The entry is stored without a texture all the same, so a failed text is not painted
            // again while it stays in use.
            LogOnce("text:" + NameOf(item), "window: the text of '" + NameOf(item) + "' cannot be drawn");
        }
        it = texts_.emplace(std::move(key), std::move(label)).first;
    }
    LabelTexture& label = it->second;
    label.used = frame_;
    // The painter's offset counts from the box's upper-left corner: centre (200, 100), box 80 x 20
    // and offset (5, -3) put the text at (165, 87).
    SDL_FRect dst{centre.x - boxW / 2 + label.x, centre.y - boxH / 2 + label.y, static_cast<float>(label.width),
                  static_cast<float>(label.height)};
    if (item.angle == 0) {
        // Upright text on whole pixels, as SDL's software renderer places it: a GPU renderer's
        // nearest sampling at a fractional place doubles some glyph columns and drops others.
        dst.x = static_cast<float>(static_cast<int>(dst.x));
        dst.y = static_cast<float>(static_cast<int>(dst.y));
        if (soft_ && !label.soft.Empty()) {
            soft_->Copy(label.soft, {0, 0, label.width, label.height}, static_cast<int>(dst.x), static_cast<int>(dst.y),
                        {255, 255, 255, Byte(item.color.a)});
            return;
        }
    }
    if (!label.texture) return;
    SDL_SetTextureAlphaMod(label.texture, Byte(item.color.a));
    // The pivot is the box's centre relative to the text's corner, (35, 13) for a text at (165,
    // 87) in a box centred on (200, 100). Text aligned to one side thus swings around the box and
    // not around itself.
    const SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
    SDL_RenderCopyExF(renderer_, label.texture, nullptr, &dst, item.angle, &pivot, SDL_FLIP_NONE);
    if (soft_) SDL_RenderFlush(renderer_);
}

// Draws one frame in list order, later items over earlier ones. The counter goes up first, since
// the `used` marks set below and the ages checked in Evict are measured against it.
void FrameRenderer::Draw(const DrawList& list, Color background) {
    ++frame_;
    source_.BeginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    BeginDirect();
    if (soft_) {
        // The background's own alpha is ignored; the frame starts out opaque.
        soft_->Clear({Byte(background.r), Byte(background.g), Byte(background.b), 255});
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const PixelRect whole{0, 0, static_cast<float>(outWidth_), static_cast<float>(outHeight_)};
    bool clipped = false;
    for (const DrawItem& item : list) {
        // A box or picture wholly outside the window or its clip shows nothing (labels may spill
        // out of their boxes, so they are always drawn).
        if (item.kind != DrawItem::Kind::Text && !item.points.empty() && outWidth_ > 0 && outHeight_ > 0) {
            // Items skipped here leave the clip state untouched and do not mark their cache
            // entries, so a picture that stays out of sight ages towards eviction. Touching edges
            // count as outside: in a window 800 wide, a box starting at x = 800 is skipped.
            const PixelRect box = item.Bounds(), seen = item.clip ? whole.Intersect(*item.clip) : whole;
            if (box.XMax() <= seen.x || box.YMax() <= seen.y || box.x >= seen.XMax() || box.y >= seen.YMax()) continue;
        }
        if (item.clip) {
            // The clip is widened to whole pixels: 10.4 to 50.2 becomes 10 to 51, a width of 41.
            // SDL and the direct writer both get it, because either may draw the item.
            const SDL_Rect r{static_cast<int>(std::floor(item.clip->x)), static_cast<int>(std::floor(item.clip->y)),
                             static_cast<int>(std::ceil(item.clip->XMax()) - std::floor(item.clip->x)),
                             static_cast<int>(std::ceil(item.clip->YMax()) - std::floor(item.clip->y))};
            SDL_RenderSetClipRect(renderer_, &r);
            if (soft_) soft_->SetClip(&r);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            if (soft_) soft_->SetClip(nullptr);
            clipped = false;
        }
        switch (item.kind) {
            case DrawItem::Kind::Fill:
                DrawPolygon(item, nullptr, item.color);
                break;
            case DrawItem::Kind::Picture: {
                PictureSource::Found found = source_.Find(item);
                if (found.failed) break;  // logged where it was found
                if (!found.picture) {
                    DrawPolygon(item, nullptr, item.color);  // no picture: a flat rectangle of its colour
                    break;
                }
                PictureTexture* known = Known(found.picture);
                // The direct path can do without a texture, so there only a missing entry counts
                // as a failure. Through SDL the texture is made at this point, ahead of
                // DrawPicture.
                if (!known || (!soft_ && !TextureOf(*known))) {
                    LogOnce("texture:" + NameOf(item), "window: the picture of '" + NameOf(item) + "' cannot be drawn (" +
                                                           std::to_string(found.picture->Width()) + "x" +
                                                           std::to_string(found.picture->Height()) + ")");
                    break;
                }
                if (known->uniform) {  // a plain colour (white boxes, the dimmer): a tinted fill
                    // Every part of such a picture looks the same, so slicing, tiling and scaling
                    // can be skipped. The colours multiply: alpha 0.5 on a picture of alpha 0.5
                    // fills with 0.25.
                    DrawPolygon(item, nullptr,
                                {item.color.r * known->colour.r, item.color.g * known->colour.g, item.color.b * known->colour.b,
                                 item.color.a * known->colour.a});
                    break;
                }
                DrawPicture(item, *found.picture, *known);
                break;
            }
            case DrawItem::Kind::Text:
                DrawLabel(item);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Noted before the reset, which drops the direct view: its pixel pointer must not outlive the
    // frame, as the surface may be replaced before the next one.
    drewDirectly_ = soft_.has_value();
    soft_.reset();
    Evict();
}

// Must run after the drawing, when everything shown this frame carries the current frame number.
// Textures are destroyed by hand before their entries are erased.
void FrameRenderer::Evict() {
    // Labels and scaled pieces not drawn this frame go at once (texts change often); pictures
    // after a few seconds unseen or when their picture is gone.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used == frame_) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = texts_.erase(it);
    }
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        // Directly drawn pieces (a growing net's sizes) come back within a few frames.
        if (it->second.used == frame_ || (!it->second.texture && it->second.used + 4 >= frame_)) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = pieces_.erase(it);
    }
    for (auto it = turned_.begin(); it != turned_.end();) {
        // Turned pieces get the same four frames of grace whether or not they have a texture, as
        // resampling them is costly and a slow turn returns to the same step.
        if (it->second.used + 4 >= frame_) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = turned_.erase(it);
    }
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        // 300 frames are five seconds at 60 frames a second. The cache holds pictures weakly, so
        // it does not keep one alive, and an entry whose picture is gone is dropped without
        // waiting.
        if (it->second.used + 300 >= frame_ && !it->second.picture.expired()) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = pictures_.erase(it);
    }
}

// Reads back the whole output as RGBA bytes, the layout the rest of this code expects of a
// Picture, or gives an empty one when the size is unknown or zero. Call it before presenting,
// since the back buffer's content is not defined afterwards.
Picture FrameRenderer::ReadPixels() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return Picture();
    Picture pic(w, h);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pic.Pixels().data(), w * 4);
    return pic;
}

}  // namespace Platform::Render
