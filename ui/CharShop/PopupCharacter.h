#pragma once
// The character shop: a list of every character over a detail panel for the chosen one, from which the
// player buys, unlocks by ads, levels up and equips. Every opening shows character 0 in the panel. The
// popup, its cells and skill cells are made once and reused; every change refreshes list and panel.
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
}

class UiListCharPopupChar;
class UiRenderPopupChar;

class PopupCharacter : public UiCanvas {
public:
    // Design time.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<UiListCharPopupChar> uiListCharPopupChar;
    engine::Ref<UiRenderPopupChar> uiRenderPopupChar;

    // State.
    int currentChoose = 0;  // the character shown in the panel

    using UiCanvas::Init;
    // A show also chooses character 0 and refreshes.
    void Show(bool _isShow) override;
    // Refreshes the list and the panel for currentChoose; cells and panel buttons call it after each change.
    void Init();
    // Chooses a character and refreshes when it differs.
    void SetChoose(int _currentChoose);

    // The popup on a wooden panel: the detail panel above, the list below (PopupCharacterTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickBtnClose();
};
