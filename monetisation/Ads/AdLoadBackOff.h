#pragma once
// The wait before the next load of a full-screen ad after `failures` consecutive load failures (1 or
// more): 2, 4, 8, 16, 32, then 64 s of game time for every further failure. Both ad managers use it.
#include <algorithm>
#include <cmath>

inline float AdLoadBackOffSeconds(int failures) {
    constexpr int kMaxExponent = 6;  // 64 s
    return std::pow(2.0f, static_cast<float>(std::clamp(failures, 1, kMaxExponent)));
}
