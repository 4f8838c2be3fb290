/*
 * Reduces the pointer flags and the interactable switch to one of four states and fades the target
 * graphic to that state's colour. Handlers change a flag and call ApplyState, which works the
 * state out afresh and acts only when it differs from lastState_.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyState(true);
}

// Clears the flags so the control does not come back pressed or highlighted. A lastState_ of -1
// matches no state, so the next OnEnable applies its colour in any case.
void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    if (Graphic* g = Target()) g->CrossFadeColor(Color::White(), 0);
    lastState_ = -1;
}

Graphic* Selectable::Target() const {
    return targetGraphic.Get();
}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    ApplyState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(GetGameObject()).interactable;
}

// Disabled outranks pressed, and pressed outranks highlighted, so a held control under the pointer
// shows pressedColor.
void Selectable::ApplyState(bool instant) {
    // 0 normal, 1 highlighted, 2 pressed, 3 disabled
    int state = !IsInteractable() ? 3 : pressed_ ? 2 : hovered_ ? 1 : 0;
    if (state == lastState_) return;
    lastState_ = state;
    if (transition != Transition::ColorTint) return;
    Graphic* g = Target();
    if (!g) return;
    Color c = state == 3   ? colors.disabledColor
              : state == 2 ? colors.pressedColor
              : state == 1 ? colors.highlightedColor
                           : colors.normalColor;
    // The multiplier leaves alpha alone, so it does not change how transparent the tint is.
    c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier, c.a};
    g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration);
}

// A CanvasGroup can change interactability without telling anyone: look each frame.
void Selectable::Update() {
    ApplyState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    pressed_ = true;
    ApplyState(false);
}

// Does not ask IsInteractable, unlike OnPointerDown: a release must clear pressed_ even when a
// CanvasGroup switched the control off during the press.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != 0) return;
    pressed_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyState(false);
}

}  // namespace engine
