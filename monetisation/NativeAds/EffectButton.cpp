#include "monetisation/NativeAds/EffectButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void EffectButton::Awake() {
    originalScale = GetTransform()->LocalScale();
}

void EffectButton::OnEnable() {
    tween_.Kill();
    GetTransform()->SetLocalScale(originalScale);
    tween_ =
        engine::Tweens::Scale(GetTransform(), engine::Vector3{maxScale, maxScale, maxScale}, blinkDuration)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

// A pulse left running would fight the next one started by OnEnable.
void EffectButton::OnDisable() {
    tween_.Kill();
}
