#pragma once
// The seam to the in-app purchasing service: its start-up, the store with its products, and the listener
// the store answers through. Store answers arrive on the main loop; only the completion of the services'
// start-up may run on another thread. Current() is the stand-in of this build unless a test sets its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class ProductType {
    Consumable,
    NonConsumable,
    Subscription,
};

// The type's name as the store spells it ("NonConsumable").
const char* ProductTypeName(ProductType type);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    double localizedPrice = 0;
    std::string isoCurrencyCode;       // "USD", "VND"...
    std::string localizedPriceString;  // the store's own text of the price
};

struct Product {
    ProductDefinition definition;
    std::optional<ProductMetadata> metadata;
    bool availableToPurchase = false;
    bool hasReceipt = false;
};

enum class InitializationFailureReason {
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* InitializationFailureReasonName(InitializationFailureReason reason);
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

// Complete: the store may forget the transaction; Pending: it delivers it again later.
enum class PurchaseProcessingResult {
    Complete,
    Pending,
};

struct PurchaseEventArgs {
    const Product* purchasedProduct = nullptr;
};

// The initialised store. Owned by the purchasing service, alive for the rest of the run.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    // The product of that identifier, or null.
    virtual const Product* WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
};

// The platform extensions of the initialised store; nothing of them is used yet.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController* controller, IExtensionProvider* extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    virtual void OnPurchaseFailed(const Product* product, PurchaseFailureReason failureReason) = 0;
};

// The products the store is asked to know.
struct ConfigurationBuilder {
    std::vector<ProductDefinition> products;
    ConfigurationBuilder& AddProduct(const std::string& id, ProductType type) {
        products.push_back({id, type});
        return *this;
    }
};

class IPurchasingSdk {
public:
    using ServicesDone = std::function<void(std::optional<std::string> error)>;

    virtual ~IPurchasingSdk() = default;

    // Starts the purchasing services for `environment`; throws when they cannot start. onDone may run on
    // any thread, with an error message or none.
    virtual void InitializeServices(const std::string& environment, ServicesDone onDone) = 0;
    // Initialises the store for the configured products; the answer goes to `listener`, which the store
    // keeps for its purchases.
    virtual void Initialize(std::shared_ptr<IStoreListener> listener,
                            const ConfigurationBuilder& builder) = 0;

    // Non-owning; nullptr restores the stand-in.
    static IPurchasingSdk& Current();
    static void SetCurrent(IPurchasingSdk* sdk);
};
