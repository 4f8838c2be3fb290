#include "monetisation/IAP/PurchasingSdkStandIn.h"

#include <atomic>

#include "engine/assets/NextFrameQueue.h"
#include "engine/core/Log.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "monetisation/Sdk/TestAdScreen.h"

namespace {
std::atomic<IPurchasingSdk*> current{nullptr};
}

IPurchasingSdk& IPurchasingSdk::Current() {
    // Built on the first call, even when a replacement is set, and kept until the program ends.
    // That lifetime is what carries the sandbox and its receipts through the run, also across a
    // temporary SetCurrent.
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
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new enumerator is left out of the switch.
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
    // Out-of-range values share the text of the real Unknown reason.
    return "Unknown";
}

// onDone runs inside this call, on the caller's thread, so the caller must have its state ready
// before calling. An empty function is skipped, since calling one would throw.
void PurchasingSdkStandIn::InitializeServices(const std::string&, ServicesDone onDone) {
    if (onDone) onDone(std::nullopt);
}

// The sandbox store: its products and their receipts, and the purchase waiting for its confirmation.
class PurchasingSdkStandIn::SandboxStore : public IStoreController, public IExtensionProvider {
public:
    // Held by pointer so that a product keeps its address when the vector grows. WithID hands
    // these addresses out and the dialog callbacks keep them, so entries must not be removed while
    // the store lives.
    std::vector<std::unique_ptr<Product>> products;
    std::shared_ptr<IStoreListener> listener;  // kept for the store's answers

    const Product* WithID(const std::string& id) const override {
        for (const auto& product : products)
            if (product->definition.id == id) return product.get();
        return nullptr;
    }

    // Only the identifier of the argument is used. The purchase works on the store's own record,
    // which Deliver has to change.
    void InitiatePurchase(const Product& wanted) override {
        Product* product = Find(wanted.definition.id);
        if (!product) {
            // There is no record to name here, so the listener receives a null product.
            AnswerLater(nullptr, PurchaseFailureReason::ProductUnavailable);
            return;
        }
        // The metadata is read without a check because Initialize fills it for each product it
        // adds. Another way of adding products would have to do the same.
        const std::string message = "Buy \"" + product->definition.id + "\" for " +
                                    product->metadata->localizedPriceString +
                                    "?\n(Sandbox: nothing is charged.)";
        engine::Log::Info("[Purchasing] test store: confirm the purchase of " + product->definition.id);
        // The dialog may stay open for many frames, and a strong pointer in its callbacks would
        // keep the store alive with it.
        std::weak_ptr<SandboxStore> self = Self();
        const bool asked = TestAdScreen::Get().ShowPurchaseDialog(
            message,
            [self, product] {
                if (auto store = self.lock()) store->Deliver(*product);
            },
            [self, product] {
                if (auto store = self.lock()) store->Fail(product, PurchaseFailureReason::UserCancelled);
            });
        // If the dialog does not accept the question, the purchase still gets an answer, so a
        // caller showing a busy state can end it.
        if (!asked) AnswerLater(product, PurchaseFailureReason::ExistingPurchasePending);
    }

    void Deliver(Product& product) {
        // The receipt is set before the listener runs, so the product it is handed already counts
        // as owned.
        product.hasReceipt = true;
        engine::Log::Info("[Purchasing] test store: " + product.definition.id + " bought");
        // The local copy keeps the listener alive for the whole call, even if the handler
        // initialises the store again and replaces the member.
        if (std::shared_ptr<IStoreListener> to = listener) {
            PurchaseEventArgs args;
            args.purchasedProduct = &product;
            to->ProcessPurchase(args);
        }
    }

    // The product may be null, when the identifier was unknown.
    void Fail(const Product* product, PurchaseFailureReason reason) {
        engine::Log::Info(std::string("[Purchasing] test store: the purchase failed: ") +
                          PurchaseFailureReasonName(reason));
        if (std::shared_ptr<IStoreListener> to = listener) to->OnPurchaseFailed(product, reason);
    }

    // Set by Initialize right after construction. While it is empty, AnswerLater's job cannot lock
    // it and the answer is dropped.
    std::weak_ptr<SandboxStore> weakSelf;

private:
    Product* Find(const std::string& id) {
        for (auto& product : products)
            if (product->definition.id == id) return product.get();
        return nullptr;
    }
    std::weak_ptr<SandboxStore> Self() const { return weakSelf; }
    // Captures the product by address, which stays valid because the job first locks the store
    // that owns it.
    void AnswerLater(const Product* product, PurchaseFailureReason reason) {
        std::weak_ptr<SandboxStore> self = Self();
        engine::NextFrameQueue::Post([self, product, reason] {
            if (auto store = self.lock()) store->Fail(product, reason);
        });
    }
};

void PurchasingSdkStandIn::Initialize(std::shared_ptr<IStoreListener> listener,
                                      const ConfigurationBuilder& builder) {
    if (SdkTestMode::Enabled()) {
        // One sandbox for the run: a second initialisation keeps its receipts.
        if (!sandbox_) {
            sandbox_ = std::make_shared<SandboxStore>();
            sandbox_->weakSelf = sandbox_;
        }
        for (const ProductDefinition& definition : builder.products) {
            // The first definition of an identifier wins. Skipping known ones also covers
            // duplicates within one builder and keeps the receipt and address of a product added
            // by an earlier initialisation.
            if (sandbox_->WithID(definition.id)) continue;
            auto product = std::make_unique<Product>();
            product->definition = definition;
            product->metadata = ProductMetadata{kTestPrice, kTestCurrency, kTestPriceText};
            product->availableToPurchase = true;
            sandbox_->products.push_back(std::move(product));
        }
        // The latest listener takes over all later purchase answers. This copy has to come before
        // the move into the job below.
        sandbox_->listener = listener;
        engine::Log::Info("[Purchasing] test store: a sandbox with " +
                          std::to_string(builder.products.size()) + " product(s)");
        std::weak_ptr<SandboxStore> store = sandbox_;
        engine::NextFrameQueue::Post([store, listener = std::move(listener)] {
            std::shared_ptr<SandboxStore> sandbox = store.lock();
            // The one object serves as both controller and extension provider. The pointers do not
            // own it; sandbox_ does.
            if (sandbox && listener) listener->OnInitialized(sandbox.get(), sandbox.get());
        });
        return;
    }
    engine::Log::Info("[Purchasing] No store in this build: purchasing unavailable");
    // The job owns the listener, so it survives until the answer even if the caller lets go of it.
    engine::NextFrameQueue::Post([listener = std::move(listener)] {
        if (listener)
            listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                         "purchasing unavailable");
    });
}
