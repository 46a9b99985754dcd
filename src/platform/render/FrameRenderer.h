#pragma once
// FrameRenderer: draws a DrawList with an SDL renderer (a window's, or a software one over a
// picture for tests and benchmarks). Pictures become textures once and stay while their picture
// lives; sliced and tiled pictures are drawn as their meshes (PictureMesh). Labels are painted once
// for each content, size, style, colour and box and kept while they are drawn, so a frame in which
// no text changed paints none (LabelPaints counts the paints).
// An element that cannot be drawn (no font, a picture that does not decode or is too large) is
// skipped and logged once; nothing here stops the frame.
// With SDL's software renderer over a 32-bit surface (the window's, or the one given), pictures,
// boxes and upright labels are written into the surface directly (SoftBlit), which is many times
// faster than SDL's own tinted, faded and scaled copies; what is neither (fans, turned labels)
// still goes through SDL. Items wholly outside the surface or their clip are skipped.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/PictureSource.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/TextPainter.h"


namespace Platform::Render {

class FontSet;

class FrameRenderer {
public:
    // `target`: the surface a software renderer made by SDL_CreateSoftwareRenderer draws into (SDL
    // does not tell it); a window's software renderer finds its window's surface itself.
    FrameRenderer(SDL_Renderer* renderer, FontSet& fonts, SDL_Surface* target = nullptr);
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

    // Whether the last frame was written into the surface directly.
    bool DrewDirectly() const { return drewDirectly_; }

private:
    struct PictureTexture {
        std::weak_ptr<const Picture> picture;
        SDL_Texture* texture = nullptr;  // made when first drawn through SDL
        SoftPicture soft;                // made when first drawn directly
        uint64_t used = 0;
        bool opaque = false;   // every pixel fully opaque: drawn untinted, it needs no blending
        bool uniform = false;  // every pixel the same: drawn as a box of that colour
        Color colour;
    };
    // The known picture (its kind looked at once); null when it is too large to draw.
    PictureTexture* Known(const std::shared_ptr<const Picture>& picture);
    SDL_Texture* TextureOf(PictureTexture& known);
    const SoftPicture& SoftOf(PictureTexture& known);
    // Sets soft_ when this frame can be written into the surface directly.
    void BeginDirect();
    void DropCaches();
    void DrawPolygon(const DrawItem& item, SDL_Texture* texture, Color colour);
    void DrawPicture(const DrawItem& item, const Picture& picture, PictureTexture& known);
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
    SDL_Surface* target_ = nullptr;
    std::optional<SoftTarget> soft_;  // the surface while a frame is drawn directly
    bool drewDirectly_ = false;
    PixelOrder softOrder_;            // the order the kept soft pictures are in
    int outWidth_ = 0, outHeight_ = 0;

    std::unordered_map<const Picture*, PictureTexture> pictures_;
    struct LabelTexture {
        SDL_Texture* texture = nullptr;
        SoftPicture soft;  // direct drawing: the painted label, when upright
        float x = 0, y = 0;
        int width = 0, height = 0;
        uint64_t used = 0;
    };
    std::unordered_map<std::string, LabelTexture> texts_;
    struct PieceKey {
        const Picture* picture;
        int x, y, w, h, width, height;
        uint32_t tint;  // direct drawing: the tint folded into the piece (RGBA bytes); 0 for SDL's
        bool operator==(const PieceKey&) const = default;
    };
    struct PieceHash {
        size_t operator()(const PieceKey& k) const;
    };
    struct Piece {
        SDL_Texture* texture = nullptr;
        SoftPicture soft;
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
        bool direct;  // kept for the direct drawing, not as a texture
        bool operator==(const TurnKey&) const = default;
    };
    struct TurnHash {
        size_t operator()(const TurnKey& k) const;
    };
    struct Turned {
        SDL_Texture* texture = nullptr;
        SoftPicture soft;
        int width = 0, height = 0;
        uint64_t used = 0;
    };
    std::unordered_map<TurnKey, Turned, TurnHash> turned_;
};

}  // namespace Platform::Render
