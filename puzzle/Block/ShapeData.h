#pragma once
// A piece shape, authored as a data asset: {"BlockShape": {"_width", "_height", "_shape"}}.
// The field is named after its type; the type is spelt ::BlockShape inside this class.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "puzzle/Block/BlockShape.h"
#include "puzzle/Block/Vector2Int.h"

class ShapeData {
public:
    ::BlockShape BlockShape;

    // Every occupied (x, y), x in the outer loop and y in the inner one; computed anew on each call.
    std::vector<Vector2Int> cells() const;
    int GetWidth() const { return BlockShape.width(); }
    int GetHeight() const { return BlockShape.height(); }

    static ShapeData FromJson(const nlohmann::json& json);
};
