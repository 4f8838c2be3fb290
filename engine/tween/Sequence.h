#pragma once
// A handle to a sequence: a timeline of tweens and callbacks that it drives itself (nested tweens no longer
// step on their own). Build it before its first step; once it has started or been nested, additions are
// refused with a warning. A tween added must be top-level and alive; set up its delay and loops before adding
// it (endless loops count as one inside a sequence). Sequences ignore SetEase and SetReversed.
#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceTween;

class Sequence : public TweenHandle {
public:
    Sequence() = default;
    explicit Sequence(TweenHandle handle) : TweenHandle(handle) {}

    // After everything added so far.
    Sequence Append(TweenHandle tween) const;
    // At the start of the last tween, callback or interval added.
    Sequence Join(TweenHandle tween) const;
    Sequence Insert(float atTime, TweenHandle tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atTime, std::function<void()> callback) const;

    // The TweenHandle settings, returning the sequence.
    Sequence SetDelay(float seconds) const;
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const;
    Sequence SetUpdate(bool unscaled) const;
    Sequence SetTarget(Object* target) const;
    Sequence OnUpdate(std::function<void()> callback) const;
    Sequence OnComplete(std::function<void()> callback) const;

private:
    // The sequence if it can still be edited, else null (with a warning when it has started).
    SequenceTween* Editable(const char* what) const;
    // Takes `tween` out of the manager's hands for this sequence; null (with a warning) when it cannot be.
    std::unique_ptr<Tween> Take(SequenceTween& sequence, TweenHandle tween, const char* what) const;
};

}  // namespace engine
