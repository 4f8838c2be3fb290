/*
 * Opens the shop and redraws it: a show resets the choice to character 0, and each changed choice
 * goes through Init, which hands currentChoose first to the list and then to the panel.
 */
#include "ui/CharShop/PopupCharacter.h"

#include "engine/ui/Button.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/CharShop/UiListCharPopupChar.h"
#include "ui/CharShop/UiRenderPopupChar.h"

void PopupCharacter::Start() {
    UiCanvas::Start();
    if (engine::Button* close = btnClose.Get())
        close->onClick.AddListener(engine::Action::Bind(this, &PopupCharacter::OnClickBtnClose));
}

void PopupCharacter::OnDestroy() {
    if (engine::Button* close = btnClose.Get())
        close->onClick.RemoveListener(engine::Action::Bind(this, &PopupCharacter::OnClickBtnClose));
}

void PopupCharacter::OnClickBtnClose() {
    Show(false);
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}

void PopupCharacter::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    if (!_isShow) return;
    // Set directly and not through SetChoose, which returns early when 0 is already chosen and
    // would leave a reopened popup without its refresh.
    currentChoose = 0;
    Init();
}

void PopupCharacter::Init() {
    if (UiListCharPopupChar* list = uiListCharPopupChar.Get()) list->Init(this, currentChoose);
    if (UiRenderPopupChar* panel = uiRenderPopupChar.Get()) panel->Init(this, currentChoose);
}

void PopupCharacter::SetChoose(int _currentChoose) {
    if (currentChoose == _currentChoose) return;
    currentChoose = _currentChoose;
    Init();
}
