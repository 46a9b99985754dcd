/*
 * Holds the fixed table of line paths and turns two points into the tilt of the segment between
 * them.
 */
#include "slots/themes_b/SlotLineGeometry.h"

#include <cmath>

namespace SlotLineGeometry {

const std::array<std::vector<int32_t>, LineCount>& Lines() {
    static const std::array<std::vector<int32_t>, LineCount> lines = {{
        {1, 6, 10},           {2, 1, 5},           {3, 11, 15},          {4, 6, 7, 3, 9, 10},   {5, 6, 7, 13, 9, 10},
        {6, 1, 2, 8, 4, 5},   {7, 11, 12, 8, 14, 15}, {8, 1, 12, 3, 14, 5}, {9, 11, 2, 13, 4, 15}, {10, 6, 2, 13, 4, 10},
        {11, 15, 3, 11},      {12, 5, 13, 1},      {13, 10, 4, 12, 6},   {14, 10, 14, 2, 6},    {15, 15, 9, 7, 11},
        {16, 5, 9, 7, 1},     {17, 10, 14, 12, 6}, {18, 10, 4, 2, 6},    {19, 5, 4, 12, 11},    {20, 15, 14, 2, 1},
    }};
    return lines;
}

float SegmentAngle(Platform::Vector2 from, Platform::Vector2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Coinciding points would divide by zero below, so they count as level.
    if (distance <= 0) return 0;
    const float degrees = std::asin(std::fabs(from.y - to.y) / distance) * 180.0f / 3.1415927f;
    // The arcsine gives only the steepness, 0 to 90, and the sign comes from the direction. (0, 0)
    // to (10, 10) gives 45 and (0, 10) to (10, 0) gives -45; swapping the ends of a slanted
    // segment keeps its angle.
    const bool positive = (from.y < to.y && from.x < to.x) || (from.y >= to.y && from.x >= to.x);
    return positive ? degrees : -degrees;
}

}  // namespace SlotLineGeometry
