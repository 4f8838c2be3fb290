#pragma once
// The pressable face of a skill button: grows toward pressedScale while the pointer is over it (or held
// down while interactable) and shrinks back otherwise, on real time; a click while interactable runs
// onClick and the button sound. SetScaleEffect switches the growing off (tweening back to the resting
// scale) and on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

class ISoundService;

class ButtonSkillExtention : public engine::Component,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerClickHandler {
public:
    static constexpr float kScaleBack = 0.15f;

    // Design time.
    bool useScaleUpEff = true;
    engine::Vector3 pressedScale{1.1f, 1.1f, 1.1f};
    float scaleSpeed = 12;

    // State.
    engine::Vector3 _defaultScale{1, 1, 1};
    bool _isHoverIn = false;
    ISoundService* soundService = nullptr;
    engine::UiEvent<> m_OnClick;
    bool m_Interactable = true;
    engine::TweenHandle scaleTween;

    engine::UiEvent<>& onClick() { return m_OnClick; }
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }

    void SetScaleEffect(bool isEnable);

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
};
