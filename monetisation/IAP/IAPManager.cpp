/*
 * Carries a purchase from BuyProductID to the store and back through Listener, which passes the
 * answer to the manager while it lives. ProcessPurchase and OnPurchaseFailed then run the held
 * callback and open a notice. The static store pointers are shared by successive managers, so the
 * store is set up once. GrantRemoveAds serves deliveries with or without a manager, while
 * CheckOwnedProducts performs the same steps from a receipt. Callbacks are copied or moved out
 * before they run, since they may call BuyProductID again.
 */
#include "monetisation/IAP/IAPManager.h"

#include <exception>
#include <map>
#include <utility>

#include "data/Services/DataGame.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/KeysPackageIAP.h"
#include "monetisation/IAP/PriceFormat.h"
#include "monetisation/IAP/ShowNotification.h"
#include "monetisation/Sdk/AttributionSdk.h"

DataEvent<> IAPManager::OnRestore;

// Forwards the store's answers to the manager while it lives. The store and its products outlive any
// manager, so an initialisation still reaches the statics and a delivery still grants the product.
class IAPManager::Listener : public IStoreListener {
public:
    // Held as a Ref, which reads null once the manager is destroyed; a raw pointer would dangle,
    // because the store keeps this listener longer.
    explicit Listener(IAPManager* manager) : manager_(manager) {}

    void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) override {
        if (IAPManager* manager = manager_.Get()) {
            manager->OnInitialized(controller, extensions);
            return;
        }
        // With no manager alive the pointers are still recorded, so the next manager finds the
        // store ready and does not initialise it again.
        m_StoreController = controller;
        m_StoreExtensionProvider = extensions;
    }
    void OnInitializeFailed(InitializationFailureReason error) override {
        if (IAPManager* manager = manager_.Get()) manager->OnInitializeFailed(error);
    }
    void OnInitializeFailed(InitializationFailureReason error, const std::string& message) override {
        if (IAPManager* manager = manager_.Get()) manager->OnInitializeFailed(error, message);
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        if (IAPManager* manager = manager_.Get()) return manager->ProcessPurchase(args);
        // No manager means no cached game state to pass on, so null makes GrantRemoveAds write
        // through a DataGame of its own.
        if (IsRemoveAdsDelivery(args)) GrantRemoveAds(nullptr);
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const Product* product, PurchaseFailureReason failureReason) override {
        if (IAPManager* manager = manager_.Get()) manager->OnPurchaseFailed(product, failureReason);
    }

private:
    engine::Ref<IAPManager> manager_;
};

void IAPManager::Awake() {
    // A destroyed earlier instance reads as null, so a new manager can take its place.
    if (IAPManager* existing = instance.Get(); existing && existing != this) {
        engine::Destroy(GetGameObject());
    } else {
        instance = this;
        engine::DontDestroyOnLoad(GetGameObject());
    }
    try {
        // The completion may run on the service's worker thread: it only logs.
        IPurchasingSdk::Current().InitializeServices(k_Environment, [](std::optional<std::string> error) {
            if (error)
                engine::Log::Warning("IAPManager: the purchasing services did not start: " + *error);
            else
                engine::Log::Info("IAPManager: the purchasing services started");
        });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(e.what()) + ".");
    }
}

void IAPManager::Start() {
    // The controller survives from an earlier manager in the same run; only the first successful
    // set-up is needed. The popup service may still be missing here, and ShowNotice looks it up
    // again.
    if (!m_StoreController) InitializePurchasing();
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
}

void IAPManager::OnEnable() {
    OnRestore.Add(engine::Action::Bind(this, &IAPManager::CheckOwnedProducts));
}

void IAPManager::OnDisable() {
    // OnRestore is static and outlives this object, so the binding must go when the component is
    // disabled. It has to name the same object and method as the one added in OnEnable.
    OnRestore.Remove(engine::Action::Bind(this, &IAPManager::CheckOwnedProducts));
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    ConfigurationBuilder builder;
    builder.AddProduct(KeysPackageIAP::remove_ads, ProductType::NonConsumable);
    // One listener is reused if set-up is attempted again. IsInitialized stays false until the
    // store's answer arrives through OnInitialized.
    if (!listener_) listener_ = std::make_shared<Listener>(this);
    IPurchasingSdk::Current().Initialize(listener_, builder);
}

