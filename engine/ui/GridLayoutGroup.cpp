/*
 * Lays children out in equal cells. GridShape settles the column and row counts, PreferredSize
 * turns them into a size, and Arrange maps each child index to a cell and places it, measuring
 * from the top left.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) {
    columns = rows = 0;
    if (count <= 0) return;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. Clamping the
        // constraint to at least 1 keeps the divisor from being zero.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (count + rows - 1) / rows;
    } else {
        RectTransform* self = Self();
        float width = self ? self->GetRect().width - padding.left - padding.right : 0;
        // n cells need n * cell + (n - 1) * spacing, so adding one spacing to the width makes this
        // a plain division: width 320, cell 100 and spacing 10 give 330 / 110 = 3. The small term
        // keeps rounding error from losing a column that fits exactly.
        columns =
            std::max(1, static_cast<int>(std::floor((width + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
        columns = std::min(columns, count);
        rows = (count + columns - 1) / columns;
    }
}

float GridLayoutGroup::PreferredSize(int axis) {
    int count = static_cast<int>(LayoutChildren().size());
    int columns, rows;
    if (constraint == Constraint::Flexible && axis == 0) {
        // Asked for a width with no rule: about square.
        columns = count > 0 ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) : 0;
        rows = 0;
    } else {
        // In Flexible mode the row count depends on the rect's current width, so the width has to
        // be settled before the height is asked for.
        GridShape(count, columns, rows);
    }
    if (axis == 0)
        return padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::Arrange() {
    RectTransform* self = Self();
    if (!self) return;
    auto children = LayoutChildren();
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    int columns, rows;
    GridShape(count, columns, rows);
    ::engine::Rect r = self->GetRect();
    float gridW = columns * cellSize.x + (columns - 1) * spacing.x;
    float gridH = rows * cellSize.y + (rows - 1) * spacing.y;
    float innerW = r.width - padding.left - padding.right;
    float innerH = r.height - padding.top - padding.bottom;
    // Shifts the whole grid by its share of the leftover room; a grid larger than the rect makes
    // that negative and, when centred, overflows both sides equally.
    float x0 = padding.left + (innerW - gridW) * AnchorX(childAlignment);
    float y0 = padding.top + (innerH - gridH) * (1 - AnchorY(childAlignment));
    bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool bottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int col, row;
        if (startAxis == Axis::Horizontal) {
            col = i % columns;
            row = i / columns;
        } else {
            // Fills downwards first: with 2 rows, child 3 lands in row 1, column 1.
            row = i % rows;
            col = i / rows;
        }
        // Mirrors the index for a right-hand start: of 3 columns, 0 becomes 2. An incomplete row
        // then leaves its gap on the left.
        if (right) col = columns - 1 - col;
        if (bottom) row = rows - 1 - row;
        Place(children[size_t(i)], x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y),
              cellSize.x, cellSize.y);
    }
}

}  // namespace engine
