#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from the start corner.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float PreferredSize(int axis) override;
    void Arrange() override;
    // Columns and rows for `count` children in the current rect.
    void GridShape(int count, int& columns, int& rows);
};

}  // namespace engine
