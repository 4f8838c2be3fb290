#pragma once
// Conversions and sums that clamp to the target type's range instead of overflowing. A NaN converts
// to 0. Used wherever a stored or authored number can be large enough to leave its type.
#include <cmath>
#include <cstdint>
#include <limits>

class SaturatingMath {
public:
    // Toward zero, like a cast, but clamped.
    static int32_t ToInt32(float value) {
        if (std::isnan(value)) return 0;
        if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
        if (value < -2147483648.0f) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }
    static int64_t ToInt64(float value) {
        if (std::isnan(value)) return 0;
        if (value >= 9223372036854775808.0f) return std::numeric_limits<int64_t>::max();
        if (value < -9223372036854775808.0f) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(value);
    }
    static int32_t ToInt32(int64_t value) {
        if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(value);
    }
    static int64_t Add(int64_t a, int64_t b) {
        int64_t sum;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    static int64_t Multiply(int64_t a, int64_t b) {
        int64_t product;
        if (!__builtin_mul_overflow(a, b, &product)) return product;
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
};
