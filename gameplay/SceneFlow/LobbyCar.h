#pragma once
// The lobby's car, which drives off screen once a map has been chosen: its local x jumps to 0 and eases
// (in-back) to xTarget over durationMoveAnim seconds of scaled time, then the callback runs.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

class LobbyCar : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Transform> carTrs;
    float xTarget = 0;  // the local x the car drives to
    float durationMoveAnim = 0.5f;

    // Without a car to move, the callback runs at once (logged), so the lobby still goes on.
    void Move(engine::Action callback);

    const engine::TweenHandle& MoveTween() const { return moveTween; }

private:
    engine::TweenHandle moveTween;
};
