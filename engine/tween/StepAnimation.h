#pragma once
// A list of tween steps played together, forwards or reversed, with one completion callback: popups show with
// it (scale up, fade in) and hide with the same steps reversed. Each step builds its tween when a play
// starts; stagger steps with SetDelay. A reversed play runs every tween backwards, from its end value to its
// start value (so a step that will be reversed gives its start value with From), with mirrored delays: the
// step that ended last starts first. The callback fires once, when every step has ended. Starting a play
// kills the running one without its callback; so does destroying the StepAnimation. If any step steps on real
// time, all do.
#include <functional>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class StepAnimation {
public:
    using Step = std::function<TweenHandle()>;

    StepAnimation() = default;
    explicit StepAnimation(std::vector<Step> steps) : steps_(std::move(steps)) {}
    ~StepAnimation() { Stop(); }
    StepAnimation(StepAnimation&& other) noexcept;
    StepAnimation& operator=(StepAnimation&& other) noexcept;
    StepAnimation(const StepAnimation&) = delete;
    StepAnimation& operator=(const StepAnimation&) = delete;

    void AddStep(Step step) { steps_.push_back(std::move(step)); }
    size_t StepCount() const { return steps_.size(); }

    void Play(std::function<void()> onComplete = {}) { Start(false, std::move(onComplete)); }
    void PlayReverse(std::function<void()> onComplete = {}) { Start(true, std::move(onComplete)); }
    // Kills the running play without its callback.
    void Stop();
    bool IsPlaying() const { return running_.IsActive(); }

private:
    void Start(bool reverse, std::function<void()> onComplete);

    std::vector<Step> steps_;
    Sequence running_;
};

}  // namespace engine
