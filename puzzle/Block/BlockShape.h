#pragma once
// The occupancy of a piece: a width x height box of cells stored row by row from the top row down, so
// cell (x, y), y counted upward from the bottom row, sits at x + (height - 1 - y) * width.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/Block/Vector2Int.h"

class BlockShape {
public:
    int _width = 0;
    int _height = 0;
    std::vector<bool> _shape;

    BlockShape() = default;
    // An all-empty shape.
    BlockShape(int width, int height);
    // From shape[x][y]: width from the first dimension, height from the second.
    explicit BlockShape(const std::vector<std::vector<bool>>& shape);

    int width() const { return _width; }
    int height() const { return _height; }

    int GetIndex(int x, int y) const { return x + (_height - 1 - y) * _width; }
    // False outside the box.
    bool IsPartOfShape(Vector2Int localPoint) const;

    // Reads {"_width", "_height", "_shape"}; throws std::runtime_error when _shape does not hold
    // _width x _height values.
    static BlockShape FromJson(const nlohmann::json& json);
};
