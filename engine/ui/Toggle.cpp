/*
 * Sends each state change through Set, which applies the group's rule, stores the state, shows or
 * hides the graphic, tells the group and raises the event, in that order.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Needed here because Set returns early when the state does not change and would not correct
    // the graphic.
    if (Graphic* g = graphic.Get()) g->GetGameObject()->SetActive(isOn_);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (!on && isOn_) {
        // The last toggle on in a group that must keep one stays on.
        ToggleGroup* g = group.Get();
        if (g && !g->allowSwitchOff) {
            bool otherOn = false;
            for (Toggle* t : g->Toggles()) otherOn = otherOn || (t != this && t->isOn_);
            if (!otherOn) return;
        }
    }
    if (on == isOn_) return;
    // Stored before the group is told: the toggles it turns off look for another one that is on,
    // and find this one.
    isOn_ = on;
    if (Graphic* gr = graphic.Get()) gr->GetGameObject()->SetActive(on);
    if (on)
        if (ToggleGroup* g = group.Get()) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
