// The board operations of GameHelper.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/Helpers/GameHelper.h"
#include "puzzle/Block/ShapeData.h"
#include "puzzle/Grid/DataGrid.h"

namespace {
// Nine divided by sixteen, the aspect at which ScaleBoard returns exactly 1.
constexpr float kPortraitAspect = 0.5625f;
}

// Scales in proportion to the camera's aspect: 0.45 gives 0.45 / 0.5625 = 0.8. Without a main
// camera the scale is 1.
float GameHelper::ScaleBoard() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 1;
    return camera->Aspect() / kPortraitAspect;
}

// Gives a cell's centre relative to the middle of the board. With width 8 and cell size 1, column
// 0 lies at -3.5 and column 7 at 3.5.
engine::Vector3 GameHelper::GridToLocal(int x, int y, float cellSize, int width, int height) {
    return {(static_cast<float>(x) + 0.5f) * cellSize - static_cast<float>(width) * cellSize / 2,
            (static_cast<float>(y) + 0.5f) * cellSize - static_cast<float>(height) * cellSize / 2, 0};
}

bool GameHelper::WorldToGrid(engine::Vector3 worldPos, const engine::Transform* root, float cellSize,
                             int width, int height, int& outX, int& outY) {
    outX = -1;
    outY = -1;
    if (!root) {
        engine::Log::Warning("[GridRenderer] root not assigned");
        return false;
    }
    // Working in the root's local space takes its position, rotation and scale out of the
    // calculation.
    engine::Vector3 local = root->InverseTransformPoint(worldPos);
    // Inverts GridToLocal: with width 8 and cell size 1, a local x of -3.2 gives (-3.2 + 3.5) / 1
    // = 0.3, which rounds to column 0.
    float fx = (local.x - (cellSize / 2 - static_cast<float>(width) * cellSize / 2)) / cellSize;
    float fy = (local.y - (cellSize / 2 - static_cast<float>(height) * cellSize / 2)) / cellSize;
    // Nearest integer, an exact half to the even neighbour (the default rounding mode).
    float rx = std::nearbyint(fx);
    float ry = std::nearbyint(fy);
    // Compared as floats first: a point far off the board must not overflow the conversion.
    if (!(ry < static_cast<float>(height)) || !(rx >= 0) || !(ry >= 0) || !(rx < static_cast<float>(width)))
        return false;
    // The negated comparisons above reject NaN as well, so both casts get a value within the
    // board.
    outX = static_cast<int>(rx);
    outY = static_cast<int>(ry);
    return true;
}

bool GameHelper::CanPlaceShape(const ShapeData& shape, const DataGrid& dataGrid, int ox, int oy) {
    for (Vector2Int cell : shape.cells()) {
        int x = ox + cell.x;
        int y = oy + cell.y;
        // The bounds test must come before the lookup below, which indexes the vectors unchecked.
        if (!IsInside(x, y, dataGrid.Width, dataGrid.Height)) return false;
        if (dataGrid.Cells[x][y].has_value()) return false;
    }
    return true;
}

// Tries every board cell as the place for the shape's cell (0, 0), up to 64 on an 8 by 8 board,
// and stops at the first fit.
bool GameHelper::HasAnyValidPlacement(const ShapeData& shape, const DataGrid& dataGrid) {
    for (int oy = 0; oy < dataGrid.Height; ++oy)
        for (int ox = 0; ox < dataGrid.Width; ++ox)
            if (CanPlaceShape(shape, dataGrid, ox, oy)) return true;
    return false;
}

bool GameHelper::IsInside(int x, int y, int Width, int Height) {
    return x >= 0 && x < Width && y >= 0 && y < Height;
}
