#pragma once
// Shared helpers: the short number format of prices and balances, and the block puzzle's layout constants
// and board operations (defined with the puzzle, in puzzle/Grid/GameHelperBoard.cpp).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class ShapeData;
struct DataGrid;

class GameHelper {
public:
    static constexpr float DefaultCellSize = 1.18f;
    static constexpr int OrderInLayerBlockOnBoard = 0;
    static constexpr int OrderInLayerBlockPreview = 5;
    static constexpr int OrderInLayerBlockInTray = 10;
    static constexpr int OrderInLayerBlockDrag = 100;
    static constexpr float OffSetScaleTray = 0.6f;
    static constexpr std::array<std::string_view, 6> Units = {"", "K", "M", "B", "T", "Q"};

    // Below 1000 (negatives included) the plain integer; else the value in the largest unit that leaves
    // it below 1000 (at most Q), with at most one decimal, "." as the mark: 1500 reads "1.5K", 999950
    // reads "1000K" (the unit is chosen before rounding).
    static std::string Format(int64_t value);

    // The main camera's aspect over 9:16 (1 on a 9:16 portrait screen, 1 without a camera).
    static float ScaleBoard();
    // The centre of cell (x, y) in a board frame whose origin is the board's centre.
    static engine::Vector3 GridToLocal(int x, int y, float cellSize, int width, int height);
    // Maps a world point to the cell under it in `root`'s frame; false (outX = outY = -1) off the board.
    static bool WorldToGrid(engine::Vector3 worldPos, const engine::Transform* root, float cellSize,
                            int width, int height, int& outX, int& outY);
    // Every cell of the shape moved by (ox, oy) lies on the board and is empty.
    static bool CanPlaceShape(const ShapeData& shape, const DataGrid& dataGrid, int ox, int oy);
    static bool HasAnyValidPlacement(const ShapeData& shape, const DataGrid& dataGrid);
    static bool IsInside(int x, int y, int Width, int Height);
};
