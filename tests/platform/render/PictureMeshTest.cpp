// The meshes of sliced and tiled pictures: borders at their size (scaled with the canvas, shrunk
// when the quad is smaller), tiles at the picture's size with the last one cut, and a cap on the
// number of tiles.
#include <gtest/gtest.h>

#include "platform/render/PictureMesh.h"

namespace Platform::Render {
namespace {

// An axis-aligned quad of the window: x, y its upper-left corner.
PictureMesh::Quad Box(float x, float y, float w, float h) { return {{{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}}}; }

// The distinct x positions of a mesh's points, sorted.
std::vector<float> Xs(const PictureMesh& m) {
    std::vector<float> xs;
    for (const Vector2& p : m.points) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::abs(a - b) < 1e-3f; }), xs.end());
    return xs;
}

TEST(PictureMeshTest, SlicedBordersKeepTheirSizeScaleWithTheCanvasAndShrinkInSmallQuads) {
    const Sprite::Border b{16, 16, 16, 16};
    struct Case {
        const char* what;
        float width, unitScale;
        std::vector<float> xs;
    } cases[] = {
        {"a wide quad", 200, 1, {0, 16, 184, 200}},
        {"the canvas at 1.5x", 200, 1.5f, {0, 24, 176, 200}},
        {"a quad narrower than both borders", 20, 1, {0, 10, 20}},
    };
    for (const Case& c : cases) {
        const PictureMesh m = PictureMesh::Sliced(Box(0, 0, c.width, 48), b, c.unitScale, {48, 48});
        const std::vector<float> xs = Xs(m);
        ASSERT_EQ(xs.size(), c.xs.size()) << c.what;
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-3f) << c.what << " #" << i;
    }
    // Nine cells, the corners showing the picture's corners.
    const PictureMesh m = PictureMesh::Sliced(Box(0, 0, 200, 100), b, 1, {48, 48});
    EXPECT_EQ(m.Quads(), 9u);
    EXPECT_NEAR(m.uvs[0].x, 0, 1e-6f);
    EXPECT_NEAR(m.uvs[2].x, 16.f / 48, 1e-6f);
    // No borders: one stretched quad.
    EXPECT_EQ(PictureMesh::Sliced(Box(0, 0, 200, 100), {}, 1, {48, 48}).Quads(), 1u);
}

TEST(PictureMeshTest, TilesRepeatAtThePictureSizeAndTheLastIsCut) {
    // 32x32 with no borders over 100x40: 4 columns (the last 4 px wide) and 2 rows (the last 8 high).
    const PictureMesh m = PictureMesh::Tiled(Box(0, 0, 100, 40), {}, 1, {32, 32});
    EXPECT_EQ(m.Quads(), 8u);
    const std::vector<float> xs = Xs(m);
    EXPECT_EQ(xs, (std::vector<float>{0, 32, 64, 96, 100}));
    float maxU = 0;
    for (size_t i = 0; i < m.points.size(); ++i)
        if (std::abs(m.points[i].x - 100) < 1e-3f) maxU = std::max(maxU, m.uvs[i].x);
    EXPECT_NEAR(maxU, 4.f / 32, 1e-5f);
    // Borders: corners once, edges and centre repeated (here 16 px middles of a 48 px picture).
    const PictureMesh framed = PictureMesh::Tiled(Box(0, 0, 96, 64), {16, 16, 16, 16}, 1, {48, 48});
    EXPECT_EQ(Xs(framed), (std::vector<float>{0, 16, 32, 48, 64, 80, 96}));
    EXPECT_EQ(framed.Quads(), 6u * 4u);
}

TEST(PictureMeshTest, ATinyPictureOverAHugeQuadKeepsToTheTileCap) {
    const PictureMesh m = PictureMesh::Tiled(Box(0, 0, 4000, 4000), {}, 1, {1, 1});
    EXPECT_LE(m.Quads(), static_cast<size_t>(PictureMesh::MaxTiles));
    EXPECT_GT(m.Quads(), 1000u);
    // Degenerate input draws the plain quad.
    EXPECT_EQ(PictureMesh::Tiled(Box(0, 0, 10, 10), {}, 1, {0, 0}).Quads(), 1u);
}

}  // namespace
}  // namespace Platform::Render
