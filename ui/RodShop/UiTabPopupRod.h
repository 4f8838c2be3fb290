#pragma once
// The rod shop's tab bar: tab i shows the rods of TypeRod value i.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ElementUiTabPopupRod;
class PopupRod;

class UiTabPopupRod : public engine::Component {
public:
    // Design time.
    std::vector<engine::Ref<ElementUiTabPopupRod>> elementUiTabPopupRods;

    // State.
    engine::Ref<PopupRod> popupRod;
    int currentTab = 0;

    void Init(PopupRod* popup, int _currentTab);
};