bool IAPManager::IsInitialized() {
    return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr;
}

const Product* IAPManager::GetProductById(const std::string& id) {
    return m_StoreController ? m_StoreController->WithID(id) : nullptr;
}

// Being offline gives the fallback even when the store has already initialised: with "$1.99" as
// nameDor and no network, the label reads "$1.99".
std::string IAPManager::GetPriceCountry(const std::string& namePack, const std::string& nameDor) {
    if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable ||
        !m_StoreController)
        return nameDor;
    const Product* product = m_StoreController->WithID(namePack);
    return product && product->metadata ? product->metadata->localizedPriceString : nameDor;
}

void IAPManager::BuyProductID(const std::string& productId, engine::Action a_BuyCallBack,
                              engine::Action b_BuyCallBack) {
    // Stored before anything is checked or started, so both the immediate failure below and the
    // store's later answer find them. They replace the callbacks of any earlier purchase.
    buyComplete = std::move(a_BuyCallBack);
    purchaseFail = std::move(b_BuyCallBack);
    if (IsInitialized()) {
        const Product* product = m_StoreController->WithID(productId);
        if (product && product->availableToPurchase) {
            m_StoreController->InitiatePurchase(*product);
            return;
        }
        engine::Log::Warning("IAPManager: " + productId + " is not available to purchase");
    } else {
        engine::Log::Warning("IAPManager: the store is not initialised; " + productId + " cannot be bought");
    }
    // Copied first: the callback may start another purchase.
    const engine::Action fail = purchaseFail;
    if (fail) fail();
    engine::Forget(ShowIAPNotification(false));
}

void IAPManager::OnInitialized(IStoreController* controller, IExtensionProvider* extensions) {
    m_StoreController = controller;
    m_StoreExtensionProvider = extensions;
}

void IAPManager::OnInitializeFailed(InitializationFailureReason error) {
    engine::Log::Warning(std::string("IAPManager: the store did not initialise: ") +
                         InitializationFailureReasonName(error));
}

void IAPManager::OnInitializeFailed(InitializationFailureReason error, const std::string& message) {
    engine::Log::Warning(std::string("IAPManager: the store did not initialise: ") +
                         InitializationFailureReasonName(error) + " (" + message + ")");
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEventArgs& args) {
    // Cleared before the success step runs: that step may call BuyProductID, and clearing
    // afterwards would wipe the new purchase's failure callback.
    purchaseFail = nullptr;
    // The success step belongs to this answer alone; taken first, as the callback may start another purchase.
    const engine::Action complete = std::move(buyComplete);
    // A moved-from action is not sure to be empty, and a leftover would make a later restore look
    // like a purchase.
    buyComplete = nullptr;
    if (complete) {
        complete();
        // Reported only when a success callback was held, so a restored product is not counted as
        // new revenue.
        if (args.purchasedProduct) SendPurchaseEvent(*args.purchasedProduct);
        engine::Forget(ShowIAPNotification(true));
    } else {
        engine::Log::Info(
            "IAPManager: a delivery with no purchase in progress (a restore, or a purchase that "
            "finished while the game was closed)");
    }
    // Every delivery of the product grants it: one the game did not ask for in this run, and one whose
    // popup went before the store answered, have no success step of their own.
    if (IsRemoveAdsDelivery(args) && !DataGame::IsRemoveAds) {
        if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
        GrantRemoveAds(dataGame);
    }
    return PurchaseProcessingResult::Complete;
}

// A delivery without a product, or of another product, grants nothing.
bool IAPManager::IsRemoveAdsDelivery(const PurchaseEventArgs& args) {
    return args.purchasedProduct && args.purchasedProduct->definition.id == KeysPackageIAP::remove_ads;
}

