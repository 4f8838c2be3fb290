#pragma once
// The one way to start a tween: these functions add it to the live world's TweenManager and return its
// handle. Every tween eases with OutQuad unless told otherwise, starts from the value read when its delay is
// over, and takes its first step in the next frame phase 7 (this frame's, when started before it). The
// transform helpers target their transform, so the tween dies silently with it.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Object;
class Transform;

namespace Tweens {

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
               float duration);
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

// World position.
TweenHandle Move(Transform* transform, Vector3 end, float duration);
TweenHandle MoveLocal(Transform* transform, Vector3 end, float duration);
// Local scale.
TweenHandle Scale(Transform* transform, Vector3 end, float duration);
TweenHandle Scale(Transform* transform, float end, float duration);
// Local rotation about z, in degrees (no wrapping: 0 to 360 turns once).
TweenHandle RotateZ(Transform* transform, float endDegrees, float duration);
// World position, in `jumpCount` hops of `jumpPower` units high on the way; the hops follow the eased
// progress.
TweenHandle Jump(Transform* transform, Vector3 end, float jumpPower, int jumpCount, float duration);

// Calls `onValue` with the value going from `from` to `to`.
TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
// Calls `callback` once `delay` seconds have passed (of real time when `unscaled`).
TweenHandle DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);
Sequence CreateSequence();

// Kills the tweens targeting `target`; complete: they jump to their end and fire OnComplete first.
void KillAll(Object* target, bool complete = false);

}  // namespace Tweens
}  // namespace engine
