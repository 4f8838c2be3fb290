/*
 * Opens, closes and refreshes the rod shop; currentTab is the state that Init hands to the tab bar
 * and the row list.
 */
#include "ui/RodShop/PopupRod.h"

#include "engine/ui/Button.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/RodShop/UiRenderPopupRod.h"
#include "ui/RodShop/UiTabPopupRod.h"

void PopupRod::Start() {
    UiCanvas::Start();
    if (engine::Button* back = btnBack.Get())
        back->onClick.AddListener(engine::Action::Bind(this, &PopupRod::OnClickBtnBack));
}

void PopupRod::OnDestroy() {
    if (engine::Button* back = btnBack.Get())
        back->onClick.RemoveListener(engine::Action::Bind(this, &PopupRod::OnClickBtnBack));
}

void PopupRod::OnClickBtnBack() {
    // The popup is closed first, then the interstitial ad is requested.
    Show(false);
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}

void PopupRod::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    // Hiding skips the refresh; the next opening does it, so changes made meanwhile show up.
    if (_isShow) Init();
}

void PopupRod::Init() {
    if (UiTabPopupRod* tabs = uiTabPopupRod.Get()) tabs->Init(this, currentTab);
    if (UiRenderPopupRod* rows = uiRenderPopupRod.Get()) rows->Init(this, currentTab);
}

void PopupRod::SetTab(int id) {
    currentTab = id;
    Init();
}
