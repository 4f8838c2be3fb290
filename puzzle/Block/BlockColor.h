#pragma once
#include <cstdint>

// The colour of a block; indexes the colour sprites of BlockView.
enum class BlockColor : int32_t {
    Blue = 0,
    Cyan = 1,
    Gray = 2,
    Green = 3,
    Orange = 4,
    Purple = 5,
    Red = 6,
    Yellow = 7,
};

inline constexpr int kBlockColorCount = 8;
