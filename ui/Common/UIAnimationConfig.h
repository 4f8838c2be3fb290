#pragma once
// Holds a tween animation and how it is played out; nothing reads it yet.
#include "engine/core/Component.h"
#include "engine/tween/StepAnimation.h"

class UIAnimationConfig : public engine::Component {
public:
    // Design time.
    engine::StepAnimation tweenAnimation;
    bool isPlayBackwards = true;
    float outro_TimeDelay = 0;
};
