#pragma once
// Makes its object pulse while enabled: the local scale goes back and forth between the scale it had when
// it woke and maxScale on all three axes, blinkDuration each way, on game time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

class EffectButton : public engine::Component {
public:
    float maxScale = 1.05f;
    float blinkDuration = 0.5f;  // seconds
    engine::Vector3 originalScale{1, 1, 1};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle tween_;
};
