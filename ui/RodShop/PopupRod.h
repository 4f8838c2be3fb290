#pragma once
// The rod shop: one tab per rod kind over a row list of that kind's rods, each row with the rod's stats and
// the button that fits its state (buy, watch ads, equip, or the equipped mark). The popup, its tabs and rows
// are made once and reused; the tab last chosen stays chosen between openings.
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
}

class UiRenderPopupRod;
class UiTabPopupRod;

class PopupRod : public UiCanvas {
public:
    // Design time.
    engine::Ref<engine::Button> btnBack;
    engine::Ref<UiTabPopupRod> uiTabPopupRod;
    engine::Ref<UiRenderPopupRod> uiRenderPopupRod;

    // State.
    int currentTab = 0;  // the TypeRod shown

    using UiCanvas::Init;
    // A show also refreshes the tabs and rows.
    void Show(bool _isShow) override;
    // Refreshes the tabs and the rows for currentTab; tabs and rows call it after each change.
    void Init();
    void SetTab(int id);

    // The popup on a wooden panel with its tab bar and a sideways list of rows (PopupRodTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickBtnBack();
};
