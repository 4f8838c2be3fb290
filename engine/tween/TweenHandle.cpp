/*
 * Resolves a stored id to a tween at every call, then reads or changes that tween directly. Get
 * does the lookup through the current TweenManager, and GetTopLevel adds the refusal of nested
 * tweens for the calls that would upset a sequence's timeline. No pointer is kept between calls,
 * so a handle may outlive its tween; killing is left to the manager, which also decides when the
 * memory is freed.
 */
#include "engine/tween/TweenHandle.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Id 0 is the default handle; NextId starts at 1. A tween whose target is gone counts as absent at
// once, even before the manager's next Update has marked it killed.
Tween* TweenHandle::Get() const {
    TweenManager* manager = TweenManager::Current();
    if (!manager || id_ == 0) return nullptr;
    Tween* tween = manager->Find(id_);
    return tween && !tween->TargetDead() ? tween : nullptr;
}

Tween* TweenHandle::GetTopLevel(const char* what) const {
    Tween* tween = Get();
    if (tween && tween->Parent()) {
        Log::Warning(std::string("Tween ") + what + " ignored: the tween is nested in a sequence");
        return nullptr;
    }
    return tween;
}

bool TweenHandle::IsActive() const {
    return Get() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    Tween* tween = Get();
    return tween && !tween->paused;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* tween = Get()) tween->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Negative and NaN delays both fail the comparison and become 0.
    if (Tween* tween = GetTopLevel("SetDelay")) tween->delay = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (Tween* tween = GetTopLevel("SetLoops")) {
        // Any negative count is stored as -1. A count of 0 is kept, but EffectiveLoops plays it as
        // one cycle.
        tween->loops = count < 0 ? -1 : count;
        tween->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaled) const {
    if (Tween* tween = GetTopLevel("SetUpdate")) tween->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::SetTarget(Object* target) const {
    if (Tween* tween = Get()) tween->target = target ? target->GetId() : ObjectId{};
    return *this;
}

TweenHandle TweenHandle::SetReversed(bool reversed) const {
    if (Tween* tween = Get()) tween->reversed = reversed;
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (Tween* tween = Get()) tween->onUpdate = std::move(callback);
    return *this;
}

// Replaces the earlier callback rather than adding to it. Set from inside the running callback,
// the new one stays, because Fire restores the old one only into an empty slot.
TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (Tween* tween = Get()) tween->onComplete = std::move(callback);
    return *this;
}

// T must be the tween's exact value type: a float given to a Vector3 tween changes nothing and
// logs a warning.
template <typename T>
TweenHandle TweenHandle::SetFrom(T value) const {
    Tween* tween = Get();
    if (!tween) return *this;
    if (auto* valueTween = dynamic_cast<ValueTween<T>*>(tween))
        valueTween->SetFrom(value);
    else
        Log::Warning("Tween From ignored: the tween does not animate a value of that type");
    return *this;
}

TweenHandle TweenHandle::From(float value) const {
    return SetFrom(value);
}
TweenHandle TweenHandle::From(Vector2 value) const {
    return SetFrom(value);
}
TweenHandle TweenHandle::From(Vector3 value) const {
    return SetFrom(value);
}
TweenHandle TweenHandle::From(Color value) const {
    return SetFrom(value);
}

void TweenHandle::Kill(bool complete) const {
    // Get returning a tween implies that a current manager exists. For a nested tween the manager
    // skips the jump to the end, so `complete` has no effect there.
    if (Tween* tween = Get()) TweenManager::Current()->Kill(*tween, complete);
}

void TweenHandle::Complete() const {
    // Unlike Kill, this leaves a nested tween running and logs a warning.
    if (Tween* tween = GetTopLevel("Complete")) TweenManager::Current()->Kill(*tween, true);
}

void TweenHandle::Pause() const {
    // The manager skips a paused top-level tween without moving its time, delay included, so Play
    // resumes from the same point.
    if (Tween* tween = Get()) tween->paused = true;
}

void TweenHandle::Play() const {
    if (Tween* tween = Get()) tween->paused = false;
}

float TweenHandle::GetDelay() const {
    Tween* tween = Get();
    return tween ? tween->delay : 0;
}

// A cycle of 0.5 seconds with 3 loops gives 1.5, or 0.5 without includeLoops.
double TweenHandle::Duration(bool includeLoops) const {
    Tween* tween = Get();
    if (!tween) return 0;
    if (!includeLoops) return tween->CycleDuration();
    if (tween->IsEndless()) return std::numeric_limits<double>::infinity();
    return tween->CycleDuration() * tween->EffectiveLoops();
}

int TweenHandle::Loops() const {
    Tween* tween = Get();
    return tween ? tween->EffectiveLoops() : 0;
}

bool TweenHandle::IsUnscaled() const {
    Tween* tween = Get();
    return tween && tween->unscaled;
}

}  // namespace engine
