/*
 * Lays children out in equal cells. Grid turns the child count into columns and rows, from the
 * fixed count or from the room inside the padding; PreferredSize and Rebuild both start from it,
 * so measuring and placing agree on the shape.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/Transform.h"

namespace Platform {

// Divisions round up so a partial line gets its own row or column: 7 children in 3 fixed columns
// give (7 + 2) / 3 = 3 rows. The setter keeps count_ at 1 or more, so it can divide.
void GridLayoutGroup::Grid(size_t n, int* cols, int* rows) const {
    const int count = static_cast<int>(n);
    if (constraint_ == Constraint::FixedColumnCount) {
        *cols = std::min(count_, std::max(1, count));
        *rows = (count + count_ - 1) / count_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        *rows = std::min(count_, std::max(1, count));
        *cols = (count + count_ - 1) / count_;
    } else {
        const float width = GetTransform()->Size().x - static_cast<float>(padding_.left + padding_.right);
        // A row has one gap fewer than cells, so one spacing is added to the width: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing an
        // exact fit.
        int fit = cell_.x + spacing_.x > 0 ? static_cast<int>(std::floor((width + spacing_.x + 0.001f) / (cell_.x + spacing_.x))) : 1;
        fit = std::max(1, fit);
        if (axis_ == Axis::Vertical) {
            const float height = GetTransform()->Size().y - static_cast<float>(padding_.top + padding_.bottom);
            int fitRows = cell_.y + spacing_.y > 0 ? static_cast<int>(std::floor((height + spacing_.y + 0.001f) / (cell_.y + spacing_.y))) : 1;
            *rows = std::max(1, std::min(fitRows, count));
            *cols = (count + *rows - 1) / *rows;
            return;
        }
        *cols = std::min(fit, std::max(1, count));
        *rows = (count + *cols - 1) / *cols;
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    int cols = 1, rows = 1;
    Grid(LayoutChildren().size(), &cols, &rows);
    return {static_cast<float>(padding_.left + padding_.right) + cols * cell_.x + std::max(0, cols - 1) * spacing_.x,
            static_cast<float>(padding_.top + padding_.bottom) + rows * cell_.y + std::max(0, rows - 1) * spacing_.y};
}

void GridLayoutGroup::Rebuild() {
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    int cols = 1, rows = 1;
    Grid(kids.size(), &cols, &rows);
    const Vector2 size = GetTransform()->Size();
    const float usedW = cols * cell_.x + (cols - 1) * spacing_.x;
    const float usedH = rows * cell_.y + (rows - 1) * spacing_.y;
    // The alignment fraction shares out the leftover width: 80 spare at 0.5 shifts the grid by 40.
    const float startX = static_cast<float>(padding_.left) +
                         (size.x - static_cast<float>(padding_.left + padding_.right) - usedW) * AlignmentFraction(0);
    const float startY = static_cast<float>(padding_.top) +
                         (size.y - static_cast<float>(padding_.top + padding_.bottom) - usedH) * AlignmentFraction(1);
    const bool right = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
    const bool lower = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;
    for (size_t i = 0; i < kids.size(); ++i) {
        const int idx = static_cast<int>(i);
        int col = axis_ == Axis::Horizontal ? idx % cols : idx / rows;
        int row = axis_ == Axis::Horizontal ? idx / cols : idx % rows;
        // Mirrors the index, so with 3 columns the first child lands in column 2.
        if (right) col = cols - 1 - col;
        if (lower) row = rows - 1 - row;
        PlaceChild(kids[i], startX + col * (cell_.x + spacing_.x), startY + row * (cell_.y + spacing_.y), cell_.x, cell_.y);
    }
}

}  // namespace Platform
