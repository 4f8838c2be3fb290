#pragma once
// A clickable control: onClick runs when a press and its release both land on the button while it is
// interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks from code (keyboard shortcuts, scripts); honours interactable.
    void Press();
};

}  // namespace engine
