/*
 * The pointer handlers run the base button's handling and then set or clear one flag; Update reads
 * that flag to pick the target scale and eases the transform towards it. Start must record the
 * resting scale before Update first changes it.
 */
#include "ui/Common/ButtonExtension.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"

void ButtonExtension::Start() {
    _defaultScale = GetTransform()->LocalScale();
}

void ButtonExtension::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    _isHolding = true;
}

void ButtonExtension::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    // Releasing clears the flag even with the pointer still over the button, so it shrinks back
    // until the next press or enter.
    _isHolding = false;
}

void ButtonExtension::OnPointerEnter(engine::PointerEventData& eventData) {
    Button::OnPointerEnter(eventData);
    _isHolding = true;
}

void ButtonExtension::OnPointerExit(engine::PointerEventData& eventData) {
    Button::OnPointerExit(eventData);
    _isHolding = false;
}

void ButtonExtension::Update() {
    Button::Update();
    engine::Transform* transform = GetTransform();
    const engine::Vector3 target = _isHolding ? pressedScale : _defaultScale;
    // The clamp stops a long frame from overshooting: at speed 12 a 1/60 s frame covers 0.2 of the
    // difference, while 0.1 s would give 1.2 and is cut to 1.
    const float t = engine::Clamp(engine::Time::UnscaledDeltaTime() * scaleSpeed, 0, 1);
    const engine::Vector3 scale = transform->LocalScale();
    transform->SetLocalScale({engine::Lerp(scale.x, target.x, t), engine::Lerp(scale.y, target.y, t),
                              engine::Lerp(scale.z, target.z, t)});
}

void ButtonExtension::OnPointerClick(engine::PointerEventData& eventData) {
    Button::OnPointerClick(eventData);
    if (ISoundService* soundService = ServiceLocator::TryGet<ISoundService>())
        soundService->PlaySFX(AudioKey::Sfx_Button);
}
