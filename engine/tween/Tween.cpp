/*
 * Turns a tween's clock into written states and callbacks. GoTo and Finish both end in GoToImpl,
 * which clamps the time to the span, waits out the delay, calls Begin once, picks the cycle, then
 * runs Render, onUpdate and last onComplete. Callbacks go through Fire, so an exception from one
 * is logged and the step carries on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Sums of float frame deltas drift a little; a microsecond is far below any frame.
constexpr double kEpsilon = 1e-6;
}  // namespace

int Tween::EffectiveLoops() const {
    if (loops < 0) return parent_ ? 1 : -1;
    return loops == 0 ? 1 : loops;
}

double Tween::Span() const {
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return delay + CycleDuration() * EffectiveLoops();
}

void Tween::Finish() {
    if (!IsEndless()) {
        GoToImpl(Span(), true);
        return;
    }
    // The span is infinite here, so the clock stays where it is and forceEnd makes the current
    // cycle show its end.
    GoToImpl(time_, true);
}

bool Tween::GoToImpl(double t, bool forceEnd) {
    const double span = Span();
    t = std::clamp(t, 0.0, span);
    const bool backward = t < time_;
    time_ = t;
    if (!forceEnd && t + kEpsilon < delay) {
        if (started_ && backward) {  // a sequence rewound this tween into its delay
            completed_ = false;
            Render(0, 0);
            Fire(onUpdate);
        }
        return false;
    }
    if (!started_) {
        started_ = true;
        Begin();
    }
    const double duration = CycleDuration();
    const bool endless = IsEndless();
    int64_t cycle = 0;
    double cycleTime = 0;
    bool atEnd = true;
    if (duration <= 0) {
        // The last cycle decides which end is written: with Yoyo and 2 loops it is cycle 1, which
        // runs the other way from cycle 0.
        cycle = endless ? 0 : EffectiveLoops() - 1;
    } else {
        const double local = std::max(0.0, t - delay);
        double whole = std::floor(local / duration);
        cycleTime = local - whole * duration;
        // A point on a cycle boundary ends the cycle before it, so each cycle shows its end state.
        if (whole > 0 && cycleTime <= kEpsilon) {
            // With no delay, a duration of 2 and 3 loops, t = 4 gives whole = 2 and cycleTime = 0,
            // which becomes cycle 1 at time 2.
            whole -= 1;
            cycleTime = duration;
        }
        cycle = static_cast<int64_t>(whole);
        atEnd = forceEnd || (!endless && t + kEpsilon >= span);
        if (atEnd) {
            if (!endless) cycle = EffectiveLoops() - 1;
            cycleTime = duration;
        }
    }
    Render(cycleTime, cycle);
    Fire(onUpdate);
    if (killed_) return false;
    if (!atEnd) {
        completed_ = false;
        return false;
    }
    // Already reported: onComplete fires again only after the time has moved back before the end.
    if (completed_) return false;
    completed_ = true;
    Fire(onComplete);
    return true;
}

void Tween::Fire(std::function<void()>& callback) {
    if (!callback) return;
    // Moved out so that a callback assigning its own slot does not destroy the function being run.
    std::function<void()> call = std::move(callback);
    callback = nullptr;
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
        Log::Error("Exception in a tween callback: unknown exception");
    }
    if (!callback) callback = std::move(call);
}

}  // namespace engine
