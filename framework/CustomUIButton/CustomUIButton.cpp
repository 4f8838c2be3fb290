/*
 * Turns pointer events into a click or a hold, with scale and colour feedback. OnPointerDown
 * starts a press, Update times it and raises the hold events, and Release ends it with OnHoldEnd
 * or OnClick. isPointerDown gates both Update and Release.
 */
#include "framework/CustomUIButton/CustomUIButton.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

void CustomUIButton::Awake() {
    if (!targetImage) targetImage = GetComponent<engine::Image>();
    SetColor(normalColor);
    interactable = true;
}

void CustomUIButton::Update() {
    if (!isPointerDown) return;
    holdTime += engine::Time::UnscaledDeltaTime();
    // With a threshold of 0.3 and frames of 0.125 s, the third frame reaches 0.375 and raises both
    // OnHoldStart and OnHolding(0.375).
    if (!isHolding && holdTime >= holdThreshold) {
        isHolding = true;
        OnHoldStart.Invoke();
        // A handler may have dropped the hold through SetInteractable(false).
        if (!isHolding) return;
    }
    if (isHolding) OnHolding.Invoke(holdTime);
}

void CustomUIButton::OnDisable() {
    // A press cannot outlive the button: the release would never reach a disabled one.
    if (!isPointerDown) return;
    isPointerDown = false;
    isHolding = false;
    // Killed first, so a running tween cannot overwrite the scale set next.
    scaleTween.Kill();
    GetTransform()->SetLocalScale({1, 1, 1});
    SetColor(normalColor);
}

void CustomUIButton::OnPointerDown(engine::PointerEventData&) {
    if (!interactable) return;
    isPointerDown = true;
    isHolding = false;
    holdTime = 0;
    scaleTween.Kill();
    scaleTween =
        engine::Tweens::Scale(GetTransform(), pressedScale, tweenDuration).SetEase(engine::Ease::OutQuad);
    SetColor(pressedColor);
}

void CustomUIButton::OnPointerUp(engine::PointerEventData&) {
    if (!interactable) return;
    Release();
}

void CustomUIButton::OnPointerExit(engine::PointerEventData&) {
    if (!interactable) return;
    Release();
}

void CustomUIButton::Release() {
    // Sliding off and then lifting calls this twice; the second call stops here, so one press has
    // one outcome.
    if (!isPointerDown) return;
    isPointerDown = false;
    PlayReleaseEffect();
    if (isHolding) {
        // Handlers still see IsHolding() as true, but IsPointerDown() as false.
        OnHoldEnd.Invoke();
        isHolding = false;
    } else {
        OnClick.Invoke();
    }
}

void CustomUIButton::PlayReleaseEffect() {
    scaleTween.Kill();
    scaleTween = engine::Tweens::Scale(GetTransform(), 1.0f, tweenDuration).SetEase(engine::Ease::OutBack);
    SetColor(normalColor);
}

void CustomUIButton::SetInteractable(bool canInteract) {
    interactable = canInteract;
    if (canInteract) return;
    isPointerDown = false;
    isHolding = false;
    PlayReleaseEffect();
}

void CustomUIButton::SetColor(engine::Color color) {
    if (engine::Image* image = targetImage.Get()) image->color = color;
}
