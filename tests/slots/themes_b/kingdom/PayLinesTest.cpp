// The pay-line drawer: the segments each line is made of, their angles and sizes, and showing and
// hiding whole lines.

#include <gtest/gtest.h>

#include "platform/engine/core/Transform.h"
#include "slots/themes_b/SlotLineGeometry.h"
#include "KingdomScreenFixture.h"

namespace KingdomTest {
namespace {

using Platform::Vector2;

TEST(SlotLineGeometryTest, SegmentAngleSigns) {
    struct Case {
        Vector2 from, to;
        float degrees;
    } cases[] = {
        {{0, 0}, {10, 0}, 0},        // flat
        {{0, 0}, {10, 10}, 45},      // rises to the right
        {{0, 0}, {10, -10}, -45},    // falls to the right
        {{10, 10}, {0, 0}, 45},      // falls to the left
        {{10, 0}, {0, 10}, -45},     // rises to the left
        {{0, 10}, {0, 0}, 90},       // vertical, end lower
        {{0, 0}, {0, 10}, -90},      // vertical, end higher
        {{5, 5}, {5, 5}, 0},         // no length
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SlotLineGeometry::SegmentAngle(c.from, c.to), c.degrees, 1e-3)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
}

TEST(SlotLineGeometryTest, TableVisitsEveryReelOnceFromItsLabel) {
    for (int n = 1; n <= SlotLineGeometry::LineCount; ++n) {
        const auto& line = SlotLineGeometry::Lines()[n - 1];
        ASSERT_GE(line.size(), 3u) << n;
        EXPECT_EQ(line[0], n);
        for (size_t i = 1; i < line.size(); ++i) EXPECT_TRUE(line[i] >= 1 && line[i] <= 15) << n;
        // Lines 1..10 start on reel 1, lines 11..20 on reel 5.
        EXPECT_EQ((line[1] - 1) % 5, n <= 10 ? 0 : 4) << n;
    }
}

using PayLinesTest = KingdomScreenTest;

std::vector<Platform::Transform*> Segments(DrawLine* lines, int n) {
    std::vector<Platform::Transform*> out;
    for (const auto& image : lines->_listLineSprite)
        if (image && image->GetGameObject()->Parent() == lines->_line[n - 1].Get())
            out.push_back(image->GetGameObject()->GetTransform());
    return out;
}

TEST_F(PayLinesTest, EachLineHasOneSegmentPerPointWithTheAsinAngle) {
    size_t total = 0;
    for (int n = 1; n <= 20; ++n) {
        const auto segments = Segments(lines, n);
        EXPECT_EQ(segments.size(), SlotLineGeometry::Lines()[n - 1].size() - 1) << n;
        total += segments.size();
        for (auto* t : segments) EXPECT_FLOAT_EQ(t->SizeDelta().y, 38) << n;
    }
    EXPECT_EQ(total, lines->_listLineSprite.size());
    // Line 1: label to P6 and P6 to P10, both flat.
    const auto line1 = Segments(lines, 1);
    ASSERT_EQ(line1.size(), 2u);
    for (auto* t : line1) EXPECT_FLOAT_EQ(t->LocalEulerAngles().z, 0);
    EXPECT_FLOAT_EQ(line1[1]->SizeDelta().x, 600);  // P6 to P10 across four reels
    // Line 8: P1 to P12 falls to the right, P12 to P3 rises to the right.
    const auto line8 = Segments(lines, 8);
    ASSERT_EQ(line8.size(), 5u);
    EXPECT_LT(line8[1]->LocalEulerAngles().z, 0);
    EXPECT_GT(line8[2]->LocalEulerAngles().z, 0);
    EXPECT_NEAR(line8[1]->LocalPosition().x, -225, 1e-3);  // midpoint of P1 and P12
}

TEST_F(PayLinesTest, ShowsAndHidesWholeLines) {
    EXPECT_TRUE(Shown().empty());
    lines->ShowLine(7);
    EXPECT_EQ(Shown(), std::vector<int>{7});
    for (int id : {0, 21}) lines->ShowLine(id);
    lines->HideLine(-1);
    EXPECT_EQ(Shown(), std::vector<int>{7});
    lines->HideAllLine();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PayLinesTest, SetSpriteLineTakesTheRoomPictureAndItsHeight) {
    std::vector<float> widths;
    for (const auto& image : lines->_listLineSprite) widths.push_back(image->GetGameObject()->GetTransform()->SizeDelta().x);
    lines->SetSpriteLine(3);
    for (size_t i = 0; i < lines->_listLineSprite.size(); ++i) {
        Platform::Image* image = lines->_listLineSprite[i].Get();
        EXPECT_EQ(image->GetSprite(), lines->SprLine[2]);
        EXPECT_FLOAT_EQ(image->GetGameObject()->GetTransform()->SizeDelta().y, lines->SprLine[2]->size.y);
        EXPECT_FLOAT_EQ(image->GetGameObject()->GetTransform()->SizeDelta().x, widths[i]);
    }
    lines->SetSpriteLine(4);  // no such room: unchanged
    EXPECT_EQ(lines->_listLineSprite[0]->GetSprite(), lines->SprLine[2]);
}

}  // namespace
}  // namespace KingdomTest
