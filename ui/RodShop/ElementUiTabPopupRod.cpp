/*
 * Handles one tab of the rod shop: a press writes the tab's id into the popup and calls its Init,
 * which comes back through UiTabPopupRod to this Init and redraws the tabs.
 */
#include "ui/RodShop/ElementUiTabPopupRod.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/RodShop/PopupRod.h"

void ElementUiTabPopupRod::Start() {
    if (engine::Button* button = btnTab.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &ElementUiTabPopupRod::OnClickBtnTab));
}

void ElementUiTabPopupRod::OnDestroy() {
    if (engine::Button* button = btnTab.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &ElementUiTabPopupRod::OnClickBtnTab));
}

void ElementUiTabPopupRod::Init(PopupRod* popup, int _id, int _currentTab) {
    popupRod = popup;
    id = _id;
    currentTab = _currentTab;
    const bool chosen = id == currentTab;
    if (engine::GameObject* mark = objChoose.Get()) mark->SetActive(chosen);
    if (engine::Image* panel = imgPanelTab.Get()) panel->sprite = chosen ? spriteChoose : spriteUnChoose;
}

void ElementUiTabPopupRod::OnClickBtnTab() {
    // A press on the current tab changes nothing, so the refresh is skipped.
    if (id == currentTab) return;
    PopupRod* popup = popupRod.Get();
    if (!popup) return;
    // Set before Init, which reads it to choose the rods and the marked tab.
    popup->currentTab = id;
    popup->Init();
}
