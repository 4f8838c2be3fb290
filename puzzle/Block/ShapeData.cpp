/*
 * Lists the occupied cells of a shape's grid and reads a shape from JSON.
 */
#include "puzzle/Block/ShapeData.h"

#include <nlohmann/json.hpp>

std::vector<Vector2Int> ShapeData::cells() const {
    std::vector<Vector2Int> list;
    for (int x = 0; x < BlockShape.width(); ++x)
        for (int y = 0; y < BlockShape.height(); ++y)
            if (BlockShape.IsPartOfShape({x, y})) list.emplace_back(x, y);
    return list;
}

ShapeData ShapeData::FromJson(const nlohmann::json& json) {
    ShapeData data;
    // A missing key makes at() throw, so no half-read shape is returned.
    data.BlockShape = ::BlockShape::FromJson(json.at("BlockShape"));
    return data;
}
