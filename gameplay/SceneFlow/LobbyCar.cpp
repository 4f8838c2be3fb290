/*
 * Slides the lobby car along its local x from 0 to xTarget and then runs the callback. Without a
 * car the callback runs at once, so a caller that waits for it still goes on.
 */
#include "gameplay/SceneFlow/LobbyCar.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void LobbyCar::Move(engine::Action callback) {
    engine::Transform* car = carTrs.Get();
    if (!car) {
        engine::Log::Error("LobbyCar: no car to move");
        if (callback) callback();
        return;
    }
    engine::Vector3 start = car->LocalPosition();
    // Only x is reset, so a repeated move starts from the same place at the car's own height and
    // depth.
    start.x = 0;
    car->SetLocalPosition(start);

    engine::Ref<engine::Transform> transform(car);
    moveTween = engine::Tweens::To([transform] { return transform ? transform->LocalPosition().x : 0.0f; },
                                   [transform](float x) {
                                       if (engine::Transform* t = transform.Get()) {
                                           // Read afresh on each step, so changes made to y or z
                                           // meanwhile are kept.
                                           engine::Vector3 position = t->LocalPosition();
                                           position.x = x;
                                           t->SetLocalPosition(position);
                                       }
                                   },
                                   xTarget, durationMoveAnim);
    // InBack first swings a little the opposite way, so x briefly leaves the range between 0 and
    // xTarget.
    moveTween.SetTarget(car).SetEase(engine::Ease::InBack);
    if (callback) moveTween.OnComplete([callback] { callback(); });
}
