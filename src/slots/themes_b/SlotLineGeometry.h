#pragma once
// SlotLineGeometry: the twenty pay lines of the second slot family as the points the drawn line
// visits, and the angle of one drawn segment. A line's list holds its number first, then the cells
// 1..15 (row by row, five a row) it passes in order; the first segment starts at the line's label.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Math.h"

namespace SlotLineGeometry {

constexpr int LineCount = 20;
constexpr int PointCount = 15;

const std::array<std::vector<int32_t>, LineCount>& Lines();

// Degrees about z of a segment from `from` to `to`: positive when it rises to the right or falls
// to the left, negative otherwise; a vertical segment is +90 going down and -90 going up.
float SegmentAngle(Platform::Vector2 from, Platform::Vector2 to);

}  // namespace SlotLineGeometry
