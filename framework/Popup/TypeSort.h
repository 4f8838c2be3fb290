#pragma once
#include <cstdint>

// The sibling order a popup takes when it shows.
enum class TypeSort : int32_t {
    None = 0,   // unchanged
    First = 1,  // first sibling, drawn below the others
    Last = 2,   // last sibling, drawn on top
};
