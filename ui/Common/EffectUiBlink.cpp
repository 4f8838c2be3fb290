/*
 * Awake finds the element, Start launches a looping scale tween on it, and StopBlink ends that
 * tween; without a RectTransform the last two do nothing.
 */
#include "ui/Common/EffectUiBlink.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void EffectUiBlink::Awake() {
    uiElement = engine::RectTransform::Of(GetGameObject());
    if (!uiElement) engine::Log::Error("EffectUiBlink: '" + GetName() + "' has no RectTransform");
}

void EffectUiBlink::Start() {
    engine::RectTransform* element = uiElement.Get();
    if (!element) return;
    const engine::Vector3 scale = element->LocalScale();
    // The target is relative to the starting scale: intensity 0.1 takes 1 down to 0.9, or 2 down
    // to 1.8.
    engine::Tweens::Scale(element, scale * (1 - intensity), duration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(loopCount, engine::LoopType::Yoyo);
}

void EffectUiBlink::StopBlink() {
    engine::RectTransform* element = uiElement.Get();
    if (!element) return;
    // Killed before the reset, or a running tween would write its own scale over it.
    engine::Tweens::KillAll(element);
    element->SetLocalScale({1, 1, 1});
}
