#pragma once
// Seedable random source. Every draw in the game goes through Random::Global(), which tests reseed.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 12345) : engine_(seed) {}

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value();

    static Random& Global();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
