#pragma once
// A lightweight reference to a tween of the live world. It reads the tween afresh at each use; once the tween
// has completed or been killed (or its target died) every call does nothing and the getters return defaults.
// Setters return the handle for chaining. Timing setters (delay, loops, update mode) are ignored once the
// tween is nested in a sequence, whose timeline was laid out with the values it had then.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t Id() const { return id_; }
    // Alive: neither completed nor killed, and its target (if any) is alive.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    // count -1: endless.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // true: steps on real time, also while the time scale is 0.
    TweenHandle SetUpdate(bool unscaled) const;
    // Kills the tween silently once `target` is destroyed; null clears it.
    TweenHandle SetTarget(Object* target) const;
    // Plays from the end value back to the start value (give the start value with From).
    TweenHandle SetReversed(bool reversed = true) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    // Starts from `value` instead of the value read when the delay is over. The type must match the tween's.
    TweenHandle From(float value) const;
    TweenHandle From(Vector2 value) const;
    TweenHandle From(Vector3 value) const;
    TweenHandle From(Color value) const;

    // complete: jumps to the end value and fires OnComplete first. A nested tween is only taken out of its
    // sequence's play.
    void Kill(bool complete = false) const;
    // Jumps to the end value (an endless tween: the end of its current cycle) and fires OnComplete.
    void Complete() const;
    void Pause() const;
    void Play() const;

    float GetDelay() const;
    // One cycle, or all of them (infinite when endless); the delay excluded.
    double Duration(bool includeLoops = true) const;
    int Loops() const;
    bool IsUnscaled() const;

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

protected:
    Tween* Get() const;
    // Get, unless the tween is nested (then a warning is logged).
    Tween* GetTopLevel(const char* what) const;

private:
    template <typename T>
    TweenHandle SetFrom(T value) const;

    uint64_t id_ = 0;
};

}  // namespace engine
