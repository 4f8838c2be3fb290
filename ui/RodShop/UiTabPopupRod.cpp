/*
 * Refreshes the tab bar by handing the popup, the current tab and its own index to each tab that
 * still exists.
 */
#include "ui/RodShop/UiTabPopupRod.h"

#include "ui/RodShop/ElementUiTabPopupRod.h"
#include "ui/RodShop/PopupRod.h"

void UiTabPopupRod::Init(PopupRod* popup, int _currentTab) {
    popupRod = popup;
    currentTab = _currentTab;
    for (size_t i = 0; i < elementUiTabPopupRods.size(); ++i) {
        if (ElementUiTabPopupRod* tab = elementUiTabPopupRods[i].Get())
            tab->Init(popup, static_cast<int>(i), currentTab);
    }
}
