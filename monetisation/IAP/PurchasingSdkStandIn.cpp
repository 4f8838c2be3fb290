#include "monetisation/IAP/PurchasingSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"

namespace {
std::atomic<IPurchasingSdk*> current{nullptr};
}

IPurchasingSdk& IPurchasingSdk::Current() {
    static PurchasingSdkStandIn standIn;
    IPurchasingSdk* sdk = current.load();
    return sdk ? *sdk : standIn;
}

void IPurchasingSdk::SetCurrent(IPurchasingSdk* sdk) {
    current.store(sdk);
}

const char* ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "Consumable";
        case ProductType::NonConsumable:
            return "NonConsumable";
        case ProductType::Subscription:
            return "Subscription";
    }
    return "Unknown";
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    return "Unknown";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

void PurchasingSdkStandIn::InitializeServices(const std::string&, ServicesDone onDone) {
    if (onDone) onDone(std::nullopt);
}

void PurchasingSdkStandIn::Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder&) {
    engine::Log::Info("[Purchasing] No store in this build: purchasing unavailable");
    engine::NextFrameQueue::Post([listener = std::move(listener)] {
        if (listener)
            listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                         "purchasing unavailable");
    });
}
