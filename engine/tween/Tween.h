#pragma once
// Base of everything the TweenManager runs: value tweens, delayed calls and sequences. Reached from outside
// through a TweenHandle. A tween's time runs over its span: the delay, then `loops` cycles of
// CycleDuration(). GoTo(t) moves it to a point of that span and writes the animated state there, so a frame
// step and a sequence driving a nested tween are the same operation.
//
// Kept true here: nothing is written during the delay; the start state is captured when the delay is over
// (Begin); reaching the end writes the exact end state and fires OnComplete once; a zero-length cycle ends at
// once. Callbacks may kill or create tweens: a killed tween stays allocated until the manager's next
// collection.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class SequenceTween;
class TweenManager;

class Tween {
public:
    explicit Tween(uint64_t id) : id_(id) {}
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings.
    Ease ease = kDefaultEase;
    float delay = 0;                        // seconds before the first write, once (not per cycle)
    int loops = 1;                          // cycles; -1 endless (counts as 1 inside a sequence)
    LoopType loopType = LoopType::Restart;  // Yoyo: every second cycle runs backwards
    bool unscaled = false;                  // steps on real time
    bool reversed = false;                  // value tweens: from the end state back to the start state
    bool paused = false;
    ObjectId target;  // once it is gone the tween is killed without callbacks
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    uint64_t Id() const { return id_; }
    virtual double CycleDuration() const = 0;
    int EffectiveLoops() const;
    bool IsEndless() const { return loops < 0 && !parent_; }
    double Span() const;  // infinite when endless
    double Time() const { return time_; }
    bool IsStarted() const { return started_; }
    bool IsCompleted() const { return completed_; }
    bool IsKilled() const { return killed_; }
    SequenceTween* Parent() const { return parent_; }
    bool TargetDead() const { return !target.IsNull() && !Object::Resolve(target); }

    // Moves to `t` (clamped to the span), writes the state there and fires OnUpdate, and OnComplete when it
    // reaches the end. Returns true when this call completed the tween.
    bool GoTo(double t) { return GoToImpl(t, false); }
    // Jumps to the end (an endless tween: to the end of its current cycle) and completes.
    void Finish();

protected:
    // The first time past the delay: capture start values.
    virtual void Begin() {}
    // Writes the state `cycleTime` seconds into cycle `cycle` (0-based).
    virtual void Render(double cycleTime, int64_t cycle) = 0;
    // Cycle `cycle` plays from the end back to the start.
    bool Backwards(int64_t cycle) const {
        return ((loopType == LoopType::Yoyo) && (cycle % 2 == 1)) != reversed;
    }
    // Runs a callback; an exception is logged. The callback may replace itself.
    static void Fire(std::function<void()>& callback);

private:
    friend class TweenManager;
    friend class SequenceTween;
    bool GoToImpl(double t, bool forceEnd);

    const uint64_t id_;
    double time_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    SequenceTween* parent_ = nullptr;
    TweenManager* manager_ = nullptr;
    size_t rootSlot_ = 0;  // index in the manager's list while top-level
};

}  // namespace engine
