/*
 * Plays a list of step factories together as one sequence, forwards or mirrored in time. Each
 * start stops the previous run, builds fresh tweens from the steps, measures them, and inserts
 * them all at time 0, leaving their own delays to space them out.
 */
#include "engine/tween/StepAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Tweens.h"

namespace engine {

// The exchange empties the source's handle, so stopping the source later cannot kill the run that
// moved here.
StepAnimation::StepAnimation(StepAnimation&& other) noexcept
    : steps_(std::move(other.steps_)), running_(std::exchange(other.running_, Sequence())) {}

StepAnimation& StepAnimation::operator=(StepAnimation&& other) noexcept {
    if (this != &other) {
        Stop();
        steps_ = std::move(other.steps_);
        running_ = std::exchange(other.running_, Sequence());
    }
    return *this;
}

void StepAnimation::Stop() {
    running_.Kill();
    running_ = Sequence();
}

void StepAnimation::Start(bool reverse, std::function<void()> onComplete) {
    Stop();
    struct Built {
        TweenHandle tween;
        double start;  // its delay
        double end;    // delay plus all its cycles
    };
    std::vector<Built> built;
    double total = 0;
    bool unscaled = false;
    for (const Step& step : steps_) {
        TweenHandle tween = step ? step() : TweenHandle();
        // Empty steps and steps that give no live tween are skipped and add nothing to the total.
        if (!tween.IsActive()) continue;
        const double start = tween.GetDelay();
        const double end = start + tween.Duration(false) * std::max(1, tween.Loops());
        built.push_back({tween, start, end});
        total = std::max(total, end);
        unscaled = unscaled || tween.IsUnscaled();
    }
    // One unscaled step makes the whole sequence unscaled, since nested tweens follow the
    // sequence's time.
    Sequence sequence = Tweens::CreateSequence().SetUpdate(unscaled);
    for (Built& step : built) {
        // Mirrors the layout: with a total of 3, a step running from 1 to 1.5 gets delay 1.5 and
        // ends at 2. The delay must be set before Insert, which fixes the span.
        if (reverse) step.tween.SetDelay(static_cast<float>(total - step.end)).SetReversed(true);
        sequence.Insert(0, step.tween);
    }
    sequence.OnComplete(std::move(onComplete));
    running_ = sequence;
}

}  // namespace engine
