/*
 * Keeps a list of timed impulses and computes their summed offset on request, from the time passed
 * in.
 */
#include "engine/render/CameraImpulseSource.h"

#include <algorithm>
#include <cmath>

#include "engine/render/CameraRig.h"
#include "engine/time/Time.h"

namespace engine {

void CameraImpulseSource::GenerateImpulse(float force) {
    CameraRig::AddSource(this);
    const double now = Time::Now();
    // Expired impulses are dropped here, so repeated shakes do not grow the list without end.
    std::erase_if(impulses_, [&](const Impulse& i) { return now - i.start >= duration; });
    impulses_.push_back({now, force});
    ++generated;
}

Vector2 CameraImpulseSource::Displacement(double now) const {
    Vector2 sum{0, 0};
    if (duration <= 0) return sum;
    for (const Impulse& impulse : impulses_) {
        const float t = static_cast<float>(now - impulse.start);
        if (t < 0 || t >= duration) continue;
        const float fade = 1.0f - t / duration;
        // The quarter-turn phase starts the wave at its peak. With the default fields and force 2,
        // y is -0.3 at t = 0 and -0.075 at t = 0.1, where the squared fade is 0.25.
        const float wave = std::sin(2.0f * 3.14159265f * frequency * t + 1.5707963f);
        sum = sum + velocity * (impulse.force * wave * fade * fade);
    }
    return sum;
}

int CameraImpulseSource::RunningImpulses(double now) const {
    return static_cast<int>(std::count_if(impulses_.begin(), impulses_.end(), [&](const Impulse& i) {
        const double t = now - i.start;
        return t >= 0 && t < duration;
    }));
}

}  // namespace engine
