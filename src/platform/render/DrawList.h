#pragma once
// DrawList: one frame of the user interface as the window draws it, in drawing order (what comes
// later lies on top). The layout pass (FrameLayout) fills it from the object tree; the renderer
// only reads it. Coordinates are window pixels with the origin at the upper-left corner.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Platform {
class GameObject;
}

namespace Platform::Render {

// A pixel rectangle of the window: x, y the upper-left corner.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    bool Empty() const { return !(width > 0 && height > 0); }
    bool Contains(float px, float py) const { return px >= x && px < XMax() && py >= y && py < YMax(); }
    PixelRect Intersect(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

struct DrawItem {
    enum class Kind { Fill, Picture, Text };
    Kind kind = Kind::Fill;
    // A convex polygon in window pixels (a quad for most graphics, a fan for radial fills) and, for
    // pictures, the matching texture coordinates (0..1, from the picture's upper-left corner).
    std::vector<Vector2> points;
    std::vector<Vector2> uvs;
    // The colour with the alpha of every canvas group above it.
    Color color;
    // Scroll viewports above the graphic; nothing is drawn outside.
    std::optional<PixelRect> clip;

    // Pictures: the sprite the widget shows (its pixels may have to be looked up), or a raw picture.
    SpritePtr sprite;
    std::shared_ptr<const Picture> picture;
    // The object that draws it (for pictures looked up by name and for logging); valid this frame.
    const GameObject* object = nullptr;
    // Sliced and tiled pictures: the kind (Simple for a plain stretch), the sprite's borders in
    // picture pixels and the window pixels one canvas unit takes, so that corners, edges and tiles
    // keep their size however large the quad is. `points` is then the quad itself.
    Image::Type imageType = Image::Type::Simple;
    Sprite::Border border;
    float unitScale = 1;

    // Texts: the content (rich-text markup kept), in pixels at the window's scale.
    std::string text;
    float fontSize = 14;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool wrap = true;
    bool ellipsis = false;  // a line cut at the box's edge ends with "…"
    bool overflow = false;  // lines below the box are drawn too
    TextAnchor alignment = TextAnchor::UpperLeft;
    float angle = 0;  // degrees, clockwise on screen

    // The axis-aligned box around the points.
    PixelRect Bounds() const;
};

using DrawList = std::vector<DrawItem>;

}  // namespace Platform::Render
