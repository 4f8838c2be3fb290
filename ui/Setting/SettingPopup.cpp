/*
 * Connects the popup's two buttons to their handlers and reports showing and closing as pause
 * events on the event bus.
 */
#include "ui/Setting/SettingPopup.h"

#include "engine/ui/Button.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/IAPManager.h"

void SettingPopup::Start() {
    UiCanvas::Start();
    if (engine::Button* close = closeBtn.Get())
        close->onClick.AddListener(engine::Action::Bind(this, &SettingPopup::OnClose));
    if (engine::Button* restore = restoreBtn.Get())
        restore->onClick.AddListener(engine::Action::Bind(this, &SettingPopup::ButtonRestore));
}

void SettingPopup::OnDestroy() {
    if (engine::Button* close = closeBtn.Get())
        close->onClick.RemoveListener(engine::Action::Bind(this, &SettingPopup::OnClose));
    if (engine::Button* restore = restoreBtn.Get())
        restore->onClick.RemoveListener(engine::Action::Bind(this, &SettingPopup::ButtonRestore));
}

void SettingPopup::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    EventBus::Raise(GameEvent::OnPause(true));
}

void SettingPopup::OnClose() {
    // Show raises a pause even when hiding, so the unpause has to come after it; the other way
    // round the game would stay paused. The interstitial is requested last, once the popup is
    // hidden and the unpause raised.
    Show(false);
    EventBus::Raise(GameEvent::OnPause(false));
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}

void SettingPopup::ButtonRestore() {
    if (!IAPManager::OnRestore.IsEmpty()) IAPManager::OnRestore.Invoke();
}
