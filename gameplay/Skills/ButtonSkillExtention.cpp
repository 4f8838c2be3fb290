/*
 * Pointer events only flip a hover flag; Update does the movement, covering a part of the
 * remaining distance to the wanted scale on every frame. The tween of SetScaleEffect(false) writes
 * the same scale, so the two take turns: Update stands aside while the effect is off, and
 * switching it on kills the tween. Both return to the scale recorded in Awake, which therefore has
 * to run first.
 */
#include "gameplay/Skills/ButtonSkillExtention.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"

void ButtonSkillExtention::Awake() {
    _defaultScale = GetTransform()->LocalScale();
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void ButtonSkillExtention::Update() {
    if (!useScaleUpEff) return;
    engine::Transform* transform = GetTransform();
    const engine::Vector3 target = _isHoverIn ? pressedScale : _defaultScale;
    // At speed 12 a frame of 1/60 s covers 0.2 of the gap. The clamp stops a frame longer than
    // 1/12 s from overshooting: it lands on the target.
    const float t = std::clamp(engine::Time::UnscaledDeltaTime() * scaleSpeed, 0.0f, 1.0f);
    const engine::Vector3 current = transform->LocalScale();
    transform->SetLocalScale(current + (target - current) * t);
}

void ButtonSkillExtention::SetScaleEffect(bool isEnable) {
    useScaleUpEff = isEnable;
    scaleTween.Kill();
    if (isEnable) return;
    _isHoverIn = false;
    scaleTween = engine::Tweens::Scale(GetTransform(), _defaultScale, kScaleBack)
                     .SetEase(engine::Ease::OutBack)
                     .SetUpdate(true);
}

void ButtonSkillExtention::OnPointerEnter(engine::PointerEventData&) {
    _isHoverIn = true;
}

void ButtonSkillExtention::OnPointerDown(engine::PointerEventData&) {
    if (m_Interactable) _isHoverIn = true;
}

void ButtonSkillExtention::OnPointerUp(engine::PointerEventData&) {
    _isHoverIn = false;
}

void ButtonSkillExtention::OnPointerExit(engine::PointerEventData&) {
    _isHoverIn = false;
}

void ButtonSkillExtention::OnPointerClick(engine::PointerEventData&) {
    if (!m_Interactable) return;
    m_OnClick.Invoke();
    // A service registered after Awake is picked up here; without one the click still reaches its
    // listeners, silently.
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Button, false, 1);
}
