#pragma once
// Emits camera impulses: each is a shake of the brain's view along `velocity` × force, a sine of
// `frequency` Hz fading out over `duration` seconds of scaled time. Impulses of every source add up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CameraImpulseSource : public Component {
public:
    Vector2 velocity{0, -0.15f};  // displacement per unit of force at the peak
    float duration = 0.2f;
    float frequency = 20;

    int generated = 0;  // impulses emitted so far

    void GenerateImpulse(float force);
    // The summed displacement of this source's running impulses at scaled time `now`.
    Vector2 Displacement(double now) const;
    int RunningImpulses(double now) const;

private:
    struct Impulse {
        double start;
        float force;
    };
    std::vector<Impulse> impulses_;
};

}  // namespace engine