// The entitlement is stored before the event is raised, so handlers of OnRemovedAds already find
// it in place.
void IAPManager::GrantRemoveAds(IDataGame* data) {
    if (data) {
        data->MarkRemoveAds();
    } else {
        // Before start-up has registered the game state: stored now, and read by its start-up check.
        DataGame().MarkRemoveAds();
    }
    engine::Log::Info("IAPManager: remove_ads granted");
    AdsManager::Instance()->HideBanner();
    EventBus::Raise(GameEvent::OnRemovedAds{});
}

void IAPManager::OnPurchaseFailed(const Product* product, PurchaseFailureReason failureReason) {
    engine::Log::Warning("IAPManager: the purchase of " +
                         (product ? product->definition.id : std::string("?")) +
                         " failed: " + PurchaseFailureReasonName(failureReason));
    buyComplete = nullptr;
    // Runs a copy, because the callback may start another purchase and overwrite the member. With
    // no failure callback held, the failure is only logged and no notice opens.
    if (const engine::Action fail = purchaseFail) {
        fail();
        engine::Forget(ShowIAPNotification(false));
    }
}

void IAPManager::SendPurchaseEvent(const Product& product) {
    std::map<std::string, std::string> values;
    // The values travel as text. A product without metadata is still reported, with revenue "0"
    // and an empty currency.
    values["af_revenue"] =
        product.metadata ? PriceFormat::DecimalText(product.metadata->localizedPrice) : "0";
    values["af_currency"] = product.metadata ? product.metadata->isoCurrencyCode : "";
    values["af_content_id"] = product.definition.id;
    values["af_content_type"] = ProductTypeName(product.definition.type);
    values["af_quantity"] = "1";
    IAttributionSdk::Current().SendEvent("af_purchase", values);
}

void IAPManager::CheckOwnedProducts() {
    try {
        // Without an initialised store this returns quietly, with no notice.
        if (!IsInitialized()) return;
        const Product* product = m_StoreController->WithID(KeysPackageIAP::remove_ads);
        // The receipt the store already holds decides the result; no purchase is started. A
        // missing product counts as nothing to restore.
        if (product && product->hasReceipt) {
            engine::Forget(ShowRestoreNotification(true));
            AdsManager::Instance()->HideBanner();
            if (!dataGame) dataGame = ServiceLocator::Get<IDataGame>();
            dataGame->MarkRemoveAds();
            EventBus::Raise(GameEvent::OnRemovedAds{});
        } else {
            engine::Forget(ShowRestoreNotification(false));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("IAPManager: the restore check failed: ") + e.what());
    }
}

engine::Task<> IAPManager::ShowIAPNotification(bool isSuccess) {
    return ShowNotice(true, isSuccess);
}

engine::Task<> IAPManager::ShowRestoreNotification(bool isSuccess) {
    return ShowNotice(false, isSuccess);
}

// Both public notice methods end here, and the two flags pick one of four texts: isIAP true with
// isSuccess false gives IAP_Fail.
engine::Task<> IAPManager::ShowNotice(bool isIAP, bool isSuccess) {
    if (!popupSerive) popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    // Nothing of the manager is read after the wait: it may be gone by then.
    IPopupSerive* popups = popupSerive;
    if (!popups) {
        engine::Log::Error("IAPManager: no popup service to show the notice");
        co_return;
    }
    engine::Task<engine::Ref<ShowNotification>> show =
        popups->ShowAsync<ShowNotification>(TypePopup::PopupNotifiacation, nullptr);
    const engine::Ref<ShowNotification> shown = co_await show;
    ShowNotification* notice = shown.Get();
    // The reference is empty when the popup is not of the expected type or has already gone, so it
    // is tested before use.
    if (!notice) {
        engine::Log::Error("IAPManager: the notice popup is not a ShowNotification");
        co_return;
    }
    // The text variant is chosen before Show(true) is called.
    if (isIAP && isSuccess)
        notice->IAP_Success();
    else if (isIAP)
        notice->IAP_Fail();
    else if (isSuccess)
        notice->RestoreSuccess();
    else
        notice->RestoreFail();
    notice->Show(true);
}
