/*
 * Builds value tweens, delayed calls and sequences, and hands each to the live world's
 * TweenManager, which owns it from then on. Every new tween gets its id from NextId, and further
 * settings are applied through the returned handle. The transform helpers share AddOnTransform,
 * which binds a getter and setter pair to a weakly held transform and sets it as the target; Jump
 * then reshapes the path of an ordinary Move.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine::Tweens {

namespace {
// A delay with an OnComplete: zero-length, so it completes in the step that ends its delay.
class CallTween final : public Tween {
public:
    using Tween::Tween;
    // With no duration, GoToImpl treats the tween as at its end as soon as the delay is over, so
    // onComplete fires in that same step.
    double CycleDuration() const override { return 0; }

protected:
    void Render(double, int64_t) override {}
};

// The getter may be null: Begin then skips the read, and the start value has to come from From.
// Otherwise it is called at most once, while the setter runs at every render.
template <typename T>
TweenHandle AddValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return World::Current().Tweens().Add(std::make_unique<ValueTween<T>>(
        TweenManager::NextId(), std::move(getter), std::move(setter), end, duration));
}

template <typename T>
TweenHandle AddOnTransform(Transform* transform, T (Transform::*get)() const, void (Transform::*set)(T),
                           T end, float duration) {
    if (!transform) throw std::invalid_argument("Tweening a null transform");
    Ref<Transform> ref(transform);
    // The tween dies with its target before these could run on a dead transform; the checks are for Complete.
    TweenHandle handle = AddValue<T>([ref, get, end]() { return ref ? (ref.Get()->*get)() : end; },
                                     [ref, set](T value) {
                                         if (Transform* t = ref.Get()) (t->*set)(value);
                                     },
                                     end, duration);
    // The target is what lets the manager kill the tween with the transform and lets KillAll find
    // it.
    return handle.SetTarget(transform);
}
}  // namespace

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return AddValue<float>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
               float duration) {
    return AddValue<Vector2>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
               float duration) {
    return AddValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return AddValue<Color>(std::move(getter), std::move(setter), end, duration);
}

// Does not stop an earlier Move on the same transform: both keep writing, and among top-level
// tweens the one created later writes last in each frame.
TweenHandle Move(Transform* transform, Vector3 end, float duration) {
    return AddOnTransform<Vector3>(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

TweenHandle MoveLocal(Transform* transform, Vector3 end, float duration) {
    return AddOnTransform<Vector3>(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end,
                                   duration);
}

TweenHandle Scale(Transform* transform, Vector3 end, float duration) {
    return AddOnTransform<Vector3>(transform, &Transform::LocalScale, &Transform::SetLocalScale, end,
                                   duration);
}

TweenHandle Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

// Degrees are interpolated as plain numbers: from a start read as 350 to an end of 10 the
// transform turns back by 340 degrees, not forward by 20.
TweenHandle RotateZ(Transform* transform, float endDegrees, float duration) {
    return AddOnTransform<float>(transform, &Transform::LocalEulerZ, &Transform::SetLocalEulerZ, endDegrees,
                                 duration);
}

TweenHandle Jump(Transform* transform, Vector3 end, float jumpPower, int jumpCount, float duration) {
    TweenHandle handle = Move(transform, end, duration);
    const float hops = static_cast<float>(jumpCount < 1 ? 1 : jumpCount);
    // The handle does not expose the tween's type, so the tween just added is looked up by id to
    // reach SetShape.
    if (auto* tween = dynamic_cast<ValueTween<Vector3>*>(World::Current().Tweens().Find(handle.Id()))) {
        tween->SetShape([jumpPower, hops](const Vector3& from, const Vector3& to, float eased) {
            Vector3 at = Vector3::Lerp(from, to, eased);
            const float hop = eased * hops - std::floor(eased * hops);  // progress through the current hop
            // The factor 4 makes the parabola peak at exactly jumpPower. With jumpPower 2 and 2
            // hops, eased 0.25 gives hop 0.5 and adds 2 * 4 * 0.5 * 0.5 = 2; eased 0.5 gives hop
            // 0, back on the straight line.
            at.y += jumpPower * 4.0f * hop * (1.0f - hop);
            return at;
        });
    }
    return handle;
}

TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is nothing to read a start value from, so From must supply it; without it the tween
    // would start at 0.
    return AddValue<float>(nullptr, std::move(onValue), to, duration).From(from);
}

// The callback is the tween's onComplete, so killing the handle first cancels the call, and
// completing it makes the call at once. No target is set: the call outlives any object it uses
// unless SetTarget ties them together.
TweenHandle DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    TweenHandle handle = World::Current().Tweens().Add(std::make_unique<CallTween>(TweenManager::NextId()));
    return handle.SetDelay(delay).SetUpdate(unscaled).OnComplete(std::move(callback));
}

Sequence CreateSequence() {
    // The sequence is itself a top-level tween, stepped by the manager like the others.
    return Sequence(World::Current().Tweens().Add(std::make_unique<SequenceTween>(TweenManager::NextId())));
}

// Matches by target id, so tweens made with To, Value or DelayedCall are found only after
// SetTarget.
void KillAll(Object* target, bool complete) {
    World::Current().Tweens().KillAll(target, complete);
}

}  // namespace engine::Tweens
