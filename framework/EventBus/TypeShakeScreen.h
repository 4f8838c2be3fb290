#pragma once
#include <cstdint>

// The length of a camera shake.
enum class TypeShakeScreen : int32_t {
    Short = 0,
    Medium = 1,
    Long = 2,
};
