#pragma once
// The store side of the remove-ads purchase: starts the purchasing services and the store, runs a
// purchase with the caller's success and failure callbacks, restores the product from its receipt, and
// opens the notices that report both. The first instance is kept across scene loads; a later one destroys
// its own object.
//
// Kept true: at most one purchase's callbacks are held; a store answer runs the matching one once and
// forgets both. Every delivery of "remove_ads" grants the entitlement, also one with no success callback
// held (a restore, or a purchase that finished while the game was closed).
#include <memory>
#include <string>

#include "data/Services/DataEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "monetisation/IAP/PurchasingSdk.h"

class IDataGame;
class IPopupSerive;

class IAPManager : public engine::Component, public IStoreListener {
public:
    static inline engine::Ref<IAPManager> instance;
    // Set once the store has initialised, for the rest of the run.
    static inline IStoreController* m_StoreController = nullptr;
    static inline IExtensionProvider* m_StoreExtensionProvider = nullptr;
    // The restore hook: the settings popup's restore button invokes it.
    static DataEvent<> OnRestore;
    static constexpr const char* k_Environment = "production";

    // State: the callbacks of the purchase in progress.
    engine::Action buyComplete;
    engine::Action purchaseFail;
    IPopupSerive* popupSerive = nullptr;  // fetched when it starts
    IDataGame* dataGame = nullptr;        // fetched at first use

    // Starts a purchase; a_BuyCallBack runs on success, b_BuyCallBack on failure. Without an initialised
    // store, or a product of that id available to purchase, it fails at once.
    void BuyProductID(const std::string& productId, engine::Action a_BuyCallBack,
                      engine::Action b_BuyCallBack);
    // The restore: with the store initialised, grants the entitlement when "remove_ads" has a receipt and
    // reports the result in a notice.
    void CheckOwnedProducts();

    static bool IsInitialized();
    // The store's product of that id; null when the store is not initialised or has none.
    static const Product* GetProductById(const std::string& id);
    // The store's price text of `namePack` when the device has a network and the store is initialised,
    // else `nameDor`.
    static std::string GetPriceCountry(const std::string& namePack, const std::string& nameDor);

    // The store listener.
    void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) override;
    void OnInitializeFailed(InitializationFailureReason error) override;
    void OnInitializeFailed(InitializationFailureReason error, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const Product* product, PurchaseFailureReason failureReason) override;

    // Open the notice of a purchase or a restore; callers do not wait for them.
    engine::Task<> ShowIAPNotification(bool isSuccess);
    engine::Task<> ShowRestoreNotification(bool isSuccess);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    class Listener;

    void InitializePurchasing();
    static bool IsRemoveAdsDelivery(const PurchaseEventArgs& args);
    // Stores the entitlement through `data` (the store itself when start-up has not registered the game
    // state yet), removes the banners and raises OnRemovedAds.
    static void GrantRemoveAds(IDataGame* data);
    // Reports "af_purchase" for `product` to the attribution SDK.
    static void SendPurchaseEvent(const Product& product);
    engine::Task<> ShowNotice(bool isIAP, bool isSuccess);

    // The store keeps this for its answers; it reaches the manager only while the manager lives.
    std::shared_ptr<Listener> listener_;
};
