/*
 * Runs the purchase from the popup's side: a press on buy raises the overlay and hands IAPManager
 * two callbacks, and the one that fires takes the overlay down again. Success also stores the
 * entitlement, announces it and hides the popup. The stored entitlement is read before showing and
 * before buying, so both stop once it is set.
 */
#include "monetisation/IAP/RemoveAdsPopup.h"

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "monetisation/IAP/KeysPackageIAP.h"

void RemoveAdsPopup::Awake() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
}

void RemoveAdsPopup::Start() {
    UiCanvas::Start();
    if (engine::Button* button = removeAdsBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &RemoveAdsPopup::OnClickBuy));
    if (engine::Button* button = closeBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &RemoveAdsPopup::OnClickClose));
}

void RemoveAdsPopup::OnDestroy() {
    if (engine::Button* button = removeAdsBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &RemoveAdsPopup::OnClickBuy));
    if (engine::Button* button = closeBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &RemoveAdsPopup::OnClickClose));
}

void RemoveAdsPopup::Init(engine::Action action, engine::Action _actionOnClose) {
    UiCanvas::Init(std::move(action), std::move(_actionOnClose));
}

// A missing service counts as "not removed", so the offer still opens. The call also fills
// dataGame when it can, which Show relies on afterwards.
bool RemoveAdsPopup::IsRemovedAds() {
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataGame) {
        engine::Log::Error("[RemoveAdsPopup] No IDataGame service: the entitlement cannot be read or kept");
        return false;
    }
    return dataGame->IsRemovedAds();
}

void RemoveAdsPopup::Show(bool _isShow) {
    // Only opening is guarded. Hiding must pass, because OnBuySuccess calls Show(false) when the
    // entitlement is already stored.
    if (_isShow && IsRemovedAds()) return;
    UiCanvas::Show(_isShow);
    // Comes after the guard, so a refused opening is not counted.
    if (_isShow && dataGame) dataGame->AddShowPopupRemoveAds();
}

void RemoveAdsPopup::OnClickBuy() {
    if (IsRemovedAds()) return;
    IAPManager* manager = IAPManager::instance.Get();
    if (!manager) {
        engine::Log::Error("[RemoveAdsPopup] No IAPManager: nothing can be bought");
        return;
    }
    // Raised after the early returns, since from there no callback would lower it again.
    if (engine::GameObject* loading = m_LoadIAP.Get()) loading->SetActive(true);
    // The answer can come after the popup is destroyed. The Ref then yields null and the callback
    // does nothing, where a plain this would dangle.
    const engine::Ref<RemoveAdsPopup> self(this);
    engine::Action success([self] {
        if (RemoveAdsPopup* popup = self.Get()) {
            popup->OnBuySuccess();
            popup->HideLoading();
        }
    });
    engine::Action failure([self] {
        if (RemoveAdsPopup* popup = self.Get()) popup->HideLoading();
    });
    manager->BuyProductID(KeysPackageIAP::remove_ads, std::move(success), std::move(failure));
}

void RemoveAdsPopup::OnClickClose() {
    Show(false);
}

void RemoveAdsPopup::OnBuySuccess() {
    if (onClose) onClose();
    AdsManager::Instance()->HideBanner();
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (dataGame)
        dataGame->MarkRemoveAds();
    else
        engine::Log::Error("[RemoveAdsPopup] No IDataGame service: the purchase is not stored");
    // Raised after the entitlement is stored, so a listener that asks IDataGame sees the new
    // state. It is raised even if storing was impossible, so the running game still reacts.
    EventBus::Raise(GameEvent::OnRemovedAds{});
    Show(false);
}

void RemoveAdsPopup::HideLoading() {
    if (engine::GameObject* loading = m_LoadIAP.Get()) loading->SetActive(false);
}
