#pragma once
// An on/off control: a click flips isOn, shows `graphic` only while on, and raises onValueChanged. In a
// ToggleGroup, turning one on turns the others off.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // the check mark
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    // Sets the state without raising onValueChanged.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = false;
};

}  // namespace engine
