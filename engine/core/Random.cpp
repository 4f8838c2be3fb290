#include "engine/core/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits give every float in [0,1] on a uniform grid, both ends included.
    uint64_t bits = engine_() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace engine
