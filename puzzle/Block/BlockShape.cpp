/*
 * Fills and queries the cells of a piece. The nested-vector constructor and the point test go
 * through GetIndex, while FromJson copies values in storage order, so its list must already run
 * from the top row down.
 */
#include "puzzle/Block/BlockShape.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

BlockShape::BlockShape(int width, int height)
    : _width(width), _height(height), _shape(static_cast<size_t>(width * height), false) {
    if (width < 0 || height < 0) throw std::invalid_argument("BlockShape: negative size");
}

BlockShape::BlockShape(const std::vector<std::vector<bool>>& shape)
    : BlockShape(static_cast<int>(shape.size()), shape.empty() ? 0 : static_cast<int>(shape[0].size())) {
    for (int x = 0; x < _width; ++x) {
        if (static_cast<int>(shape[x].size()) != _height)
            throw std::invalid_argument("BlockShape: rows of different lengths");
        // In a shape 2 wide and 3 high, cell (1, 0) goes to 1 + 2 * 2 = 5, the last slot.
        for (int y = 0; y < _height; ++y) _shape[GetIndex(x, y)] = shape[x][y];
    }
}

bool BlockShape::IsPartOfShape(Vector2Int localPoint) const {
    // Needed before GetIndex, which would turn x = -1 into a cell of another row.
    if (localPoint.x < 0 || localPoint.y < 0 || localPoint.x >= _width || localPoint.y >= _height)
        return false;
    return _shape[GetIndex(localPoint.x, localPoint.y)];
}

BlockShape BlockShape::FromJson(const nlohmann::json& json) {
    BlockShape shape(json.at("_width").get<int>(), json.at("_height").get<int>());
    const auto& cells = json.at("_shape");
    if (!cells.is_array() || cells.size() != shape._shape.size())
        throw std::runtime_error("_shape must hold _width x _height values");
    for (size_t i = 0; i < cells.size(); ++i) shape._shape[i] = cells[i].get<bool>();
    return shape;
}
