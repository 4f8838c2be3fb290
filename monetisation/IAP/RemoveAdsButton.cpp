/*
 * Decides in Start whether the button stays: with the ads already removed it hides its object and
 * registers nothing, otherwise it listens for clicks and for the removal event. Services missing
 * in Awake are looked up again later, in case they were registered in between.
 */
#include "monetisation/IAP/RemoveAdsButton.h"

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"

void RemoveAdsButton::Awake() {
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    dataGame = ServiceLocator::TryGet<IDataGame>();
}

void RemoveAdsButton::Start() {
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    // Without a data service the entitlement is unknown and the button stays visible.
    if (dataGame && dataGame->IsRemovedAds()) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (engine::Button* button = removeAdsBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &RemoveAdsButton::OnClick));
    EventBus::AddListener<GameEvent::OnRemovedAds>(
        engine::Delegate<void(const GameEvent::OnRemovedAds&)>::Bind(this, &RemoveAdsButton::OnRemovedAds), 0,
        true);
    listening_ = true;
}

void RemoveAdsButton::OnDestroy() {
    // Start may have returned early or not have run, and then there is nothing to take back.
    if (!listening_) return;
    if (engine::Button* button = removeAdsBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &RemoveAdsButton::OnClick));
    // Binds the same object and method as Start did, so the bus can find the entry and is not left
    // calling a destroyed component.
    EventBus::RemoveListener<GameEvent::OnRemovedAds>(
        engine::Delegate<void(const GameEvent::OnRemovedAds&)>::Bind(this, &RemoveAdsButton::OnRemovedAds));
}

void RemoveAdsButton::OnClick() {
    if (!popupSerive) popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    if (!popupSerive) {
        engine::Log::Error("RemoveAdsButton: no popup service to open the offer");
        return;
    }
    // The task is not awaited; the click handler returns at once.
    engine::Forget(popupSerive->ShowAsync(TypePopup::PopupRemoveAd, nullptr));
}

void RemoveAdsButton::OnRemovedAds(const GameEvent::OnRemovedAds&) {
    GetGameObject()->SetActive(false);
}
