#pragma once
// The rows and columns a placement completed, each list ascending, and the colour of the piece placed.
#include <utility>
#include <vector>

#include "puzzle/Block/BlockColor.h"

struct DataClear {
    std::vector<int> ClearRows;
    std::vector<int> ClearCols;
    BlockColor blockColor = BlockColor::Blue;

    DataClear(std::vector<int> clearRows, std::vector<int> clearCols, BlockColor blockColor_)
        : ClearRows(std::move(clearRows)), ClearCols(std::move(clearCols)), blockColor(blockColor_) {}

    int Count() const { return static_cast<int>(ClearRows.size() + ClearCols.size()); }
};
