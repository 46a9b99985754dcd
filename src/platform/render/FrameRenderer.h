#pragma once
// FrameRenderer: draws a DrawList with an SDL renderer (a window's, or a software one over a
// picture for tests and benchmarks). Pictures become textures once and stay while their picture
// lives; sliced and tiled pictures are drawn as their meshes (PictureMesh). Labels are painted once
// for each content, size, style, colour and box and kept while they are drawn, so a frame in which
// no text changed paints none (LabelPaints counts the paints).
// An element that cannot be drawn (no font, a picture that does not decode or is too large) is
// skipped and logged once; nothing here stops the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureSource.h"
#include "platform/render/TextPainter.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace Platform::Render {

class FontSet;

class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, FontSet& fonts);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Clears to `background` and draws the list (no present).
    void Draw(const DrawList& list, Color background);
    // The pixels drawn so far, at the renderer's output size.
    Picture ReadPixels() const;

    size_t CachedTextures() const { return pictures_.size() + texts_.size(); }
    // Labels painted since the renderer was made.
    uint64_t LabelPaints() const { return labelPaints_; }

private:
    SDL_Texture* TextureOf(const std::shared_ptr<const Picture>& picture);
    void DrawPolygon(const DrawItem& item, SDL_Texture* texture);
    void DrawPicture(const DrawItem& item, const Picture& picture, SDL_Texture* texture, bool opaque);
    // The software renderer's copy of a picture's part at a drawn size, made once: its scaled and
    // blended copies are many times slower than a blend of the same size.
    SDL_Texture* ScaledPiece(const Picture& picture, const SDL_Rect& src, int width, int height);
    // A turned (or mirrored) rectangle of a picture drawn by a copy of a pre-turned piece: the
    // software renderer's triangles cost far more. False when the quad is not a rectangle.
    bool DrawTurned(const Vector2* points, const Vector2* uvs, const Picture& picture, const SDL_Color& tint);
    void DrawLabel(const DrawItem& item);
    void Evict();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    TextPainter painter_;
    PictureSource source_;
    uint64_t frame_ = 0;
    uint64_t labelPaints_ = 0;
    int maxTexture_ = 4096;
    bool software_ = false;  // the software renderer: filtered scaling costs far too much there
    struct PictureTexture {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture;
        uint64_t used;
        bool opaque;   // every pixel fully opaque: drawn untinted, it needs no blending
        bool uniform;  // every pixel the same: drawn as a box of that colour
        Color colour;
    };

    std::unordered_map<const Picture*, PictureTexture> pictures_;
    struct LabelTexture {
        SDL_Texture* texture = nullptr;
        float x = 0, y = 0;
        int width = 0, height = 0;
        uint64_t used = 0;
    };
    std::unordered_map<std::string, LabelTexture> texts_;
    struct PieceKey {
        const Picture* picture;
        int x, y, w, h, width, height;
        bool operator==(const PieceKey&) const = default;
    };
    struct PieceHash {
        size_t operator()(const PieceKey& k) const;
    };
    struct Piece {
        SDL_Texture* texture = nullptr;
        uint64_t used = 0;
    };
    std::unordered_map<PieceKey, Piece, PieceHash> pieces_;
    // Turned pieces by picture, source corners, size, angle step and mirroring; kept a few frames
    // unseen, as a turning fish comes back to the same step.
    struct TurnKey {
        const Picture* picture;
        int u0, v0, u1, v1, u2, v2;  // source pixels of the upper-left, upper-right, lower-left corners
        int width, height, step;
        bool mirrored;
        bool operator==(const TurnKey&) const = default;
    };
    struct TurnHash {
        size_t operator()(const TurnKey& k) const;
    };
    struct Turned {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t used = 0;
    };
    std::unordered_map<TurnKey, Turned, TurnHash> turned_;
};

}  // namespace Platform::Render
