#pragma once
// A button that tells a short press from a held one: a release before holdThreshold seconds is a click;
// past it the button raises OnHoldStart, then OnHolding every frame with the hold time, and OnHoldEnd on
// release. Sliding off the button releases it. The hold time runs on real time, so a paused game still
// holds; the press and release scale tweens run on the game's scaled clock.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

class CustomUIButton : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
    // Design time.
    engine::Ref<engine::Image> targetImage;  // null: the image on this object
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    float pressedScale = 0.9f;
    float tweenDuration = 0.1f;
    float holdThreshold = 0.3f;

    engine::UiEvent<> OnClick;
    engine::UiEvent<> OnHoldStart;
    engine::UiEvent<float> OnHolding;  // the hold time in seconds
    engine::UiEvent<> OnHoldEnd;

    bool IsHolding() const { return isHolding; }
    float HoldTime() const { return holdTime; }
    bool IsPointerDown() const { return isPointerDown; }
    bool Interactable() const { return interactable; }
    // Turning it off drops a press or hold without raising anything.
    void SetInteractable(bool canInteract);

    // Scales back to 1 with an out-back ease and shows the normal colour.
    void PlayReleaseEffect();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    void SetColor(engine::Color color);

    bool isPointerDown = false;
    bool isHolding = false;
    float holdTime = 0;
    bool interactable = true;
    engine::TweenHandle scaleTween;
};
