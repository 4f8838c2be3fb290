#pragma once
// A piece held by a tray.
#include <memory>
#include <utility>

#include "puzzle/Block/BlockColor.h"
#include "puzzle/Block/ShapeData.h"

class BlockModel {
public:
    std::shared_ptr<const ShapeData> shape;
    BlockColor color = BlockColor::Blue;
    int id = 0;  // nothing reads it

    BlockModel(std::shared_ptr<const ShapeData> s, BlockColor c, int id_)
        : shape(std::move(s)), color(c), id(id_) {}
};
