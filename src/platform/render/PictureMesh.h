#pragma once
// PictureMesh: the triangles that draw one picture into a quad of the window, as a stretched
// picture (one quad), a 9-slice picture (corners kept at their size, edges stretched along their
// length, the centre stretched both ways) or a tiled one (corners kept, edges and centre repeated
// at the picture's size, the last row and column cut). Sizes in picture pixels become window
// pixels through `unitScale` (window pixels per canvas unit, a picture pixel being one unit).
// Borders wider than the quad shrink in proportion, as the engine's sliced images do.

#include <array>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Math.h"

namespace Platform::Render {

struct PictureMesh {
    std::vector<Vector2> points;  // window pixels
    std::vector<Vector2> uvs;     // 0..1 from the picture's upper-left corner
    std::vector<int> indices;     // three a triangle

    // Most tiles one picture is repeated into; past that the tiles grow to keep to it.
    static constexpr int MaxTiles = 4096;

    // `quad`: lower-left, upper-left, upper-right, lower-right corners in window pixels.
    using Quad = std::array<Vector2, 4>;
    static PictureMesh Stretched(const Quad& quad);
    static PictureMesh Sliced(const Quad& quad, const Sprite::Border& border, float unitScale, Vector2 pictureSize);
    static PictureMesh Tiled(const Quad& quad, const Sprite::Border& border, float unitScale, Vector2 pictureSize);

    size_t Quads() const { return indices.size() / 6; }

    // One rectangle of the quad, u to the right and v upwards (0..1 of the quad), showing the
    // picture's window (pu, pv from its lower-left corner, 0..1).
    void Add(const Quad& quad, float u0, float v0, float u1, float v1, float pu0, float pv0, float pu1, float pv1);
};

}  // namespace Platform::Render
