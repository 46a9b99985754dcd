#pragma once
// GridLayoutGroup: places the visible children in cells of one size, filling rows (or columns)
// from the start corner; the number of columns follows the width unless a fixed count is set.

#include "platform/engine/ui/LayoutGroup.h"

namespace Platform {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cell_; }
    void SetCellSize(Vector2 s) { cell_ = s; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    Corner StartCorner() const { return corner_; }
    void SetStartCorner(Corner c) { corner_ = c; }
    Axis StartAxis() const { return axis_; }
    void SetStartAxis(Axis a) { axis_ = a; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; }
    int ConstraintCount() const { return count_; }
    void SetConstraintCount(int n) { count_ = n > 0 ? n : 1; }

    void Rebuild() override;
    Vector2 PreferredSize() const override;

private:
    // Columns and rows for `n` children.
    void Grid(size_t n, int* cols, int* rows) const;

    Vector2 cell_{100, 100};
    Vector2 spacing_{0, 0};
    Corner corner_ = Corner::UpperLeft;
    Axis axis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int count_ = 2;
};

}  // namespace Platform
