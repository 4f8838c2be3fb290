#pragma once
// The board: Cells[x][y], x from the left, y from the bottom; an empty cell holds nothing.
#include <optional>
#include <vector>

#include "puzzle/Grid/BlockCell.h"

using CellGrid = std::vector<std::vector<std::optional<BlockCell>>>;

struct DataGrid {
    CellGrid Cells;
    int Width = 0;
    int Height = 0;

    DataGrid(int width, int height)
        : Cells(static_cast<size_t>(width),
                std::vector<std::optional<BlockCell>>(static_cast<size_t>(height))),
          Width(width),
          Height(height) {}
};
