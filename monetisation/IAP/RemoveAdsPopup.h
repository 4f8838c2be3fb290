#pragma once
// The remove-ads offer: the product's prices and a buy button, with a busy overlay while the purchase
// runs. A successful purchase takes the banners down, stores the entitlement, tells the game through
// GameEvent::OnRemovedAds and closes the popup. Once the ads are removed the popup never opens again;
// every opening counts toward the day's offers.
#include "engine/assets/Template.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class IDataGame;

class RemoveAdsPopup : public UiCanvas {
public:
    // Design time.
    engine::Ref<engine::GameObject> m_LoadIAP;  // the busy overlay
    engine::Ref<engine::Button> removeAdsBtn;   // buy
    engine::Ref<engine::Button> closeBtn;

    IDataGame* dataGame = nullptr;  // fetched when it wakes
    engine::Action onClose;         // run first after a successful purchase, when set

    void Init(engine::Action action, engine::Action _actionOnClose) override;
    // A show while the ads are removed does nothing.
    void Show(bool _isShow) override;

    // The popup on a wooden panel (RemoveAdsPopupTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsRemovedAds();
    void OnClickBuy();
    void OnClickClose();
    void OnBuySuccess();
    void HideLoading();
};
