#pragma once
// Base of controls the pointer works (Button, Toggle): the interactable switch and a colour tint of the
// target graphic for normal, highlighted (pointer over), pressed and disabled, cross-faded over
// fadeDuration seconds of real time. A control is interactable only when its own switch and every
// enclosing CanvasGroup allow it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // null: the Graphic on this object

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own switch and the enclosing CanvasGroups.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    bool IsHighlighted() const { return hovered_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyState(bool instant);

private:
    Graphic* Target() const;

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    int lastState_ = -1;
};

}  // namespace engine
