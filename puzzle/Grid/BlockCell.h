#pragma once
#include "puzzle/Block/BlockColor.h"

// One occupied cell of the board.
struct BlockCell {
    BlockColor color = BlockColor::Blue;
};
