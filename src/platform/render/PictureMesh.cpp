#include "platform/render/PictureMesh.h"

#include <algorithm>
#include <cmath>

namespace Platform::Render {

namespace {

Vector2 At(const PictureMesh::Quad& c, float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }

// The stops of one axis: the quad's length split into a start border, a middle and an end
// border (in window pixels), with the matching picture fractions.
struct Axis {
    float length = 0;          // the quad's, window pixels
    float start = 0, end = 0;  // the borders, window pixels
    float pStart = 0, pEnd = 0;  // the borders, fractions of the picture
    float tile = 0;            // the middle's tile, window pixels
};

Axis MakeAxis(float length, float startPx, float endPx, float picturePx, float unitScale) {
    Axis a;
    a.length = length;
    startPx = std::clamp(startPx, 0.f, picturePx);
    endPx = std::clamp(endPx, 0.f, picturePx - startPx);
    a.pStart = picturePx > 0 ? startPx / picturePx : 0;
    a.pEnd = picturePx > 0 ? endPx / picturePx : 0;
    a.start = startPx * unitScale;
    a.end = endPx * unitScale;
    if (a.start + a.end > length && a.start + a.end > 0) {
        const float k = length / (a.start + a.end);
        a.start *= k;
        a.end *= k;
    }
    a.tile = (picturePx - startPx - endPx) * unitScale;
    return a;
}

// The cells of one axis for a tiled picture: {from, to} in window pixels and the picture fractions.
struct Cell {
    float from, to, pFrom, pTo;
};

std::vector<Cell> Cells(const Axis& a, bool tiled, int maxMiddle) {
    std::vector<Cell> out;
    const float midFrom = a.start, midTo = a.length - a.end;
    if (a.start > 0) out.push_back({0, a.start, 0, a.pStart});
    if (midTo > midFrom) {
        const float p0 = a.pStart, p1 = 1 - a.pEnd;
        if (!tiled || !(a.tile > 0)) {
            out.push_back({midFrom, midTo, p0, p1});
        } else {
            float tile = a.tile;
            if ((midTo - midFrom) / tile > static_cast<float>(maxMiddle)) tile = (midTo - midFrom) / static_cast<float>(maxMiddle);
            for (float x = midFrom; x < midTo - 1e-3f; x += tile) {
                const float to = std::min(x + tile, midTo);
                out.push_back({x, to, p0, p0 + (p1 - p0) * (to - x) / tile});
            }
        }
    }
    if (a.end > 0) out.push_back({a.length - a.end, a.length, 1 - a.pEnd, 1});
    return out;
}

PictureMesh Build(const PictureMesh::Quad& quad, const Sprite::Border& border, float unitScale, Vector2 size, bool tiled) {
    const float w = Vector2::Distance(quad[0], quad[3]), h = Vector2::Distance(quad[0], quad[1]);
    if (!(w > 0 && h > 0) || !(size.x > 0 && size.y > 0) || !(unitScale > 0)) return PictureMesh::Stretched(quad);
    PictureMesh mesh;
    const Axis x = MakeAxis(w, border.left, border.right, size.x, unitScale);
    const Axis y = MakeAxis(h, border.bottom, border.top, size.y, unitScale);
    // The middle's tiles on each axis, kept so that all cells stay within MaxTiles.
    const int perAxis = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(PictureMesh::MaxTiles))) - 2);
    const std::vector<Cell> xs = Cells(x, tiled, perAxis), ys = Cells(y, tiled, perAxis);
    mesh.points.reserve(xs.size() * ys.size() * 4);
    for (const Cell& cy : ys)
        for (const Cell& cx : xs)
            mesh.Add(quad, cx.from / w, cy.from / h, cx.to / w, cy.to / h, cx.pFrom, cy.pFrom, cx.pTo, cy.pTo);
    return mesh;
}

}  // namespace

void PictureMesh::Add(const Quad& quad, float u0, float v0, float u1, float v1, float pu0, float pv0, float pu1, float pv1) {
    if (!(u1 > u0 && v1 > v0)) return;
    const int base = static_cast<int>(points.size());
    points.insert(points.end(), {At(quad, u0, v0), At(quad, u0, v1), At(quad, u1, v1), At(quad, u1, v0)});
    uvs.insert(uvs.end(), {{pu0, 1 - pv0}, {pu0, 1 - pv1}, {pu1, 1 - pv1}, {pu1, 1 - pv0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

PictureMesh PictureMesh::Stretched(const Quad& quad) {
    PictureMesh mesh;
    mesh.Add(quad, 0, 0, 1, 1, 0, 0, 1, 1);
    return mesh;
}

PictureMesh PictureMesh::Sliced(const Quad& quad, const Sprite::Border& border, float unitScale, Vector2 pictureSize) {
    if (border.Empty()) return Stretched(quad);
    return Build(quad, border, unitScale, pictureSize, false);
}

PictureMesh PictureMesh::Tiled(const Quad& quad, const Sprite::Border& border, float unitScale, Vector2 pictureSize) {
    return Build(quad, border, unitScale, pictureSize, true);
}

}  // namespace Platform::Render
